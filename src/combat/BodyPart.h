#pragma once
#include <memory>
#include <string>

#include "engine/core/Component.h"

namespace engine {
class Material;
class Mesh;
}  // namespace engine

// One body part to be merged into a skinned model: its mesh and material, the object that receives its
// renderer, the root bone and the bone names (comma separated).
class BodyPart : public engine::Component {
public:
    std::shared_ptr<engine::Mesh> mesh;
    std::string meshParent;
    std::string meshRoot = "Root";
    std::string boneNames;
    std::shared_ptr<engine::Material> mat;

    template <class S, class V>
    static void VisitFields(S& s, V& visit) {
        visit("meshParent", s.meshParent);
        visit("meshRoot", s.meshRoot);
        visit("boneNames", s.boneNames);
    }
};
