#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Bounds.h"
#include "engine/render/Matrix4x4.h"
#include "engine/render/Vector4.h"

namespace engine {

class Mesh;

// One part of a CombineMeshes call: a mesh (or one of its sub-meshes) placed by a matrix.
struct CombineInstance {
    std::shared_ptr<const Mesh> mesh;
    int subMeshIndex = 0;
    Matrix4x4 transform;
};

// Geometry built at run time: per-vertex arrays and triangle lists (one per sub-mesh, each drawn with
// the renderer's material of the same index). Triangles wind clockwise when seen from their front.
//
// Every per-vertex array other than the positions is either empty or exactly one entry per vertex:
// arrays of another length are refused with a logged error, and changing the vertex count resizes the
// arrays that are set. Triangle lists whose length is not a multiple of three or that name a missing
// vertex are refused the same way, so whatever the mesh holds is safe to draw.
class Mesh {
public:
    std::string name;
    // Skinning, for a skinned renderer: one bind pose per bone slot (the inverse of the bone's rest
    // matrix, in the mesh's space), and the bone slot each vertex follows (rigid parts: one bone each).
    std::vector<Matrix4x4> bindposes;
    std::vector<int32_t> vertexBones;

    Mesh() = default;
    explicit Mesh(std::string name_) : name(std::move(name_)) {}
    // A copy with its own id, as a renderer's private instance.
    Mesh(const Mesh& other);
    Mesh& operator=(const Mesh&) = delete;

    int vertexCount() const { return int(vertices_.size()); }
    const std::vector<Vector3>& vertices() const { return vertices_; }
    // Refused (logged) when fewer vertices than the triangles use.
    void setVertices(std::vector<Vector3> vertices);
    const std::vector<Vector3>& normals() const { return normals_; }
    void setNormals(std::vector<Vector3> normals);
    const std::vector<Vector4>& tangents() const { return tangents_; }
    void setTangents(std::vector<Vector4> tangents);
    const std::vector<Vector2>& uv() const { return uv_; }
    void setUv(std::vector<Vector2> uv);
    const std::vector<Color>& colors() const { return colors_; }
    void setColors(std::vector<Color> colors);
    // The colours as 8-bit channels (converted both ways).
    std::vector<Color32> colors32() const;
    void setColors32(const std::vector<Color32>& colors);

    // All sub-meshes' triangles, one after the other.
    std::vector<int32_t> triangles() const;
    // Replaces every sub-mesh with one list.
    void setTriangles(std::vector<int32_t> triangles);
    int subMeshCount() const { return int(subMeshes_.size()); }
    const std::vector<int32_t>& GetTriangles(int subMesh) const;

    const Bounds& bounds() const { return bounds_; }
    // The box around the vertices (refreshed by setVertices as well).
    void RecalculateBounds();
    // Smooth normals: each vertex gets the area-weighted mean of its triangles' front normals.
    void RecalculateNormals();
    // Empties the mesh, keeping its name and id.
    void Clear();

    // Joins the parts into this mesh, each part's vertices transformed by its matrix. With mergeSubMeshes the
    // result has one sub-mesh, else one per part. Per-vertex arrays that some parts lack are filled with
    // defaults (normal up, white, uv 0) when others have them.
    void CombineMeshes(const std::vector<CombineInstance>& parts, bool mergeSubMeshes = true);

    // Bumped by every change, so the backend re-uploads; id() tells meshes apart for its cache.
    uint64_t version() const { return version_; }
    uint64_t id() const { return id_; }

private:
    bool FitsVertexCount(size_t size, const char* what) const;
    bool ValidTriangles(const std::vector<int32_t>& triangles) const;
    void Touch() { ++version_; }
    static uint64_t NextId();

    std::vector<Vector3> vertices_;
    std::vector<Vector3> normals_;
    std::vector<Vector4> tangents_;
    std::vector<Vector2> uv_;
    std::vector<Color> colors_;
    std::vector<std::vector<int32_t>> subMeshes_{1};
    Bounds bounds_;
    uint64_t version_ = 1;
    uint64_t id_ = NextId();
};

}  // namespace engine
