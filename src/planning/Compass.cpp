/*
 * Builds a flat ring around an arrow marker as two vertex-coloured meshes. Each tick turns the
 * ring to the arrival heading and reduces the two headings to one span in degrees. The pegs fill
 * that span from 0 upward, and the translucent arc fills the rest from 360 downward, so the two
 * meet at the span's end. Both collect quads in a local buffer, which is then moved into a mesh.
 */
#include "planning/Compass.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Mathf.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

namespace {

constexpr float kDegToRad = 0.017453292f;

engine::Vector3 onRing(float degrees, float radius) {
    const float a = degrees * kDegToRad;
    return {radius * std::cos(a), 0, radius * std::sin(a)};
}

// Quads from one angle to another, between the two radii, in the ring's flat plane.
struct RingQuads {
    std::vector<engine::Vector3> vertices, normals;
    std::vector<engine::Vector2> uv;
    std::vector<int32_t> triangles;
    std::vector<engine::Color> colors;

    void add(float from, float to, float inner, float outer, engine::Color color) {
        // The index of the first new vertex, read before the insert because the triangles below
        // count from it.
        const int32_t v = int32_t(vertices.size());
        vertices.insert(vertices.end(),
                        {onRing(from, inner), onRing(from, outer), onRing(to, inner), onRing(to, outer)});
        uv.insert(uv.end(), {{0, 0}, {1, 0}, {0, 1}, {1, 1}});
        normals.insert(normals.end(), 4, engine::Vector3::up());
        colors.insert(colors.end(), 4, color);
        triangles.insert(triangles.end(), {v, v + 1, v + 3, v, v + 2, v + 3});
    }

    void into(engine::Mesh& mesh) {
        // Clearing first means a tick with no quads leaves an empty mesh, not the last tick's
        // ring.
        mesh.Clear();
        mesh.setVertices(std::move(vertices));
        mesh.setUv(std::move(uv));
        mesh.setTriangles(std::move(triangles));
        mesh.setNormals(std::move(normals));
        mesh.setColors(std::move(colors));
    }
};

}  // namespace

engine::MeshFilter& Compass::holder(engine::Ref<engine::MeshFilter>& filter, const char* name) {
    if (!filter) {
        // The new filter is written back through the reference into the member, so later ticks
        // reuse it.
        engine::Object* part = engine::Object::Create(name, gameObject());
        filter = part->AddComponent<engine::MeshFilter>();
        part->AddComponent<engine::MeshRenderer>();
    }
    return *filter;
}

void Compass::Tick(float rot, float previousRot) {
    transform().setLocalEulerAngles({0, previousRot + 90, 0});
    // Works out to 360 + previousRot - rot, wrapped once: arriving at 90 and facing 0 gives 450,
    // then 90. Equal headings give 0, which means no pegs and a full arc.
    float span = 360 - (rot + 90) + (previousRot + 90);
    if (span >= 360) span -= 360;
    if (span < 0) span += 360;
    tickDegreesToDraw = span;
    degreesThickness = std::clamp(degreesThickness, 0.1f, 10.0f);
    UpdatePegs();
    UpdateTransCircle();
}

void Compass::UpdatePegs() {
    RingQuads quads;
    if (totalTicks > 0) {
        // With 64 ticks and a span of 90 degrees this gives 16 pegs. Their centres sit in the
        // middle of each 5.625 degree step, from 2.8125 to 87.1875, so none lies on the span's
        // edge.
        const int32_t n = engine::Mathf::RoundToInt(float(totalTicks) * tickDegreesToDraw / 360);
        const float half = 360.0f / float(2 * totalTicks);
        const float t = degreesThickness;
        for (int32_t k = 0; k < n; ++k) {
            const float c = half * float(2 * k + 1);
            quads.add(c - t / 2, c + t / 2, innerRadius, outerRadius, fullColor);
        }
    }
    quads.into(*holder(pegsMeshFilter, "Pegs").mesh());
}

void Compass::UpdateTransCircle() {
    RingQuads quads;
    const float arc = 360 - tickDegreesToDraw;
    const float p = baseCirclePrecisionDegrees;
    // A segment length of nothing would never cover the arc: such a compass draws no arc.
    const int32_t segments = arc > 0 && p > 0 ? int32_t(std::ceil(arc / p)) : 0;
    float from = 360;
    for (int32_t s = 0; s < segments; ++s) {
        // The last segment takes what remains: an arc of 270 at 4 degrees makes 68 segments, the
        // last one 2 degrees wide.
        const float w = s + 1 < segments ? p : arc - float(segments - 1) * p;
        quads.add(from, from - w, innerRadius, outerRadius, transColor);
        from -= w;
    }
    quads.into(*holder(transCircleFilter, "TransCircle").mesh());
}

void Compass::ToggleMeshes(bool enable) {
    // Going through holder means a call before the first Tick creates both parts, so there is
    // something to switch.
    for (engine::MeshFilter* f : {&holder(pegsMeshFilter, "Pegs"), &holder(transCircleFilter, "TransCircle")})
        if (auto* r = f->gameObject()->GetComponent<engine::MeshRenderer>()) r->setEnabled(enable);
}
