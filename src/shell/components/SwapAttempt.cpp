/*
 * Performs the swap in the single Update whose frame count equals kSwapFrame; a component that is
 * not updated on that frame never swaps.
 */
#include "shell/components/SwapAttempt.h"

#include "engine/core/Object.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/time/Time.h"
#include "shell/components/SkinnedMeshTools.h"

std::string SwapAttempt::BoneHierarchy(const engine::Object& bone) {
    std::string path = bone.name();
    // Each ancestor is put in front, so Head under Spine under Hips gives "Hips/Spine/Head".
    for (const engine::Object* up = bone.parent(); up; up = up->parent()) path = up->name() + "/" + path;
    return path;
}

void SwapAttempt::Update() {
    if (engine::Time::frameCount() != kSwapFrame) return;
    engine::SkinnedMeshRenderer* source = sourceMeshR.get();
    // Starting from the parent takes in sibling renderers too; a source without a parent does
    // nothing.
    engine::Object* holder = source ? source->gameObject()->parent() : nullptr;
    engine::Object* target = targetCharacter.get();
    if (holder && target) SkinnedMeshTools::AddSkinnedMeshTo(*holder, *target);
}
