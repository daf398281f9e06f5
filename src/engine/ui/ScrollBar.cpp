/*
 * Converts between a pointer place on the track, a value from 0 to 1 and the thumb widget's size
 * and position. A press records where the thumb was grabbed and then runs as a drag; the drag goes
 * through setValue, which redraws the thumb before calling the handlers. Drag and drawing must use
 * the same thumb and travel formula, or the thumb would drift from the pointer.
 */
#include "engine/ui/ScrollBar.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/ui/UiInput.h"
#include "engine/ui/UiReference.h"
#include "engine/ui/Widget.h"

namespace engine {

void ScrollBar::setValue(float value) {
    value = std::isfinite(value) ? std::clamp(value, 0.0f, 1.0f) : 0.0f;
    // Stops a handler that sets the same value again from recursing without end.
    if (value == value_) return;
    value_ = value;
    ApplyLook();
    Ref<ScrollBar> self(this);
    auto handlers = onChange;  // a handler may change the list or destroy the bar
    for (auto& handler : handlers) {
        if (!self) return;
        handler(*this);
    }
}

void ScrollBar::setBarSize(float size) {
    barSize_ = std::isfinite(size) ? std::clamp(size, 0.0f, 1.0f) : 0.0f;
    ApplyLook();
}

bool ScrollBar::Along(Vector2 screenPosition, float& along, float& length) const {
    Widget* track = GetComponent<Widget>();
    if (!track) return false;
    auto local = track->ScreenToLocal(screenPosition);
    if (!local) return false;
    UiRect r = track->localRect();
    if (direction == Direction::Horizontal) {
        along = local->x - r.xMin;
        length = r.width();
    } else {
        // Local y grows upwards, so the distance is taken down from the top edge.
        along = r.yMax - local->y;
        length = r.height();
    }
    return true;
}

void ScrollBar::OnUiPress(bool pressed) {
    if (!pressed) return;
    float along, length;
    if (!Along(UiInput::pointerPosition(), along, length)) return;
    float thumb = barSize_ * length;
    float centre = thumb * 0.5f + value_ * (length - thumb);
    // On a track of 200 with barSize 0.2 and value 0.5, the thumb is 40 long and centred on 100. A
    // press at 110 stores 10 and leaves the value alone; one at 150 misses the thumb, stores 0 and
    // gives 130 / 160 = 0.8125.
    grabOffset_ = std::fabs(along - centre) <= thumb * 0.5f ? along - centre : 0.0f;
    OnUiDrag(UiInput::pointerPosition());
}

void ScrollBar::OnUiDrag(Vector2 screenPosition) {
    float along, length;
    if (!Along(screenPosition, along, length)) return;
    float thumb = barSize_ * length;
    float travel = length - thumb;
    // A thumb that fills the track has nowhere to go, and the division below would be by zero.
    if (travel <= 0) return;
    setValue((along - grabOffset_ - thumb * 0.5f) / travel);
}

void ScrollBar::ApplyLook() {
    Widget* track = GetComponent<Widget>();
    Widget* thumbWidget = UiReference::Resolve(foreground, foregroundPath, *this);
    if (!track || !thumbWidget) return;
    UiRect r = track->localRect();
    bool horizontal = direction == Direction::Horizontal;
    float length = horizontal ? r.width() : r.height();
    float thumb = barSize_ * length;
    float centre = thumb * 0.5f + value_ * (length - thumb);
    Transform& t = thumbWidget->transform();
    Vector3 p = t.localPosition();
    // Placed so that the thumb's rectangle is centred there, whatever its pivot.
    if (horizontal) {
        thumbWidget->width = thumb;
        // With pivot 0 this subtracts half the thumb, giving its left edge; with pivot 0.5 it
        // subtracts nothing.
        p.x = r.xMin + centre - (0.5f - thumbWidget->pivot.x) * thumb;
    } else {
        thumbWidget->height = thumb;
        p.y = r.yMax - centre - (0.5f - thumbWidget->pivot.y) * thumb;
    }
    t.setLocalPosition(p);
}

}  // namespace engine
