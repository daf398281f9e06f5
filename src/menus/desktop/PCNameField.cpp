/*
 * Lets the player edit a name through the on-screen keyboard. A click opens it and stores its
 * serial, Update copies the typed text into the label while that serial is set, and
 * FinishKeyboardInput cleans the text, stores it and delivers it. A serial of 0 means no entry is
 * running.
 */
#include "menus/desktop/PCNameField.h"

#include <algorithm>

#include "engine/input/TouchKeyboard.h"
#include "engine/time/Time.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiMessages.h"

void PCNameField::Register() {
    engine::UiMessages::RegisterClick<PCNameField>(&PCNameField::OnClick);
}

void PCNameField::Start() {
    if (nameLabel) name() = nameLabel->text;
}

void PCNameField::setName(const std::string& newName) {
    if (nameLabel) nameLabel->text = newName;
    oldName = newName;
    name() = newName;
}

void PCNameField::OnClick() {
    if (!nameLabel || typing() || !TakesClick()) return;
    // Kept so that a cancelled entry can put the label back.
    beforeEntry_ = nameLabel->text;
    serial_ = engine::TouchKeyboard::Open(nameLabel->text, "")->serial;
    Clicked();
    StartedTyping();
}

void PCNameField::Update() {
    if (!serial_) return;
    engine::TouchKeyboard* keyboard = engine::TouchKeyboard::Opened(serial_);
    // Another field's keyboard replaced this one: the entry ends as typed.
    if (!keyboard) {
        FinishKeyboardInput();
        return;
    }
    keyboard->TakeTypedKeys();
    if (nameLabel) nameLabel->text = keyboard->text;
    if (!engine::TouchKeyboard::Ended(*keyboard)) return;
    // The restored text still goes through the normal finish, so a cancel also delivers a name.
    if (keyboard->wasCanceled && nameLabel) nameLabel->text = beforeEntry_;
    engine::TouchKeyboard::Close();
    FinishKeyboardInput();
}

void PCNameField::FinishKeyboardInput() {
    // Ended here, the keyboard of this entry goes too (a page ends one field when the other starts).
    if (serial_ && engine::TouchKeyboard::Opened(serial_)) engine::TouchKeyboard::Close();
    // Stops Update from handling this entry again.
    serial_ = 0;
    std::string text = nameLabel ? nameLabel->text : name();
    // "A|B" becomes "AB"; a text of bars alone ends up empty and falls back to oldName.
    text.erase(std::remove(text.begin(), text.end(), '|'), text.end());
    if (text.empty()) text = oldName;
    if (nameLabel) nameLabel->text = text;
    name() = text;
    activated = false;
    finishedTime = engine::Time::time();
    Deliver(text);
}
