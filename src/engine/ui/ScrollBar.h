#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/ui/UiInteractive.h"

namespace engine {

class Widget;

// A scroll bar over its object's widget (the track) with a thumb `foreground` widget on a child object.
// The value runs from 0 (left, or top for a vertical bar, as lists scroll) to 1; `barSize` is the thumb's
// share of the track. Pressing on the thumb and dragging moves it with the pointer; pressing elsewhere
// on the track centres the thumb on the pointer first. `onChange` hears every change of the value.
class ScrollBar : public UiInteractive {
public:
    enum class Direction { Horizontal, Vertical };

    Direction direction = Direction::Vertical;
    Ref<Widget> foreground;
    std::string foregroundPath;  // used when the Ref is none (UiReference)
    std::vector<std::function<void(ScrollBar& sender)>> onChange;

    float value() const { return value_; }
    void setValue(float value);  // clamped to [0, 1]; notifies only on a change
    float barSize() const { return barSize_; }
    void setBarSize(float size);  // clamped to [0, 1]

    template <class S, class V>
    static void VisitFields(S& s, V& visit) {
        visit("direction", s.direction, EnumNames<Direction, 2>{{"Horizontal", "Vertical"}});
        visit("foregroundPath", s.foregroundPath);
        visit("value", s, Property<&ScrollBar::value, &ScrollBar::setValue>{});
        visit("barSize", s, Property<&ScrollBar::barSize, &ScrollBar::setBarSize>{});
    }

    void OnUiPress(bool pressed) override;
    void OnUiDrag(Vector2 screenPosition) override;

protected:
    void Start() override { ApplyLook(); }

private:
    // Distance along the track from its start (left or top) to a screen point; false off the canvas.
    bool Along(Vector2 screenPosition, float& along, float& length) const;
    void ApplyLook();
    float value_ = 0;
    float barSize_ = 0.2f;
    float grabOffset_ = 0;
};

}  // namespace engine
