/*
 * Passes each listed reference through the clone map on cloning.
 */
#include "shell/components/DisableSceneObjects.h"

#include "engine/core/CloneMap.h"

void DisableSceneObjects::OnCloned(const engine::CloneMap& map) {
    for (auto& ref : sceneObjects) map.Remap(ref);
}
