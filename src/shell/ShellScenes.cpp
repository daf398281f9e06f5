#include "shell/ShellScenes.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "shell/TitleCard.h"

namespace ShellScenes {
namespace {

void AddTitleCard(const char* caption, const char* next, bool advanceWithoutTap) {
    auto* card = engine::Object::Create("TitleCard")->AddComponent<TitleCard>();
    card->caption = caption;
    card->nextScene = next;
    card->advanceWithoutTap = advanceWithoutTap;
}

}  // namespace

void Register() {
    engine::ComponentRegistry::Register<TitleCard>("TitleCard",
                                                   [](TitleCard& c, const engine::FieldReader& f) {
                                                       f.Read("caption", c.caption);
                                                       f.Read("nextScene", c.nextScene);
                                                       f.Read("advanceWithoutTap", c.advanceWithoutTap);
                                                   });
    engine::SceneManager::Register(kStartUp, [] { AddTitleCard("Stackup: tap to start", kLoading, false); });
    engine::SceneManager::Register(kLoading, [] { AddTitleCard("Loading", kMenu, true); });
    engine::SceneManager::Register(kMenu, [] { AddTitleCard("Menu: not built yet", "", false); });
}

}  // namespace ShellScenes
