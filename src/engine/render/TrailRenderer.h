#pragma once
#include <vector>

#include "engine/render/LineRenderer.h"

namespace engine {

// A line that follows its object: after every frame's updates it adds the object's position when the
// object has moved at least minVertexDistance, and drops points older than `time` seconds of game
// time. The newest point comes first, so startWidth and startColor are at the object.
class TrailRenderer : public LineRenderer {
public:
    float time = 5.0f;
    float minVertexDistance = 0.1f;
    bool emitting = true;

    TrailRenderer() = default;
    TrailRenderer(const TrailRenderer& other) = default;
    std::unique_ptr<Component> Clone() const override { return std::make_unique<TrailRenderer>(*this); }

    template <class S, class V>
    static void VisitFields(S& s, V& visit) {
        LineRenderer::VisitFields(s, visit);
        visit("time", s.time);
        visit("minVertexDistance", s.minVertexDistance);
        visit("emitting", s.emitting);
    }

    // Removes every point.
    void Clear();

protected:
    void LateUpdate() override;

private:
    std::vector<float> stamps_;  // game time each point was added, parallel to positions_
};

}  // namespace engine
