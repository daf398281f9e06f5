#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Object;
class SkinnedMeshRenderer;
}  // namespace engine

// A test of moving skinned meshes between figures: on engine frame 60 the skinned meshes under the
// source renderer's parent are attached to the target character's skeleton.
class SwapAttempt : public engine::Component {
public:
    static constexpr int kSwapFrame = 60;

    engine::Ref<engine::SkinnedMeshRenderer> sourceMeshR;
    engine::Ref<engine::SkinnedMeshRenderer> targetMeshR;
    engine::Ref<engine::Object> targetCharacter;
    engine::Ref<engine::Object> rootBone;

    // The names from the top-most ancestor down to the bone, joined by "/".
    static std::string BoneHierarchy(const engine::Object& bone);

protected:
    void Update() override;
};
