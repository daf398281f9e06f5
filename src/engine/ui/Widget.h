#pragma once
#include <array>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/UiAffine.h"
#include "engine/ui/UiRect.h"

namespace engine {

class UiQuadWriter;
class UiRoot;

// Base of every widget: a rectangle of `width` x `height` canvas units around its object's local position
// (relative to the parent object, as every widget position is), placed by `pivot` (0..1 on each axis:
// 0.5, 0.5 centres it). `depth` orders widgets within their panel. A plain Widget draws nothing; with
// `receivesInput` it is an invisible touch area. Widgets carrying a Button, Slider or other interactive
// component receive input without the flag.
class Widget : public Component {
public:
    Vector2 pivot{0.5f, 0.5f};
    float width = 100;
    float height = 100;
    int depth = 0;
    Color color = Color::white();
    bool receivesInput = false;

    template <class S, class V>
    static void VisitFields(S& s, V& visit) {
        visit("pivot", s.pivot);
        visit("width", s.width);
        visit("height", s.height);
        visit("depth", s.depth);
        visit("color", s.color);
        visit("receivesInput", s.receivesInput);
    }

    float alpha() const { return color.a; }
    void setAlpha(float a) { color.a = a; }

    // The rectangle in the widget's own units (its object's local space).
    UiRect localRect() const;
    // The nearest UiRoot at or above this object; none when the widget is under no root.
    UiRoot* root() const;
    // Local units to screen pixels, through every object up to the root. False under no root.
    bool LocalToScreenMap(UiAffine& out) const;
    // Screen-pixel corners (bottom left, bottom right, top right, top left) and centre; none under no root.
    std::optional<std::array<Vector2, 4>> ScreenCorners();
    std::optional<Vector2> ScreenCenter();
    std::optional<Vector2> ScreenToLocal(Vector2 screen) const;
    // Whether a pointer press over the widget is meant for it (it is enabled and wants input).
    bool IsHitTarget() const;

    // Brings derived sizes up to date (a label's text size, a sprite's atlas entry) before the widget is
    // hit-tested or drawn. Cheap when nothing changed.
    virtual void PrepareGeometry() {}
    // Writes the widget's quads in its local units; the writer maps them to the screen.
    virtual void Fill(UiQuadWriter& out) const;
};

}  // namespace engine
