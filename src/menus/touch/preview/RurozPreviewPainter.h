#pragma once
#include <array>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Widget.h"

// Draws the 3D preview models below its object into the menu's canvas, face by face, far faces first and
// each shaded by how it turns to the eye: the menus' widgets are drawn over the 3D scene, so a preview
// among them is drawn with them. The models themselves stay ordinary scene objects that the item
// screens mount parts on, paint and turn.
class RurozPreviewPainter : public engine::Widget {
public:
    // Triangles drawn in the last frame (for the screens' tests).
    size_t triangleCount() const { return triangles_.size(); }

    void PrepareGeometry() override;
    void Fill(engine::UiQuadWriter& out) const override;

private:
    struct Triangle {
        std::array<engine::Vector2, 3> corners;
        float depth = 0;
        engine::Color color;
    };
    std::vector<Triangle> triangles_;
};
