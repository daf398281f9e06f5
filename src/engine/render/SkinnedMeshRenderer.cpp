/*
 * Deforms a private copy of a shared mesh on the CPU and hands it to a mesh filter and renderer on
 * the same object. Awake finds or adds those two and skins once; later calls to Skin start again
 * from the shared mesh's own vertices, so deformation does not build up from frame to frame.
 */
#include "engine/render/SkinnedMeshRenderer.h"

#include "engine/core/Object.h"
#include "engine/render/Matrix4x4.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

namespace engine {

// Leaves deformed_, filter_ and renderer_ empty, so a clone makes its own deformed mesh and looks
// up its own components in Awake.
SkinnedMeshRenderer::SkinnedMeshRenderer(const SkinnedMeshRenderer& other)
    : Component(other),
      sharedMesh(other.sharedMesh),
      sharedMaterial(other.sharedMaterial),
      bones(other.bones),
      rootBone(other.rootBone) {}

void SkinnedMeshRenderer::Awake() {
    Object* o = gameObject();
    auto* filter = o->GetComponent<MeshFilter>();
    if (!filter) filter = o->AddComponent<MeshFilter>();
    auto* renderer = o->GetComponent<MeshRenderer>();
    if (!renderer) renderer = o->AddComponent<MeshRenderer>();
    filter_ = filter;
    renderer_ = renderer;
    Skin();
}

void SkinnedMeshRenderer::OnDestroy() {
    if (MeshFilter* f = filter_.get()) Object::Destroy(f);
    if (MeshRenderer* r = renderer_.get()) Object::Destroy(r);
}

void SkinnedMeshRenderer::Skin() {
    if (!sharedMesh) return;
    if (!deformed_) deformed_ = std::make_shared<Mesh>(*sharedMesh);
    const Matrix4x4 toLocal = Matrix4x4::LocalToWorld(gameObject()->transform()).inverse();
    // Each slot's matrix from the mesh's bind space to this object's space.
    std::vector<Matrix4x4> slot(sharedMesh->bindposes.size());
    std::vector<bool> bound(slot.size(), false);
    for (size_t b = 0; b < slot.size(); ++b) {
        Object* bone = b < bones.size() ? bones[b].get() : nullptr;
        if (!bone) continue;
        // Applied right to left: bind pose, bone to world, world to this object. With the object
        // at the origin, a bind pose of -2 along x and the bone now at x = 3, a vertex at x = 2.5
        // goes to 0.5 and then to 3.5.
        slot[b] = toLocal * Matrix4x4::LocalToWorld(bone->transform()) * sharedMesh->bindposes[b];
        bound[b] = true;
    }
    std::vector<Vector3> vertices = sharedMesh->vertices();
    const std::vector<int32_t>& owner = sharedMesh->vertexBones;
    for (size_t v = 0; v < vertices.size() && v < owner.size(); ++v) {
        const int32_t b = owner[v];
        if (b >= 0 && size_t(b) < slot.size() && bound[size_t(b)])
            vertices[v] = slot[size_t(b)].MultiplyPoint3x4(vertices[v]);
    }
    deformed_->setVertices(std::move(vertices));
    deformed_->RecalculateNormals();
    if (MeshFilter* f = filter_.get()) f->sharedMesh = deformed_;
    if (MeshRenderer* r = renderer_.get(); r && sharedMaterial) r->setSharedMaterial(sharedMaterial);
}

}  // namespace engine
