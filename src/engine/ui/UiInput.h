#pragma once
#include "engine/core/Handle.h"
#include "engine/math/Vector2.h"

namespace engine {

class Object;
class Widget;

// Routes the primary pointer (engine::Input's mouse button 0, and the first finger where the scene's
// UiCamera takes touches; without a UiCamera the pointer alone) to widgets once per frame: a press goes to
// the hit target under the pointer when it goes down; the release goes to that same target when it comes up,
// followed by a click when the pointer is still over it; hover and leave follow the pointer while no button
// is held; moves while pressed are drags. Each notification calls the UiInteractive hooks of the target's
// object, then sends the UiMessages notification by name to all of its components.
class UiInput {
public:
    static void Process();

    // The object being notified, for handlers that want the sender; none outside a notification.
    static Object* current() { return current_.get(); }
    static Widget* pressed();
    static Widget* hovered();
    static Vector2 pointerPosition() { return pointer_; }
    // Forgets the pointer and the pressed and hovered widgets (when the last UI root goes).
    static void Reset();

private:
    enum class Event { Press, Click, Hover, Drag };
    static void Notify(Ref<Widget> target, Event event, bool flag);
    static void SetHovered(Widget* widget);

    static inline Ref<Object> current_;
    static inline Ref<Widget> pressed_;
    static inline Ref<Widget> hovered_;
    static inline Vector2 pointer_;
    static inline bool hasPointer_ = false;
};

}  // namespace engine
