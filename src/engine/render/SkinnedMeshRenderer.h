#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {

class Material;
class Mesh;
class MeshFilter;
class MeshRenderer;
class Object;

// A mesh that follows a skeleton: each vertex is carried by the bone of its slot (`Mesh::vertexBones`),
// through that slot's bind pose, every frame after the animation has moved the bones. The deformed
// mesh is drawn by a mesh renderer the component keeps on its object (and takes away with it). A slot
// without a bone leaves its vertices where the mesh has them.
class SkinnedMeshRenderer : public Component {
public:
    std::shared_ptr<Mesh> sharedMesh;
    std::shared_ptr<Material> sharedMaterial;
    std::vector<Ref<Object>> bones;
    Ref<Object> rootBone;

    SkinnedMeshRenderer() = default;
    SkinnedMeshRenderer(const SkinnedMeshRenderer& other);
    std::unique_ptr<Component> Clone() const override { return std::make_unique<SkinnedMeshRenderer>(*this); }

    // The deformed mesh of the last frame (in this object's space), for tests.
    const Mesh* deformed() const { return deformed_.get(); }
    // Deforms the mesh now.
    void Skin();

protected:
    void Awake() override;
    void LateUpdate() override { Skin(); }
    void OnDestroy() override;

private:
    std::shared_ptr<Mesh> deformed_;
    Ref<MeshFilter> filter_;
    Ref<MeshRenderer> renderer_;
};

}  // namespace engine
