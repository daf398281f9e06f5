/*
 * Keeps a mesh's vertex arrays and triangle lists consistent while they are replaced, rebuilt or
 * joined. The setters check their input before changing anything, so a refused call leaves the
 * mesh as it was. Positions come first: the other arrays are checked against the current vertex
 * count and triangle indices must lie below it. Accepted data is moved or converted into place,
 * and Touch then bumps the version.
 */
#include "engine/render/Mesh.h"

#include <atomic>

#include "engine/log/Log.h"

namespace engine {
namespace {

// An empty array means "not set" and stays empty. Shrinking to 0 vertices therefore unsets the
// arrays, and adding vertices later does not bring them back.
template <class T>
void ResizeIfSet(std::vector<T>& items, size_t count, T fill) {
    if (!items.empty()) items.resize(count, fill);
}

// The sign tells whether the matrix mirrors: a scale of (-1, 1, 1) gives -1, while a plain
// rotation gives 1. Translation plays no part.
float Determinant3x3(const Matrix4x4& m) {
    return m(0, 0) * (m(1, 1) * m(2, 2) - m(1, 2) * m(2, 1)) -
           m(0, 1) * (m(1, 0) * m(2, 2) - m(1, 2) * m(2, 0)) +
           m(0, 2) * (m(1, 0) * m(2, 1) - m(1, 1) * m(2, 0));
}

}  // namespace

uint64_t Mesh::NextId() {
    // Atomic, so meshes made on different threads still get different ids. The first id is 1.
    static std::atomic<uint64_t> next{1};
    return next++;
}

// version_ and id_ are left out on purpose, so their default initialisers run and the copy starts
// at version 1 with a fresh id. A new field must be added to this list by hand, or copies will get
// its default value.
Mesh::Mesh(const Mesh& other)
    : name(other.name),
      bindposes(other.bindposes),
      vertexBones(other.vertexBones),
      vertices_(other.vertices_),
      normals_(other.normals_),
      tangents_(other.tangents_),
      uv_(other.uv_),
      colors_(other.colors_),
      subMeshes_(other.subMeshes_),
      bounds_(other.bounds_) {}

bool Mesh::FitsVertexCount(size_t size, const char* what) const {
    // Size 0 passes, which is how a caller removes an optional array.
    if (size == 0 || size == vertices_.size()) return true;
    Log::Error("mesh '" + name + "': " + what + " has " + std::to_string(size) + " entries for " +
               std::to_string(vertices_.size()) + " vertices; ignored");
    return false;
}

// An empty list passes. The indices are checked against the present vertices, so set those first.
bool Mesh::ValidTriangles(const std::vector<int32_t>& triangles) const {
    if (triangles.size() % 3 != 0) {
        Log::Error("mesh '" + name + "': triangle list length " + std::to_string(triangles.size()) +
                   " is not a multiple of 3; ignored");
        return false;
    }
    for (int32_t index : triangles)
        if (index < 0 || index >= vertexCount()) {
            Log::Error("mesh '" + name + "': triangle index " + std::to_string(index) + " outside " +
                       std::to_string(vertexCount()) + " vertices; ignored");
            return false;
        }
    return true;
}

void Mesh::setVertices(std::vector<Vector3> vertices) {
    // Checked before anything changes: if a triangle uses index 3, at least 4 vertices are needed.
    // To go lower, replace the triangles first or call Clear.
    for (const auto& list : subMeshes_)
        for (int32_t index : list)
            if (index >= int32_t(vertices.size())) {
                Log::Error("mesh '" + name + "': " + std::to_string(vertices.size()) +
                           " vertices are fewer than the triangles use; ignored");
                return;
            }
    // Read before the move, which leaves the parameter without dependable contents.
    size_t count = vertices.size();
    vertices_ = std::move(vertices);
    ResizeIfSet(normals_, count, Vector3::up());
    ResizeIfSet(tangents_, count, Vector4(1, 0, 0, 1));
    ResizeIfSet(uv_, count, Vector2());
    ResizeIfSet(colors_, count, Color::white());
    RecalculateBounds();
    Touch();
}

void Mesh::setNormals(std::vector<Vector3> normals) {
    if (!FitsVertexCount(normals.size(), "normals")) return;
    normals_ = std::move(normals);
    Touch();
}

void Mesh::setTangents(std::vector<Vector4> tangents) {
    if (!FitsVertexCount(tangents.size(), "tangents")) return;
    tangents_ = std::move(tangents);
    Touch();
}

void Mesh::setUv(std::vector<Vector2> uv) {
    if (!FitsVertexCount(uv.size(), "uv")) return;
    uv_ = std::move(uv);
    Touch();
}

void Mesh::setColors(std::vector<Color> colors) {
    if (!FitsVertexCount(colors.size(), "colors")) return;
    colors_ = std::move(colors);
    Touch();
}

std::vector<Color32> Mesh::colors32() const {
    std::vector<Color32> out;
    out.reserve(colors_.size());
    for (const Color& c : colors_) out.push_back(c.ToColor32());
    return out;
}

void Mesh::setColors32(const std::vector<Color32>& colors) {
    if (!FitsVertexCount(colors.size(), "colors32")) return;
    // The old colours go only after the size check, so a refused call keeps them.
    colors_.clear();
    colors_.reserve(colors.size());
    for (Color32 c : colors) colors_.push_back(c.ToColor());
    Touch();
}

// Borders between sub-meshes are lost in the joined list, so passing it back to setTriangles
// merges them into one.
std::vector<int32_t> Mesh::triangles() const {
    std::vector<int32_t> all;
    for (const auto& list : subMeshes_) all.insert(all.end(), list.begin(), list.end());
    return all;
}

void Mesh::setTriangles(std::vector<int32_t> triangles) {
    if (!ValidTriangles(triangles)) return;
    subMeshes_.assign(1, std::move(triangles));
    Touch();
}

// An index out of range yields a shared empty list, so the returned reference is valid in either
// case. A reference to a real list lasts only until the sub-meshes are replaced.
const std::vector<int32_t>& Mesh::GetTriangles(int subMesh) const {
    static const std::vector<int32_t> none;
    return subMesh >= 0 && subMesh < subMeshCount() ? subMeshes_[size_t(subMesh)] : none;
}

void Mesh::RecalculateBounds() {
    if (vertices_.empty()) {
        bounds_ = Bounds();
        return;
    }
    // Starts at a real vertex so that the box holds nothing else: x values from 5 to 7 must not
    // stretch it to the origin.
    Bounds b(vertices_[0], Vector3::zero());
    for (const Vector3& v : vertices_) b.Encapsulate(v);
    bounds_ = b;
}

void Mesh::RecalculateNormals() {
    // Sums are kept per vertex index, not per position: corners that share a position but have
    // separate vertices keep separate normals, which preserves hard edges.
    std::vector<Vector3> sums(vertices_.size());
    for (const auto& list : subMeshes_)
        for (size_t i = 0; i + 2 < list.size(); i += 3) {
            int32_t a = list[i], b = list[i + 1], c = list[i + 2];
            // The cross product's length is twice the triangle's area: larger faces weigh more.
            Vector3 face = Vector3::Cross(vertices_[b] - vertices_[a], vertices_[c] - vertices_[a]);
            sums[a] += face;
            sums[b] += face;
            sums[c] += face;
        }
    for (Vector3& n : sums) n = n.normalized();
    normals_ = std::move(sums);
    Touch();
}

void Mesh::Clear() {
    vertices_.clear();
    normals_.clear();
    tangents_.clear();
    uv_.clear();
    colors_.clear();
    // One empty sub-mesh remains, as in a newly made mesh.
    subMeshes_.assign(1, {});
    bounds_ = Bounds();
    Touch();
}

// Builds everything in local arrays and moves them in at the end, so this mesh may itself be one
// of the parts. Parts without a mesh are skipped and, when not merging, add no sub-mesh, so later
// ones move down an index.
void Mesh::CombineMeshes(const std::vector<CombineInstance>& parts, bool mergeSubMeshes) {
    bool anyNormals = false, anyUv = false, anyColors = false, anyTangents = false;
    // Has to be known before copying: if only the second part has normals, the first must already
    // add defaults, or the array would fall out of step with the vertices.
    for (const auto& part : parts) {
        if (!part.mesh) continue;
        anyNormals |= !part.mesh->normals_.empty();
        anyUv |= !part.mesh->uv_.empty();
        anyColors |= !part.mesh->colors_.empty();
        anyTangents |= !part.mesh->tangents_.empty();
    }
    std::vector<Vector3> vertices, normals;
    std::vector<Vector4> tangents;
    std::vector<Vector2> uv;
    std::vector<Color> colors;
    std::vector<std::vector<int32_t>> lists;
    for (const auto& part : parts) {
        if (!part.mesh) continue;
        const Mesh& m = *part.mesh;
        // Shifts the part's indices past the vertices already gathered: after a part of 4
        // vertices, index 2 of the next becomes 6.
        int32_t base = int32_t(vertices.size());
        // Normals go through the inverse transpose, so they stay perpendicular under uneven scale.
        Matrix4x4 normalMatrix = part.transform.inverse().transpose();
        // All the part's vertices are copied, though only one sub-mesh's triangles follow. Two
        // parts naming different sub-meshes of one mesh thus copy its vertices twice.
        for (size_t i = 0; i < m.vertices_.size(); ++i) {
            vertices.push_back(part.transform.MultiplyPoint3x4(m.vertices_[i]));
            if (anyNormals) {
                Vector3 n = m.normals_.empty() ? Vector3::up() : m.normals_[i];
                normals.push_back(normalMatrix.MultiplyVector(n).normalized());
            }
            if (anyTangents) {
                Vector4 t = m.tangents_.empty() ? Vector4(1, 0, 0, 1) : m.tangents_[i];
                tangents.push_back(Vector4(part.transform.MultiplyVector(t.xyz()).normalized(), t.w));
            }
            if (anyUv) uv.push_back(m.uv_.empty() ? Vector2() : m.uv_[i]);
            if (anyColors) colors.push_back(m.colors_.empty() ? Color::white() : m.colors_[i]);
        }
        const std::vector<int32_t>& source = m.GetTriangles(part.subMeshIndex);
        if (mergeSubMeshes && lists.empty()) lists.emplace_back();
        // The reference is taken anew for each part, as growing the outer list may move its
        // elements.
        std::vector<int32_t>& target = mergeSubMeshes ? lists.front() : lists.emplace_back();
        // A mirroring matrix turns clockwise triangles anticlockwise; swap two corners to keep their fronts.
        bool mirrored = Determinant3x3(part.transform) < 0.0f;
        for (size_t i = 0; i + 2 < source.size(); i += 3) {
            // A mirrored triangle 0, 1, 2 is stored as 0, 2, 1.
            target.push_back(base + source[i]);
            target.push_back(base + source[mirrored ? i + 2 : i + 1]);
            target.push_back(base + source[mirrored ? i + 1 : i + 2]);
        }
    }
    // With no usable part the result still has one empty sub-mesh.
    if (lists.empty()) lists.emplace_back();
    vertices_ = std::move(vertices);
    normals_ = std::move(normals);
    tangents_ = std::move(tangents);
    uv_ = std::move(uv);
    colors_ = std::move(colors);
    subMeshes_ = std::move(lists);
    RecalculateBounds();
    Touch();
}

}  // namespace engine
