#include "presentation/cutscenes/CutsceneShaders.h"

#include <algorithm>

#include "engine/core/ResetRegistry.h"

namespace {
CutsceneShaders& registry() {
    static CutsceneShaders instance;
    return instance;
}
// The members unregister as they die; a full reset forgets any a test left behind.
const engine::ResetRegistration kReset{"Cutscene shader registry", engine::ResetScope::Process,
                                       [] { registry() = CutsceneShaders{}; }};
}  // namespace

CutsceneShaders& CutsceneShaders::Instance() {
    return registry();
}

void CutsceneShaders::AddToggleObject(IToggleShader* object) {
    if (object) mToggleObjects.push_back(object);
}

void CutsceneShaders::RemoveToggleObject(IToggleShader* object) {
    auto it = std::find(mToggleObjects.begin(), mToggleObjects.end(), object);
    if (it != mToggleObjects.end()) mToggleObjects.erase(it);
}

void CutsceneShaders::Toggle(bool enable) {
    // A member may leave while it is toggled.
    const std::vector<IToggleShader*> snapshot = mToggleObjects;
    for (IToggleShader* o : snapshot) o->ToggleEnabled(enable);
}
