#pragma once
#include <cstddef>
#include <string_view>

// Character-wise views of UTF-8 text, for names: an initial or a short form must never cut a character
// in half. An invalid byte counts as one character.
class Utf8 {
public:
    Utf8() = delete;

    // The number of characters.
    static size_t Length(std::string_view text);
    // The first `count` characters (all of the text when it is shorter).
    static std::string_view Prefix(std::string_view text, size_t count);
};
