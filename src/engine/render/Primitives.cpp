/*
 * Builds the cube and quad meshes in code and makes objects that show them. Each mesh is assembled
 * in a MeshData, moved into a shared Mesh on the first call and kept in a function-local static,
 * so later calls return the same pointer. Create gives its object that shared mesh but a new
 * material of its own.
 */
#include "engine/render/Primitives.h"

#include <vector>

#include "engine/core/Object.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

namespace engine {
namespace {

struct MeshData {
    std::vector<Vector3> vertices, normals;
    std::vector<Vector2> uv;
    std::vector<int32_t> triangles;

    // A square face of half size 0.5 around `center` with Cross(u, v) = its normal: corners wind
    // clockwise seen from outside.
    void AddFace(Vector3 center, Vector3 u, Vector3 v) {
        Vector3 n = Vector3::Cross(u, v);
        // Taken before the corners go in, so a second face gets base 4 and the triangles 4, 5, 6
        // and 4, 6, 7.
        int32_t base = int32_t(vertices.size());
        Vector3 hu = u * 0.5f, hv = v * 0.5f;
        vertices.insert(vertices.end(),
                        {center - hu - hv, center + hu - hv, center + hu + hv, center - hu + hv});
        normals.insert(normals.end(), 4, n);
        uv.insert(uv.end(), {{0, 0}, {1, 0}, {1, 1}, {0, 1}});
        triangles.insert(triangles.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }

    // Moves the arrays out, so a MeshData can be built only once.
    std::shared_ptr<Mesh> Build(const char* name) {
        auto mesh = std::make_shared<Mesh>(name);
        mesh->setVertices(std::move(vertices));
        mesh->setNormals(std::move(normals));
        mesh->setUv(std::move(uv));
        mesh->setTriangles(std::move(triangles));
        return mesh;
    }
};

}  // namespace

std::shared_ptr<Mesh> Primitives::Cube() {
    static const std::shared_ptr<Mesh> cube = [] {
        const Vector3 x = Vector3::right(), y = Vector3::up(), z = Vector3::forward();
        MeshData d;
        // The first tangent crossed with the second must give the outward normal: y x z = +x here,
        // and swapping the two gives -x for the opposite face.
        d.AddFace(x * 0.5f, y, z);
        d.AddFace(x * -0.5f, z, y);
        d.AddFace(y * 0.5f, z, x);
        d.AddFace(y * -0.5f, x, z);
        d.AddFace(z * 0.5f, x, y);
        d.AddFace(z * -0.5f, y, x);
        return d.Build("Cube");
    }();
    return cube;
}

std::shared_ptr<Mesh> Primitives::Quad() {
    static const std::shared_ptr<Mesh> quad = [] {
        MeshData d;
        d.vertices = {{-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}};
        d.normals.assign(4, Vector3::back());
        d.uv = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
        // Corners 0, 1, 2 run up and then right: (0, 1, 0) x (1, 1, 0) = (0, 0, -1), which matches
        // the back normals.
        d.triangles = {0, 1, 2, 0, 2, 3};
        return d.Build("Quad");
    }();
    return quad;
}

Object* Primitives::Create(PrimitiveType type, const std::string& name, Object* parent) {
    Object* object = Object::Create(name, parent);
    object->AddComponent<MeshFilter>()->sharedMesh = type == PrimitiveType::Cube ? Cube() : Quad();
    object->AddComponent<MeshRenderer>()->setSharedMaterial(std::make_shared<Material>());
    return object;
}

}  // namespace engine
