/*
 * Cuts packed text at a separator and strips forbidden characters from text.
 */
#include "campaign/PackedText.h"

std::vector<std::string> PackedText::Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    size_t start = 0;
    while (true) {
        size_t end = text.find(separator, start);
        if (end == std::string_view::npos) {
            // What follows the last separator is added even when empty, so empty text gives one
            // empty piece, never an empty list.
            pieces.emplace_back(text.substr(start));
            return pieces;
        }
        pieces.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
}

std::string PackedText::Without(std::string_view text, std::string_view forbidden) {
    std::string out;
    out.reserve(text.size());
    for (char c : text)
        if (forbidden.find(c) == std::string_view::npos) out += c;
    return out;
}
