#pragma once
#include "engine/core/Component.h"
#include "engine/math/Vector2.h"

namespace engine {

// Base of the components that react to the pointer on a widget's object (buttons, check boxes, sliders,
// scroll bars, hover scaling). The object's widget gives the touch area; while such a component is
// enabled and accepts input, the widget is a hit target. UiInput calls these hooks, besides sending the
// "OnPress", "OnClick" and "OnHover" messages to every component of the object.
class UiInteractive : public Component {
public:
    virtual bool acceptsInput() const { return true; }
    // Pointer went down (true) or up (false) after going down on this object.
    virtual void OnUiPress(bool /*pressed*/) {}
    // Pointer went down and up on this object.
    virtual void OnUiClick() {}
    // Pointer came over (true) or left (false) this object.
    virtual void OnUiHover(bool /*over*/) {}
    // Pointer moved while pressed on this object; screen pixels.
    virtual void OnUiDrag(Vector2 /*screenPosition*/) {}
};

}  // namespace engine
