#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/ui/UiInteractive.h"

namespace engine {

class Object;
class Widget;

// A slider over its object's widget: pressing or dragging sets the value (0 at the left or bottom, 1 at
// the right or top) from the pointer's place along the widget. With `numberOfSteps` of 2 or more the
// value snaps to that many evenly spaced values. The `foreground` widget is resized to the value's share
// of the slider's length and the `thumb` object (a child of the slider's object) is moved to it.
// `onChange` hears every change.
class Slider : public UiInteractive {
public:
    enum class Direction { Horizontal, Vertical };

    Direction direction = Direction::Horizontal;
    int numberOfSteps = 0;
    Ref<Widget> foreground;
    Ref<Object> thumb;
    std::string foregroundPath, thumbPath;  // used when the Ref is none (UiReference)
    std::vector<std::function<void(Slider& sender)>> onChange;

    float value() const { return value_; }
    // Clamped to [0, 1] and snapped to the steps; notifies only when the value changes.
    void setValue(float value);

    // The value comes after the steps it snaps to.
    template <class S, class V>
    static void VisitFields(S& s, V& visit) {
        visit("direction", s.direction, EnumNames<Direction, 2>{{"Horizontal", "Vertical"}});
        visit("numberOfSteps", s.numberOfSteps);
        visit("foregroundPath", s.foregroundPath);
        visit("thumbPath", s.thumbPath);
        visit("value", s, Property<&Slider::value, &Slider::setValue>{});
    }

    void OnUiPress(bool pressed) override;
    void OnUiDrag(Vector2 screenPosition) override;

protected:
    void Start() override { ApplyLook(); }

private:
    void SetFromPointer(Vector2 screenPosition);
    void ApplyLook();
    float value_ = 1;
};

}  // namespace engine
