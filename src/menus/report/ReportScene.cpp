#include "menus/report/ReportScene.h"

#include "engine/core/SceneManager.h"

namespace ReportScene {
void Build() {}
void Register() {
    engine::SceneManager::Register(kSceneName, Build);
}
}  // namespace ReportScene
