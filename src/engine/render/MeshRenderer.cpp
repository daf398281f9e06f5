/*
 * Finds the mesh to draw through the MeshFilter and turns its local box into a world one.
 */
#include "engine/render/MeshRenderer.h"

#include <cmath>

#include "engine/core/Object.h"
#include "engine/render/Matrix4x4.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"

namespace engine {

// The pointer is borrowed from the filter, so do not keep it after sharedMesh changes.
const Mesh* MeshRenderer::mesh() const {
    MeshFilter* filter = GetComponent<MeshFilter>();
    return filter ? filter->sharedMesh.get() : nullptr;
}

Bounds MeshRenderer::bounds() const {
    return WorldBounds(Matrix4x4::LocalToWorld(gameObject()->transform()));
}

Bounds MeshRenderer::WorldBounds(const Matrix4x4& toWorld) const {
    const Mesh* m = mesh();
    if (!m) return Bounds(toWorld.MultiplyPoint3x4(Vector3::zero()), Vector3::zero());
    // The box's centre moves with the matrix; its half size is the sum of the axes' absolute reach.
    const Bounds& local = m->bounds();
    Vector3 e = local.extents;
    float half[3];
    // Without the absolute values, opposite signs would cancel. Half sizes of 1 turned 45 degrees
    // about z reach 0.707 + 0.707 = 1.414 along x.
    for (int row = 0; row < 3; ++row)
        half[row] = std::fabs(toWorld(row, 0)) * e.x + std::fabs(toWorld(row, 1)) * e.y +
                    std::fabs(toWorld(row, 2)) * e.z;
    Bounds world;
    world.center = toWorld.MultiplyPoint3x4(local.center);
    world.extents = {half[0], half[1], half[2]};
    return world;
}

}  // namespace engine
