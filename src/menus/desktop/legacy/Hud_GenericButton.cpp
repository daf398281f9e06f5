/*
 * Hooks the engine button on the same object and forwards its three events as named messages. The
 * target is looked up at each send, so sendMessageTo can be changed after Start().
 */
#include "menus/desktop/legacy/Hud_GenericButton.h"

#include "engine/ui/Button.h"

void Hud_GenericButton::Start() {
    engine::Button* button = gameObject()->GetComponent<engine::Button>();
    // hooked_ keeps a repeated Start() from adding the handlers twice, which would send every
    // message twice.
    if (!button || hooked_) return;
    hooked_ = true;
    // The handlers hold a checked reference: the button may outlive this component.
    engine::Ref<Hud_GenericButton> self = this;
    button->onClick.push_back([self](engine::Button&) {
        if (self) self->ButtonPressed();
    });
    button->onPress.push_back([self](engine::Button&) {
        if (self) self->ButtonDown();
    });
    button->onRelease.push_back([self](engine::Button&) {
        if (self) self->ButtonUp();
    });
}

void Hud_GenericButton::Send(const char* operation) {
    if (engine::Object* target = sendMessageTo.get()) target->SendMessage(operation, gameObject()->name());
}

void Hud_GenericButton::ButtonPressed() {
    Send("ButtonPressed");
}
void Hud_GenericButton::ButtonDown() {
    Send("ButtonDown");
}
void Hud_GenericButton::ButtonUp() {
    Send("ButtonUp");
}
