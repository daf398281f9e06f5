/*
 * Maps each KeyCode to its name and back through one table indexed by the enumerator's value.
 * KeyName reads the table directly and KeyFromName searches it, so both directions agree as long
 * as the table keeps the enum's order.
 */
#include "engine/input/KeyCode.h"

#include <array>

namespace engine {
namespace {
// Must follow the enum entry for entry: None is 0, Escape 1, A 30. A name left out in the middle
// would shift all later ones.
constexpr std::array<std::string_view, size_t(KeyCode::Count)> kNames = {
    "None",      "Escape",     "Return",  "Space",   "Backspace", "Tab",       "LeftControl", "RightControl",
    "LeftShift", "RightShift", "LeftAlt", "UpArrow", "DownArrow", "LeftArrow", "RightArrow",  "Alpha0",
    "Alpha1",    "Alpha2",     "Alpha3",  "Alpha4",  "Alpha5",    "Alpha6",    "Alpha7",      "Alpha8",
    "Alpha9",    "Keypad0",    "Keypad1", "Keypad2", "Keypad3",   "Keypad4",   "A",           "B",
    "C",         "D",          "E",       "F",       "G",         "H",         "I",           "J",
    "K",         "L",          "M",       "N",       "O",         "P",         "Q",           "R",
    "S",         "T",          "U",       "V",       "W",         "X",         "Y",           "Z",
    "F1",        "F2",         "F3",      "F4",      "F5",        "F6",        "F7",          "F8",
    "F9",        "F10",        "F11",     "F12"};
}  // namespace

std::string_view KeyName(KeyCode key) {
    // A negative value becomes a huge size_t, so it too fails the range check.
    size_t i = size_t(key);
    return i < kNames.size() ? kNames[i] : "None";
}

// Exact and case-sensitive: "escape" gives nullopt, while "None" gives KeyCode::None.
std::optional<KeyCode> KeyFromName(std::string_view name) {
    for (size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == name) return KeyCode(i);
    return std::nullopt;
}

}  // namespace engine
