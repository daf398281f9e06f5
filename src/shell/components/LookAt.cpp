/*
 * Resolves `target` anew each frame; while there is none, the object keeps its last rotation.
 */
#include "shell/components/LookAt.h"

#include "engine/core/CloneMap.h"
#include "engine/core/Object.h"

void LookAt::OnCloned(const engine::CloneMap& map) {
    map.Remap(target);
}

void LookAt::Update() {
    if (engine::Object* t = target.get()) transform().LookAt(t->transform().position());
}
