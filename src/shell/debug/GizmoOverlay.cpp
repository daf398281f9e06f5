/*
 * Turns the drawings of its sources into polylines every frame and shows them through a pool of
 * line objects. Update gathers the polylines while the overlay is on, grows the pool if it is
 * short, then gives polyline i to line i. When the overlay is off the gathered list is empty,
 * which hides the whole pool.
 */
#include "shell/debug/GizmoOverlay.h"

#include <cmath>

#include "engine/core/Object.h"
#include "engine/input/Input.h"
#include "engine/render/LineRenderer.h"

using engine::Vector3;

std::vector<GizmoOverlay::Polyline> GizmoOverlay::Polylines(const engine::Gizmos& drawing) {
    std::vector<Polyline> out;
    for (const engine::Gizmos::Line& line : drawing.lines) {
        // A line joins the run before it only if it starts exactly where that run ends and has the
        // same colour. A to B and then B to C become one polyline A, B, C; the same two lines in
        // the opposite order stay apart.
        if (!out.empty() && !out.back().loop && out.back().points.back() == line.from &&
            out.back().color == line.color) {
            out.back().points.push_back(line.to);
            continue;
        }
        out.push_back({{line.from, line.to}, line.color, false});
    }
    for (const engine::Gizmos::WireSphere& s : drawing.spheres)
        for (int axis = 0; axis < 3; ++axis) {
            Polyline circle{{}, s.color, true};
            for (int i = 0; i < kCircleSegments; ++i) {
                // The 24 points lie 15 degrees apart and the first is not repeated at the end,
                // since the loop flag closes the circle. The three axes give circles in the XY, XZ
                // and YZ planes.
                const float a = 6.2831853f * float(i) / kCircleSegments;
                const float c = std::cos(a) * s.radius, d = std::sin(a) * s.radius;
                const Vector3 offset = axis == 0   ? Vector3{c, d, 0}
                                       : axis == 1 ? Vector3{c, 0, d}
                                                   : Vector3{0, c, d};
                circle.points.push_back(s.centre + offset);
            }
            out.push_back(std::move(circle));
        }
    return out;
}

size_t GizmoOverlay::linesDrawn() const {
    size_t n = 0;
    for (const auto& line : lines_)
        if (line && line->gameObject()->activeSelf()) ++n;
    return n;
}

void GizmoOverlay::Update() {
    if (engine::Input::GetKeyDown(toggleKey)) shown = !shown;
    std::vector<Polyline> drawn;
    if (shown)
        for (const auto& source : sources)
            for (Polyline& p : Polylines(source())) drawn.push_back(std::move(p));
    // Line objects are kept and reused from frame to frame; the spare ones hide.
    while (lines_.size() < drawn.size()) {
        engine::Object* o = engine::Object::Create("GizmoLine", gameObject());
        auto* line = o->AddComponent<engine::LineRenderer>();
        // The width is taken when the line is made; a later change of lineWidth reaches only lines
        // made after it.
        line->startWidth = line->endWidth = lineWidth;
        lines_.push_back(line);
    }
    for (size_t i = 0; i < lines_.size(); ++i) {
        engine::LineRenderer* line = lines_[i].get();
        if (!line) continue;
        // Lines past the end of the drawn list are hidden here, and the next check keeps them from
        // reading beyond it.
        line->gameObject()->SetActive(i < drawn.size());
        if (i >= drawn.size()) continue;
        line->SetPositions(drawn[i].points);
        line->startColor = line->endColor = drawn[i].color;
        line->loop = drawn[i].loop;
    }
}
