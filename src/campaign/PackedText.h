#pragma once
#include <string>
#include <string_view>
#include <vector>

// Helpers for the packed campaign texts, whose collections are joined by the backquote, whose custom-gun
// fields are joined by "," and "+", and whose generic record form is joined by "|".
class PackedText {
public:
    static constexpr char kEntrySeparator = '`';

    // Every piece between separators, empty ones included ("a||" gives "a", "", "").
    static std::vector<std::string> Split(std::string_view text, char separator);
    // The text without any of the characters in `forbidden`, so it cannot break the packed form.
    static std::string Without(std::string_view text, std::string_view forbidden);
};
