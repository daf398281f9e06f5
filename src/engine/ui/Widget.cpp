/*
 * Places a widget's rectangle on the screen, and screen points back in it, by composing the local
 * maps of the objects below the root with the root's canvas map. The corner and centre queries
 * bring derived sizes up to date first, since the rectangle depends on them.
 */
#include "engine/ui/Widget.h"

#include "engine/core/Object.h"
#include "engine/ui/UiInteractive.h"
#include "engine/ui/UiRoot.h"

namespace engine {

// A width of 100 with pivot.x at 0.25 spans -25 to 75.
UiRect Widget::localRect() const {
    float x0 = -pivot.x * width;
    float y0 = -pivot.y * height;
    return {x0, y0, x0 + width, y0 + height};
}

UiRoot* Widget::root() const {
    return gameObject() ? gameObject()->GetComponentInParent<UiRoot>() : nullptr;
}

bool Widget::LocalToScreenMap(UiAffine& out) const {
    UiRoot* r = root();
    if (!r) return false;
    const Object* rootObject = r->gameObject();
    UiAffine chain;
    // Each parent goes on the left, so the innermost transform applies first. The root object's
    // own transform is left out, as in the widget walk of UiSystem.
    for (const Object* o = gameObject(); o && o != rootObject; o = o->parent())
        chain = UiAffine::FromLocal(o->transform()) * chain;
    out = r->CanvasToScreenMap() * chain;
    return true;
}

std::optional<std::array<Vector2, 4>> Widget::ScreenCorners() {
    PrepareGeometry();
    UiAffine map;
    if (!LocalToScreenMap(map)) return std::nullopt;
    UiRect r = localRect();
    return std::array<Vector2, 4>{map.Apply({r.xMin, r.yMin}), map.Apply({r.xMax, r.yMin}),
                                  map.Apply({r.xMax, r.yMax}), map.Apply({r.xMin, r.yMax})};
}

std::optional<Vector2> Widget::ScreenCenter() {
    PrepareGeometry();
    UiAffine map;
    if (!LocalToScreenMap(map)) return std::nullopt;
    return map.Apply(localRect().center());
}

std::optional<Vector2> Widget::ScreenToLocal(Vector2 screen) const {
    UiAffine map, inverse;
    // A map flattened by a zero scale has no inverse, so there is no local point.
    if (!LocalToScreenMap(map) || !map.Invert(inverse)) return std::nullopt;
    return inverse.Apply(screen);
}

bool Widget::IsHitTarget() const {
    if (!isActiveAndEnabled()) return false;
    if (receivesInput) return true;
    for (auto& c : gameObject()->components())
        if (auto* i = dynamic_cast<const UiInteractive*>(c.get());
            i && i->isActiveAndEnabled() && i->acceptsInput())
            return true;
    return false;
}

void Widget::Fill(UiQuadWriter&) const {}

}  // namespace engine
