#pragma once
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/input/KeyCode.h"
#include "engine/render/Gizmos.h"

namespace engine {
class LineRenderer;
}

// The developers' overlay of editor drawings: while it is on (`toggleKey` switches it) it draws what
// its sources give, every frame, as lines: runs of joined lines as one line each, and every wire sphere
// as three circles.
class GizmoOverlay : public engine::Component {
public:
    static constexpr int kCircleSegments = 24;

    std::vector<std::function<engine::Gizmos()>> sources;
    engine::KeyCode toggleKey = engine::KeyCode::F1;
    bool shown = false;
    float lineWidth = 0.05f;

    // The polylines a drawing comes to (each with its colour), in the order drawn.
    struct Polyline {
        std::vector<engine::Vector3> points;
        engine::Color color;
        bool loop = false;
    };
    static std::vector<Polyline> Polylines(const engine::Gizmos& drawing);
    size_t linesDrawn() const;

protected:
    void Update() override;

private:
    std::vector<engine::Ref<engine::LineRenderer>> lines_;
};
