/*
 * Steps through UTF-8 text one character at a time, taking each length from the lead byte and
 * checking the bytes after it.
 */
#include "combat/Utf8.h"

namespace {

// The byte length of the character starting at `text[at]`.
size_t CharacterSize(std::string_view text, size_t at) {
    unsigned char lead = static_cast<unsigned char>(text[at]);
    size_t size = lead < 0x80           ? 1
                  : (lead >> 5) == 0x6  ? 2
                  : (lead >> 4) == 0xE  ? 3
                  : (lead >> 3) == 0x1E ? 4
                                        : 1;
    // A character cut off by the end of the text counts its lead byte alone, so a step never
    // passes the end.
    if (at + size > text.size()) return 1;
    for (size_t i = 1; i < size; ++i)
        if ((static_cast<unsigned char>(text[at + i]) & 0xC0) != 0x80) return 1;
    return size;
}

}  // namespace

size_t Utf8::Length(std::string_view text) {
    size_t count = 0;
    for (size_t at = 0; at < text.size(); at += CharacterSize(text, at)) ++count;
    return count;
}

// The result is a view into the caller's bytes: for "éa" and count 1, at stops at 2 and both bytes
// of é are kept.
std::string_view Utf8::Prefix(std::string_view text, size_t count) {
    size_t at = 0;
    for (size_t taken = 0; taken < count && at < text.size(); ++taken) at += CharacterSize(text, at);
    return text.substr(0, at);
}
