#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Material;
class Mesh;
class Object;
class SkinnedMeshRenderer;
}  // namespace engine
class BodyPart;

// Puts separately modelled body parts onto one skeleton: each part gets a skinned renderer on its named
// child object, its bones bound by name under its root bone. A second merge replaces the first one's
// renderers; a part whose objects are missing, or whose target already holds a skinned renderer of its
// own, is skipped with a line.
class MergeSkinnedMeshes : public engine::Component {
public:
    engine::Ref<engine::SkinnedMeshRenderer> baseMesh;
    std::vector<std::shared_ptr<engine::Mesh>> meshes;
    std::vector<engine::Ref<engine::Object>> meshParents;
    std::vector<engine::Ref<engine::Object>> meshRoots;
    std::vector<std::string> meshRootNames;
    std::vector<engine::Ref<engine::SkinnedMeshRenderer>> newSkinnedRenderers;
    std::vector<std::shared_ptr<engine::Material>> mats;
    std::vector<engine::Ref<BodyPart>> bodyParts;

    void MergeEm();
    static engine::Object* FindRecursively(engine::Object* t, const std::string& name);
    // For each name, the first of root and its active descendants of that name; an empty slot (and a line
    // beginning "error!! ") where there is none.
    static std::vector<engine::Ref<engine::Object>> GetBones(const std::vector<engine::Object*>& bones,
                                                             engine::Object* root,
                                                             const std::vector<std::string>& nodeNames);
    static engine::Object* GetBoneInChildren(engine::Object* bone, engine::Object* root);
};
