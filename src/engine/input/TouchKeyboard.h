#pragma once
#include <string>

namespace engine {

// The on-screen text keyboard: one at a time, process-wide. A screen opens it with the text to edit and
// reads back the text, done, cancelled and active each frame; whoever types (a platform keyboard, a
// test) writes those fields directly.
class TouchKeyboard {
public:
    std::string text;
    std::string placeholder;
    bool done = false;
    bool wasCanceled = false;
    bool active = true;
    // Tells this opening from any other: each Open gives a new number, so a screen can find out that its
    // keyboard was replaced by another screen's.
    unsigned serial = 0;

    // Opens the keyboard on `text`, replacing any keyboard still open.
    static TouchKeyboard* Open(const std::string& text, const std::string& placeholder);
    // The open keyboard, or null.
    static TouchKeyboard* Current();
    // The open keyboard when it is the one opened with `serial`, else null.
    static TouchKeyboard* Opened(unsigned serial);
    // Forgets the open keyboard.
    static void Close();
    // Where no platform keyboard types, the typed keys do: letters (upper case with shift), digits and
    // blanks are added, Backspace removes the last character and Return ends the entry.
    void TakeTypedKeys();
    // Whether the entry on `keyboard` has ended (done, cancelled or no longer active).
    static bool Ended(const TouchKeyboard& keyboard) {
        return keyboard.done || keyboard.wasCanceled || !keyboard.active;
    }
};

}  // namespace engine
