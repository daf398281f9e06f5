/*
 * Bakes the enabled meshes under a root into combined meshes in the root's space. Combine assigns
 * each sub-mesh to a group and lets MakePart transform it, HidePressedFaces then marks triangles
 * across all the parts, and GroupGeometry collects what is still visible, group by group. Hiding
 * therefore has to be finished before any geometry is collected. The batch objects are built last,
 * from rectangles and loose triangles together.
 */
#include "engine/render/StaticBatching.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "engine/core/Object.h"
#include "engine/render/BatchGeometry.h"
#include "engine/render/EdgePoints.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/QuadMerger.h"

namespace engine {
namespace {

// One combined mesh stays within 16-bit vertex indices, which every GPU draws fastest.
constexpr int kMaxVertices = 65535;
// Corners closer than this count as the same point when looking for faces pressed together.
constexpr float kWeld = 1e-3f;

// A sub-mesh joins a group only if material, layer and cell match and the vertices fit. The key
// compares material pointers, so two separate materials with equal settings make two groups, and
// renderers without a material share the null key.
struct Group {
    const Material* key;
    std::shared_ptr<Material> material;
    int layer;
    int cellX, cellZ;
    // Counts the whole mesh for each sub-mesh added, before hidden faces and unused vertices drop
    // out, so it is an upper bound on what GroupGeometry adds.
    int vertexCount;
};

// One sub-mesh of one renderer, carried into the root's space.
struct Part {
    const Mesh* mesh;
    int subMesh;
    size_t group;
    std::vector<Vector3> positions, normals;
    std::vector<int32_t> triangles;  // wound clockwise in root space
    std::vector<bool> hidden;        // per triangle
};

// One triangle in the form HidePressedFaces compares. Sorting the corners gives the same key
// whichever corner comes first and whichever way the triangle winds; the normal then tells the two
// sides apart.
struct Corner3 {
    std::array<int64_t, 9> key;  // the three corners, rounded and sorted
    size_t part, triangle;
    Vector3 normal;
};

// With kWeld at 0.001, x = 0.9998 and x = 1.0004 both round to 1000. Integers make the keys
// exactly comparable and sortable.
std::array<int64_t, 3> Rounded(Vector3 p) {
    return {std::llround(p.x / kWeld), std::llround(p.y / kWeld), std::llround(p.z / kWeld)};
}

Part MakePart(const Mesh& mesh, int subMesh, size_t group, const Matrix4x4& toRoot) {
    Part part{&mesh, subMesh, group, {}, {}, {}, {}};
    // Normals need the inverse transpose to stay perpendicular under uneven scale. Scaling x by 2
    // turns the slope direction (1, -1, 0) into (2, -1, 0); the normal (1, 1, 0) has to become
    // (0.5, 1, 0), not (2, 1, 0).
    Matrix4x4 normalMatrix = toRoot.inverse().transpose();
    for (const Vector3& v : mesh.vertices()) part.positions.push_back(toRoot.MultiplyPoint3x4(v));
    for (const Vector3& n : mesh.normals())
        part.normals.push_back(normalMatrix.MultiplyVector(n).normalized());
    const auto& m = toRoot;
    // The determinant of the matrix without its translation. A scale of (-1, 1, 1) gives -1, so
    // corners 0, 1, 2 are stored as 0, 2, 1; mirroring two axes gives +1 and leaves the order
    // alone.
    float det = m(0, 0) * (m(1, 1) * m(2, 2) - m(1, 2) * m(2, 1)) -
                m(0, 1) * (m(1, 0) * m(2, 2) - m(1, 2) * m(2, 0)) +
                m(0, 2) * (m(1, 0) * m(2, 1) - m(1, 1) * m(2, 0));
    const auto& source = mesh.GetTriangles(subMesh);
    // A mirroring matrix turns clockwise triangles anticlockwise; swap two corners to keep their fronts.
    for (size_t i = 0; i + 2 < source.size(); i += 3) {
        part.triangles.push_back(source[i]);
        part.triangles.push_back(source[det < 0 ? i + 2 : i + 1]);
        part.triangles.push_back(source[det < 0 ? i + 1 : i + 2]);
    }
    part.hidden.assign(part.triangles.size() / 3, false);
    return part;
}

// Marks every pair of triangles with the same corners facing opposite ways.
void HidePressedFaces(std::vector<Part>& parts) {
    // Matching is by whole triangles: two touching squares cut along different diagonals have no
    // key in common and both stay visible.
    std::vector<Corner3> all;
    for (size_t p = 0; p < parts.size(); ++p) {
        const Part& part = parts[p];
        for (size_t t = 0; t < part.hidden.size(); ++t) {
            Vector3 a = part.positions[part.triangles[t * 3]], b = part.positions[part.triangles[t * 3 + 1]],
                    c = part.positions[part.triangles[t * 3 + 2]];
            std::array<std::array<int64_t, 3>, 3> corners = {Rounded(a), Rounded(b), Rounded(c)};
            std::sort(corners.begin(), corners.end());
            Corner3 entry{{}, p, t, Vector3::Cross(b - a, c - a).normalized()};
            for (int i = 0; i < 9; ++i) entry.key[size_t(i)] = corners[size_t(i / 3)][size_t(i % 3)];
            all.push_back(entry);
        }
    }
    // Brings equal keys together, so a triangle is compared only within its own run and not with
    // the whole level.
    std::sort(all.begin(), all.end(), [](const Corner3& x, const Corner3& y) { return x.key < y.key; });
    for (size_t i = 0; i < all.size();) {
        size_t end = i;
        while (end < all.size() && all[end].key == all[i].key) ++end;
        // Pair each triangle of the run with a still unpaired one facing the other way.
        for (size_t a = i; a < end; ++a) {
            // Pairs are one to one: of three coincident triangles, two facing up and one down, one
            // up and one down are hidden and the other stays.
            if (parts[all[a].part].hidden[all[a].triangle]) continue;
            for (size_t b = a + 1; b < end; ++b) {
                if (parts[all[b].part].hidden[all[b].triangle]) continue;
                if (Vector3::Dot(all[a].normal, all[b].normal) < -0.99f) {
                    parts[all[a].part].hidden[all[a].triangle] = true;
                    parts[all[b].part].hidden[all[b].triangle] = true;
                    break;
                }
            }
        }
        i = end;
    }
}

// The group's visible triangles with the vertices they use, every attribute filled in.
BatchGeometry GroupGeometry(const std::vector<Part>& parts, size_t group) {
    BatchGeometry g;
    std::vector<int32_t> remap;
    for (const Part& part : parts) {
        if (part.group != group) continue;
        const auto& uv = part.mesh->uv();
        const auto& colors = part.mesh->colors();
        // Maps the part's vertices to their new indices, -1 until a visible triangle uses one.
        // Starting afresh for each part shares vertices within a part but not between parts.
        remap.assign(part.positions.size(), -1);
        for (size_t t = 0; t < part.hidden.size(); ++t) {
            if (part.hidden[t]) continue;
            for (size_t k = 0; k < 3; ++k) {
                size_t v = size_t(part.triangles[t * 3 + k]);
                if (remap[v] < 0)
                    remap[v] = g.AddVertex(
                        part.positions[v], part.normals.empty() ? Vector3::up() : part.normals[v],
                        uv.empty() ? Vector2() : uv[v], colors.empty() ? Color::white() : colors[v]);
                g.triangles.push_back(remap[v]);
            }
        }
    }
    return g;
}

}  // namespace

int StaticBatching::Combine(Object& root, float cellSize) {
    Matrix4x4 toRoot = Matrix4x4::LocalToWorld(root.transform()).inverse();
    std::vector<Group> groups;
    std::vector<Part> parts;
    std::vector<MeshRenderer*> grouped;
    for (MeshRenderer* renderer : root.GetComponentsInChildren<MeshRenderer>()) {
        MeshFilter* filter = renderer->GetComponent<MeshFilter>();
        // Renderers passed over here never enter `grouped`, so the last step leaves their enabled
        // state alone.
        if (!renderer->enabled() || !filter || !filter->sharedMesh || filter->sharedMesh->vertexCount() == 0)
            continue;
        const Mesh& mesh = *filter->sharedMesh;
        Matrix4x4 toWorld = Matrix4x4::LocalToWorld(renderer->gameObject()->transform());
        Vector3 center = renderer->WorldBounds(toWorld).center;
        // The centre of the bounds picks one cell for the whole renderer. With cells of 16, x = 20
        // gives 1 and x = -3 gives -1; a plain cast would put -3 in cell 0 with the positive side.
        // cellSize has to be above zero.
        int cellX = int(std::floor(center.x / cellSize)), cellZ = int(std::floor(center.z / cellSize));
        int layer = renderer->gameObject()->layer();
        const auto& materials = renderer->sharedMaterials();
        for (int sub = 0; sub < mesh.subMeshCount(); ++sub) {
            // Sub-meshes beyond the material list reuse its last entry: with two materials,
            // sub-mesh 3 takes materials[1].
            std::shared_ptr<Material> material =
                materials.empty() ? nullptr : materials[std::min(size_t(sub), materials.size() - 1)];
            // Takes the first group with room. If one holds 60000 vertices, a mesh of 6000 opens a
            // second group for the same material, layer and cell, but a later mesh of 5000 still
            // fits the first.
            size_t g = 0;
            while (g < groups.size() && !(groups[g].key == material.get() && groups[g].layer == layer &&
                                          groups[g].cellX == cellX && groups[g].cellZ == cellZ &&
                                          groups[g].vertexCount + mesh.vertexCount() <= kMaxVertices))
                ++g;
            if (g == groups.size()) groups.push_back(Group{material.get(), material, layer, cellX, cellZ, 0});
            groups[g].vertexCount += mesh.vertexCount();
            parts.push_back(MakePart(mesh, sub, g, toRoot * toWorld));
        }
        grouped.push_back(renderer);
    }
    // Works across groups, so pressed faces go even where the two materials or cells differ.
    HidePressedFaces(parts);

    // Untextured groups join their rectangles; every group's vertices then mark where joined edges must
    // be split.
    std::vector<BatchGeometry> geometry(groups.size());
    std::vector<std::vector<AxisRect>> rects(groups.size());
    EdgePoints points(kWeld);
    for (size_t g = 0; g < groups.size(); ++g) {
        geometry[g] = GroupGeometry(parts, g);
        if (!groups[g].material || !groups[g].material->mainTexture())
            rects[g] = QuadMerger::Extract(geometry[g], kWeld);
        for (int32_t v : geometry[g].triangles) points.Add(geometry[g].positions[size_t(v)]);
        for (const AxisRect& r : rects[g]) {
            Vector3 corners[4];
            QuadMerger::Corners(r, corners);
            for (Vector3 c : corners) points.Add(c);
        }
    }
    // The points of all groups must be in before the first Emit, because a joined edge may have to
    // be split at another group's vertex. That is why there are two loops.
    points.Finish();
    for (size_t g = 0; g < groups.size(); ++g) {
        QuadMerger::Emit(rects[g], points, geometry[g]);
        std::string name = "Static Batch " + std::to_string(g);
        Object* batch = Object::Create(name, &root);
        batch->setLayer(groups[g].layer);
        batch->AddComponent<MeshFilter>()->setMesh(geometry[g].ToMesh(name));
        batch->AddComponent<MeshRenderer>()->setSharedMaterial(groups[g].material);
    }
    // This list was gathered before the batches existed, so their new renderers stay enabled.
    for (MeshRenderer* renderer : grouped) renderer->setEnabled(false);
    return int(groups.size());
}

}  // namespace engine
