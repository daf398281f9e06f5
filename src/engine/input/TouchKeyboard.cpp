#include "engine/input/TouchKeyboard.h"

#include <memory>

#include "engine/core/ResetRegistry.h"

namespace engine {
namespace {
std::unique_ptr<TouchKeyboard>& Slot() {
    static std::unique_ptr<TouchKeyboard> keyboard;
    return keyboard;
}
const ResetRegistration kReset{"TouchKeyboard", ResetScope::Process, [] { Slot().reset(); }};
}  // namespace

TouchKeyboard* TouchKeyboard::Open(const std::string& text, const std::string& placeholder) {
    Slot() = std::make_unique<TouchKeyboard>();
    Slot()->text = text;
    Slot()->placeholder = placeholder;
    return Slot().get();
}

TouchKeyboard* TouchKeyboard::Current() {
    return Slot().get();
}

void TouchKeyboard::Close() {
    Slot().reset();
}

}  // namespace engine
