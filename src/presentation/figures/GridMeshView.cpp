/*
 * Turns grid mesh data into a drawable mesh on the component's own object. Follow remembers the
 * data and its owner, and Sync uploads again when the version differs; Show uploads once and
 * forgets the source, so later Syncs leave the picture alone. Both end in Upload, which creates
 * the filter, renderer and mesh when they are missing and reuses them otherwise.
 */
#include "presentation/figures/GridMeshView.h"

#include "engine/core/Object.h"
#include "engine/render/Materials.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

void GridMeshView::Follow(const GridMeshData& data, engine::Component& owner) {
    data_ = &data;
    owner_ = &owner;
    // Forces an upload in Sync even if the new data's version equals the one last shown, as when
    // both are 0.
    shownOnce_ = false;
    Sync();
}

void GridMeshView::Show(const GridMeshData& data) {
    data_ = nullptr;
    owner_.reset();
    Upload(data);
}

void GridMeshView::Sync() {
    if (!data_ || !owner_) return;
    if (shownOnce_ && data_->version == shownVersion_) return;
    Upload(*data_);
}

void GridMeshView::Upload(const GridMeshData& data) {
    shownOnce_ = true;
    shownVersion_ = data.version;
    engine::Object& o = *gameObject();
    auto* filter = o.GetComponent<engine::MeshFilter>();
    if (!filter) filter = o.AddComponent<engine::MeshFilter>();
    auto* renderer = o.GetComponent<engine::MeshRenderer>();
    if (!renderer) {
        renderer = o.AddComponent<engine::MeshRenderer>();
        renderer->castShadows = false;
        renderer->receiveShadows = false;
    }
    std::shared_ptr<engine::Mesh> mesh = filter->sharedMesh;
    if (!mesh) {
        mesh = std::make_shared<engine::Mesh>(o.name());
        filter->setMesh(mesh);
    }
    // Emptied first, so that colours or coordinates left out below do not linger from the last
    // upload.
    mesh->Clear();
    mesh->setVertices(data.vertices);
    // A colour or texture coordinate list that does not match the vertices is left out rather than drawn
    // against the wrong corners.
    if (data.colors.size() == data.vertices.size()) mesh->setColors(data.colors);
    if (data.uv.size() == data.vertices.size()) mesh->setUv(data.uv);
    std::vector<int32_t> triangles;
    triangles.reserve(data.triangles.size());
    const int32_t count = int32_t(data.vertices.size());
    // Seven indices give two triangles and the seventh is dropped. With 4 vertices, a triangle
    // naming index 4 is skipped and the others are still drawn.
    for (size_t i = 0; i + 2 < data.triangles.size(); i += 3) {
        const int32_t a = data.triangles[i], b = data.triangles[i + 1], c = data.triangles[i + 2];
        if (a < 0 || b < 0 || c < 0 || a >= count || b >= count || c >= count) continue;
        triangles.insert(triangles.end(), {a, b, c});
    }
    mesh->setTriangles(std::move(triangles));
    mesh->RecalculateNormals();
    mesh->RecalculateBounds();
    if (!data.material.empty()) renderer->setSharedMaterial(engine::Materials::Load(data.material));
}
