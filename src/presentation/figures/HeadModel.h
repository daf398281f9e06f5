#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Object;
class Renderer;
}  // namespace engine

// A head model ("Heads/" + name): the names of its parts by role, and, once its meshes are on a figure,
// the attached objects sorted into those roles.
class HeadModel : public engine::Component {
public:
    std::vector<std::string> scalp, beard, accessories, neck, skinMeshes;
    std::string eyes;

    std::vector<engine::Ref<engine::Object>> allSkinnedObjects;
    std::vector<engine::Ref<engine::Object>> skinnedScalpObjects, skinnedBeardObjects,
        skinnedAccessoryObjects, skinnedNeckObjects;
    std::vector<engine::Ref<engine::Renderer>> skinnedSkinMeshes;
    engine::Ref<engine::Object> eyesObject;

    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<HeadModel>(*this); }

    // Sorts allSkinnedObjects into the roles: each object once for every part name of the role it carries.
    void SetupSkinnedObjects();
};
