/*
 * Grows a ribbon mesh behind two moving edge points. Initialize drops the old ribbon, takes the
 * first samples and creates an empty mesh object; Update then adds samples and rebuilds the whole
 * mesh until the time is up. The finished ribbon stays until DestroyRibbon or the next Initialize.
 */
#include "presentation/cutscenes/DuctTape.h"

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/time/Time.h"

namespace {
constexpr int kRibbonLayer = 10;
}

engine::Object* DuctTape::ribbon() const {
    return meshFilter ? meshFilter->gameObject() : nullptr;
}

// Leaves the initialized flag alone, so a caller that wants sampling to stop must clear it too.
void DuctTape::DestroyRibbon() {
    if (engine::Object* r = ribbon()) engine::Object::Destroy(r);
    meshFilter.reset();
}

void DuctTape::Initialize() {
    DestroyRibbon();
    initialized = true;
    startTime = engine::Time::time();
    // The lists restart with one sample each, taken from the tape object itself where an edge
    // point is missing.
    topPoints = {topPoint ? topPoint->transform().position() : gameObject()->transform().position()};
    bottomPoints = {bottomPoint ? bottomPoint->transform().position() : gameObject()->transform().position()};
    engine::Object* o = engine::Object::Create("aaaa");
    o->setLayer(kRibbonLayer);
    auto* filter = o->AddComponent<engine::MeshFilter>();
    filter->setMesh(std::make_shared<engine::Mesh>());
    auto* renderer = o->AddComponent<engine::MeshRenderer>();
    if (material) renderer->setSharedMaterial(material);
    meshFilter = filter;
}

std::shared_ptr<engine::Mesh> DuctTape::BuildRibbon(const std::vector<engine::Vector3>& top,
                                                    const std::vector<engine::Vector3>& bottom) {
    // Unequal lists are cut to the shorter one. Fewer than two samples give no triangles.
    const size_t n = std::min(top.size(), bottom.size());
    std::vector<engine::Vector3> vertices;
    std::vector<engine::Vector2> uv;
    std::vector<int32_t> triangles;
    for (size_t k = 0; k < n; ++k) {
        // The texture coordinate swings between 0 and 1 from sample to sample, so the texture is
        // mirrored in every second segment.
        const float a = k % 2 == 0 ? 0.0f : 1.0f;
        vertices.push_back(top[k]);
        vertices.push_back(bottom[k]);
        uv.push_back({0, a});
        uv.push_back({1, a});
    }
    for (size_t k = 0; k + 1 < n; ++k) {
        const int32_t b = int32_t(2 * k);
        // Sample k owns vertices 2k (top) and 2k + 1 (bottom). The first segment gives the
        // triangles 0, 1, 3 and 0, 3, 2, which share a diagonal and wind the same way.
        triangles.insert(triangles.end(), {b, b + 1, b + 3, b, b + 3, b + 2});
    }
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->setVertices(std::move(vertices));
    mesh->setUv(std::move(uv));
    mesh->setTriangles(std::move(triangles));
    mesh->RecalculateNormals();
    return mesh;
}

void DuctTape::Update() {
    if (!initialized) return;
    if (topPoint) topPoints.push_back(topPoint->transform().position());
    if (bottomPoint) bottomPoints.push_back(bottomPoint->transform().position());
    if (engine::MeshFilter* filter = meshFilter.get()) filter->setMesh(BuildRibbon(topPoints, bottomPoints));
    // Checked after sampling, so the frame that passes the limit still adds its piece.
    if (engine::Time::time() - startTime > timeToRun) initialized = false;
}
