#pragma once
#include <vector>

#include "engine/core/FieldTable.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/Renderer.h"

namespace engine {

// A ribbon through a list of points, turned to face the camera, its width and colour blended from the
// first point to the last. Points are in world space, or in the object's space when useWorldSpace is
// off.
class LineRenderer : public Renderer {
public:
    float startWidth = 1.0f;
    float endWidth = 1.0f;
    float widthMultiplier = 1.0f;
    Color startColor = Color::white();
    Color endColor = Color::white();
    bool useWorldSpace = true;
    bool loop = false;  // joins the last point back to the first

    LineRenderer() : Renderer(Kind::Line) {}
    LineRenderer(const LineRenderer& other) = default;
    std::unique_ptr<Component> Clone() const override { return std::make_unique<LineRenderer>(*this); }

    int positionCount() const { return int(positions_.size()); }
    // New points sit at the origin.
    void setPositionCount(int count);
    // Out-of-range indices are logged and ignored (GetPosition gives zero).
    void SetPosition(int index, Vector3 position);
    Vector3 GetPosition(int index) const;
    void SetPositions(std::vector<Vector3> positions) { positions_ = std::move(positions); }
    const std::vector<Vector3>& positions() const { return positions_; }

    template <class S, class V>
    static void VisitFields(S& s, V& visit) {
        Renderer::VisitFields(s, visit);
        visit("positions", s, Property<&LineRenderer::positions, &LineRenderer::SetPositions>{});
        visit("startWidth", s.startWidth);
        visit("endWidth", s.endWidth);
        visit("widthMultiplier", s.widthMultiplier);
        visit("startColor", s.startColor);
        visit("endColor", s.endColor);
        visit("useWorldSpace", s.useWorldSpace);
        visit("loop", s.loop);
    }

    // Width and colour at a fraction of the line (0 at the first point, 1 at the last).
    float WidthAt(float t) const;
    Color ColorAt(float t) const;
    // The point in world space.
    Vector3 WorldPosition(int index) const;
    Bounds bounds() const override;

protected:
    std::vector<Vector3> positions_;
};

}  // namespace engine
