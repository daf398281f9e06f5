/*
 * Turns pointer moves in pixels into a limited shift of the object's local position. Awake records
 * the start, and both limits and offsets are measured from it, so it must run before a drag or a
 * reset. DragBy measures the contents afresh through ContentsAtStart, so children added or hidden
 * between drags change the limits. The offset itself is not stored: scrolled() derives it from the
 * transform.
 */
#include "engine/ui/DraggablePanel.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/ui/UiRoot.h"
#include "engine/ui/Widget.h"

namespace engine {

void DraggablePanel::Awake() {
    start_ = transform().localPosition();
}

bool DraggablePanel::ContentsAtStart(UiRect& contents) const {
    const Vector3 scale = transform().localScale();
    bool any = false;
    for (size_t i = 0; i < gameObject()->childCount(); ++i) {
        const Object* child = gameObject()->GetChild(i);
        if (!child->activeSelf()) continue;
        const Widget* w = child->GetComponent<Widget>();
        if (!w) continue;
        const UiRect r = w->localRect();
        const Vector3 at = child->transform().localPosition();
        const Vector3 s = child->transform().localScale();
        // Applies the child's scale and position, then the panel's: with start_.y 0, panel scale
        // 1, at.y -50, s.y 2 and r.yMin -20, the lower edge is -90. Using start_ keeps the result
        // independent of the current scroll.
        const UiRect placed(
            start_.x + scale.x * (at.x + s.x * r.xMin), start_.y + scale.y * (at.y + s.y * r.yMin),
            start_.x + scale.x * (at.x + s.x * r.xMax), start_.y + scale.y * (at.y + s.y * r.yMax));
        if (!any) {
            contents = placed;
            any = true;
        } else {
            contents = {std::min(contents.xMin, placed.xMin), std::min(contents.yMin, placed.yMin),
                        std::max(contents.xMax, placed.xMax), std::max(contents.yMax, placed.yMax)};
        }
    }
    return any;
}

void DraggablePanel::DragBy(Vector2 screenDelta) {
    const UiRoot* root = gameObject()->GetComponentInParent<UiRoot>();
    UiRect contents;
    if (!root || !ContentsAtStart(contents)) return;
    // Pixels to the parent's units.
    const Object* parent = gameObject()->parent();
    const Vector3 parentScale = parent ? parent->transform().lossyScale() : Vector3{1, 1, 1};
    const float perUnit = root->pixelsPerUnit();
    if (perUnit <= 0 || parentScale.x == 0 || parentScale.y == 0) return;
    Vector2 d{screenDelta.x / perUnit / parentScale.x, screenDelta.y / perUnit / parentScale.y};
    if (movement == Movement::Vertical) d.x = 0;
    if (movement == Movement::Horizontal) d.y = 0;
    // Contents longer than the window may move until their far end reaches it, never past their near end.
    const float xLow = std::min(0.0f, view.xMax - contents.xMax),
                xHigh = std::max(0.0f, view.xMin - contents.xMin);
    // With a view from -100 to 100 and contents from -300 to 100, yLow is 0 and yHigh is 200,
    // enough to bring the lower edge up to -100.
    const float yLow = std::min(0.0f, view.yMax - contents.yMax),
                yHigh = std::max(0.0f, view.yMin - contents.yMin);
    const Vector2 now = scrolled();
    Vector3 p = transform().localPosition();
    p.x = start_.x + std::clamp(now.x + d.x, std::min(xLow, xHigh), std::max(xLow, xHigh));
    p.y = start_.y + std::clamp(now.y + d.y, std::min(yLow, yHigh), std::max(yLow, yHigh));
    // std::clamp passes a NaN through, so a bad delta must be stopped here or the position would
    // be lost.
    if (std::isfinite(p.x) && std::isfinite(p.y)) transform().setLocalPosition(p);
}

void DraggablePanel::ResetPosition() {
    transform().setLocalPosition(start_);
}

Vector2 DraggablePanel::scrolled() const {
    const Vector3 p = transform().localPosition();
    return {p.x - start_.x, p.y - start_.y};
}

}  // namespace engine
