/*
 * Turns the toolkit's press and click into messages. The handlers end in one send, which passes
 * the button's object name as the argument, so a single receiver can tell its buttons apart;
 * without a target nothing is sent.
 */
#include "menus/legacy/Hud_GenericButton.h"

#include "engine/core/CloneMap.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiMessages.h"

void Hud_GenericButton::Register() {
    engine::ComponentRegistry::Register<Hud_GenericButton>("Hud_GenericButton");
    engine::UiMessages::RegisterClick<Hud_GenericButton>(&Hud_GenericButton::ButtonPressed);
    engine::UiMessages::RegisterPress<Hud_GenericButton>(&Hud_GenericButton::OnPress);
}

void Hud_GenericButton::OnCloned(const engine::CloneMap& map) {
    map.Remap(sendMessageTo);
    map.Remap(label);
}

void Hud_GenericButton::OnPress(bool down) {
    if (down)
        ButtonDown();
    else
        ButtonUp();
}

void Hud_GenericButton::Send(const char* operation) {
    // The name is read at the moment of sending, so renaming the object changes what the receiver
    // is told.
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
