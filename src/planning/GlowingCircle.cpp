/*
 * Paints every vertex of the ring in one blended colour each frame, and does nothing while the
 * filter or its shared mesh is missing.
 */
#include "planning/GlowingCircle.h"

#include <vector>

#include "engine/math/Mathf.h"
#include "engine/render/Mesh.h"
#include "engine/time/Time.h"

void GlowingCircle::LateUpdate() {
    engine::MeshFilter* filter = zadovMesh.get();
    if (!filter || !filter->sharedMesh) return;
    engine::Mesh& mesh = *filter->mesh();
    // Rises from 0 to 0.6 and falls back: at 0.9 s it is 0.3, halfway to white.
    const float glow = engine::Mathf::PingPong(engine::Time::realtimeSinceStartup(), pulseSeconds);
    const engine::Color color =
        engine::Color::Lerp(unselectedColor, engine::Color::white(), glow / pulseSeconds);
    mesh.setColors(std::vector<engine::Color>(size_t(mesh.vertexCount()), color));
}
