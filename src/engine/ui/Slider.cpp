/*
 * Maps the pointer's place on the track to a value from 0 to 1 and shows it through two optional
 * parts, a fill and a thumb. Press and drag share SetFromPointer, so a press moves the value
 * straight to the pointer. Changes pass through setValue, which updates the look before the
 * handlers run.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/ui/UiInput.h"
#include "engine/ui/UiReference.h"
#include "engine/ui/Widget.h"

namespace engine {

void Slider::setValue(float value) {
    // NaN and infinities become 0; std::clamp alone would let NaN through.
    value = std::isfinite(value) ? std::clamp(value, 0.0f, 1.0f) : 0.0f;
    if (numberOfSteps >= 2) {
        // Five steps make four intervals: 0.6 becomes 2.4, rounds to 2 and yields 0.5.
        float steps = float(numberOfSteps - 1);
        value = std::round(value * steps) / steps;
    }
    // Compared after snapping, so moving the pointer within one step notifies nobody.
    if (value == value_) return;
    value_ = value;
    ApplyLook();
    Ref<Slider> self(this);
    auto handlers = onChange;  // a handler may change the list or destroy the slider
    for (auto& handler : handlers) {
        if (!self) return;
        handler(*this);
    }
}

void Slider::SetFromPointer(Vector2 screenPosition) {
    Widget* track = GetComponent<Widget>();
    if (!track) return;
    auto local = track->ScreenToLocal(screenPosition);
    if (!local) return;
    UiRect r = track->localRect();
    if (direction == Direction::Horizontal) {
        if (r.width() > 0) setValue((local->x - r.xMin) / r.width());
    } else if (r.height() > 0) {
        setValue((local->y - r.yMin) / r.height());
    }
}

void Slider::OnUiPress(bool pressed) {
    if (pressed) SetFromPointer(UiInput::pointerPosition());
}

void Slider::OnUiDrag(Vector2 screenPosition) {
    SetFromPointer(screenPosition);
}

void Slider::ApplyLook() {
    Widget* track = GetComponent<Widget>();
    if (!track) return;
    UiRect r = track->localRect();
    bool horizontal = direction == Direction::Horizontal;
    if (Widget* fill = UiReference::Resolve(foreground, foregroundPath, *this)) {
        if (horizontal)
            fill->width = r.width() * value_;
        else
            fill->height = r.height() * value_;
    }
    // The position is in the track's local units: a track from -100 to 100 at value 0.75 puts the
    // thumb at 50. The other axis keeps its place.
    if (Object* t = UiReference::Resolve(thumb, thumbPath, *this)) {
        Vector3 p = t->transform().localPosition();
        if (horizontal)
            p.x = r.xMin + r.width() * value_;
        else
            p.y = r.yMin + r.height() * value_;
        t->transform().setLocalPosition(p);
    }
}

}  // namespace engine
