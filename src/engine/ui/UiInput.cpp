/*
 * Turns the mouse or touch state of a frame into press, release, click, drag and hover
 * notifications for widgets. Process compares the pointer with the position stored last time,
 * updates pressed_ and hovered_, and sends everything through Notify, which calls the component
 * hooks before the named message. Handlers may destroy widgets, so targets are kept as Ref and
 * tested for null.
 */
#include "engine/ui/UiInput.h"

#include <vector>

#include "engine/core/Object.h"
#include "engine/input/Input.h"
#include "engine/ui/UiCamera.h"
#include "engine/ui/UiInteractive.h"
#include "engine/ui/UiMessages.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/Widget.h"

namespace engine {

Widget* UiInput::pressed() {
    return pressed_.get();
}
Widget* UiInput::hovered() {
    return hovered_.get();
}

// Sends no release or leave notification. With hasPointer_ cleared, the next Process counts the
// pointer as moved, so hover is found again even at an unchanged position.
void UiInput::Reset() {
    pressed_.reset();
    hovered_.reset();
    hasPointer_ = false;
}

void UiInput::Notify(Ref<Widget> widget, Event event, bool flag) {
    Widget* target = widget.get();
    // A widget hidden meanwhile (by its own press handler, say) hears nothing more.
    if (!target || !target->gameObject()->activeInHierarchy()) return;
    Ref<Object> object(target->gameObject());
    Ref<Object> previous = current_;
    current_ = object;
    // Handlers may add, remove or destroy components; walk handles taken beforehand.
    static std::vector<Ref<UiInteractive>> receivers;
    // Nested calls use receivers as a stack: above 3 outer entries a nested call starts at 3 and
    // cuts back to 3 at its end. The loop goes by index because growth can move the entries.
    size_t first = receivers.size();  // a handler's own notifications nest above ours
    for (auto& c : object->components())
        if (auto* i = dynamic_cast<UiInteractive*>(c.get())) receivers.emplace_back(i);
    for (size_t k = first; k < receivers.size(); ++k) {
        UiInteractive* i = receivers[k].get();
        // Tested for each receiver in turn, since an earlier hook may have destroyed or disabled
        // it.
        if (!i || !i->isActiveAndEnabled() || !i->acceptsInput()) continue;
        switch (event) {
            case Event::Press:
                i->OnUiPress(flag);
                break;
            case Event::Click:
                i->OnUiClick();
                break;
            case Event::Hover:
                i->OnUiHover(flag);
                break;
            case Event::Drag:
                i->OnUiDrag(pointer_);
                break;
        }
    }
    receivers.resize(first);
    // The hooks may have destroyed the object, in which case no message is sent.
    if (Object* o = object.get()) {
        switch (event) {
            case Event::Press:
                o->SendMessage(UiMessages::kPress, UiMessages::FlagText(flag));
                break;
            case Event::Click:
                o->SendMessage(UiMessages::kClick);
                break;
            case Event::Hover:
                o->SendMessage(UiMessages::kHover, UiMessages::FlagText(flag));
                break;
            case Event::Drag:
                break;
        }
    }
    current_ = previous;
}

void UiInput::SetHovered(Widget* widget) {
    Ref<Widget> old = hovered_;
    if (old.get() == widget) return;
    Ref<Widget> next(widget);
    // Stored before notifying, so hovered() already gives the new widget inside the leave handler.
    hovered_ = next;
    Notify(old, Event::Hover, false);
    Notify(next, Event::Hover, true);
}

void UiInput::Process() {
    const UiCamera* camera = UiCamera::current();
    const bool mouse = !camera || camera->useMouse;
    const bool touch = camera && camera->useTouch;
    Vector3 mousePosition = Input::mousePosition();
    Vector2 position{mousePosition.x, mousePosition.y};
    bool down = mouse && Input::GetMouseButtonDown(0);
    bool up = mouse && Input::GetMouseButtonUp(0);
    bool held = mouse && Input::GetMouseButton(0);
    // The first finger drives the pointer too; taken as a touch, it presses only where the pointer did not.
    if (touch && Input::touchCount() > 0 && !down && !up && !held) {
        const Touch first = Input::GetTouch(0);
        position = first.position;
        down = first.phase == Touch::Phase::Began;
        up = first.phase == Touch::Phase::Ended || first.phase == Touch::Phase::Canceled;
        held = !down && !up;
    }
    bool moved = !hasPointer_ || !(position == pointer_);
    // Set before the notifications below, because a drag hands pointer_ to the hooks.
    pointer_ = position;
    hasPointer_ = true;

    if (down) {
        Widget* hit = UiSystem::WidgetAt(position);
        SetHovered(hit);
        pressed_ = hit;
        Notify(pressed_, Event::Press, true);
    } else if (held) {
        // Hover stays frozen while the button is held, and drags go to the pressed widget even
        // after the pointer has left it.
        if (moved) Notify(pressed_, Event::Drag, false);
    } else if (moved && !up) {
        SetHovered(UiSystem::WidgetAt(position));
    }
    // Separate from the chain above, so down and up within one frame still give press, release and
    // click in a single call.
    if (up) {
        Ref<Widget> was = pressed_;
        // Cleared first, so pressed() is already null inside the release handler.
        pressed_.reset();
        if (was) {
            Notify(was, Event::Press, false);
            // The release handler may have moved, hidden or destroyed it: test again.
            if (was && UiSystem::WidgetAt(position) == was.get()) Notify(was, Event::Click, false);
        }
        SetHovered(UiSystem::WidgetAt(position));
    }
}

}  // namespace engine
