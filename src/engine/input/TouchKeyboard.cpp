/*
 * Holds the one open text entry in a static slot, which Open fills, Current and Opened look up,
 * and Close or a process reset empties. Opening again destroys the previous object, so a screen
 * that outlives a frame should keep the serial and ask Opened rather than keep the pointer.
 */
#include "engine/input/TouchKeyboard.h"

#include <memory>

#include "engine/core/ResetRegistry.h"
#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"

namespace engine {
namespace {
std::unique_ptr<TouchKeyboard>& Slot() {
    static std::unique_ptr<TouchKeyboard> keyboard;
    return keyboard;
}
unsigned lastSerial = 0;
const ResetRegistration kReset{"TouchKeyboard", ResetScope::Process, [] {
                                   Slot().reset();
                                   lastSerial = 0;
                               }};
}  // namespace

TouchKeyboard* TouchKeyboard::Open(const std::string& text, const std::string& placeholder) {
    Slot() = std::make_unique<TouchKeyboard>();
    Slot()->text = text;
    Slot()->placeholder = placeholder;
    // Incremented before use, so the first opening gets 1 and 0 can mean no keyboard in Opened.
    Slot()->serial = ++lastSerial;
    return Slot().get();
}

TouchKeyboard* TouchKeyboard::Current() {
    return Slot().get();
}

TouchKeyboard* TouchKeyboard::Opened(unsigned serial) {
    TouchKeyboard* open = Slot().get();
    return open && serial != 0 && open->serial == serial ? open : nullptr;
}

void TouchKeyboard::TakeTypedKeys() {
    bool shift = Input::GetKey(KeyCode::LeftShift) || Input::GetKey(KeyCode::RightShift);
    // Relies on A to Z, and below Alpha0 to Alpha9, being consecutive enumerators: C with shift
    // gives 'A' + 2, 'C'.
    for (int k = int(KeyCode::A); k <= int(KeyCode::Z); ++k)
        if (Input::GetKeyDown(KeyCode(k))) text += char((shift ? 'A' : 'a') + (k - int(KeyCode::A)));
    for (int k = int(KeyCode::Alpha0); k <= int(KeyCode::Alpha9); ++k)
        if (Input::GetKeyDown(KeyCode(k))) text += char('0' + (k - int(KeyCode::Alpha0)));
    if (Input::GetKeyDown(KeyCode::Space)) text += ' ';
    if (Input::GetKeyDown(KeyCode::Backspace) && !text.empty()) text.pop_back();
    if (Input::GetKeyDown(KeyCode::Return)) done = true;
}

void TouchKeyboard::Close() {
    Slot().reset();
}

}  // namespace engine
