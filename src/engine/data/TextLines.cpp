/*
 * Cuts text into lines in one pass and strips a leading byte order mark.
 */
#include "engine/data/TextLines.h"

namespace engine {

// The result views the caller's buffer, which must outlive it. Texts shorter than the mark pass
// through unchanged.
std::string_view TextLines::StripBom(std::string_view text) {
    constexpr std::string_view kBom = "\xEF\xBB\xBF";
    if (text.substr(0, kBom.size()) == kBom) text.remove_prefix(kBom.size());
    return text;
}

std::vector<std::string> TextLines::Split(std::string_view text) {
    text = StripBom(text);
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const char ch = text[i];
        if (ch != '\n' && ch != '\r') continue;
        lines.emplace_back(text.substr(start, i - start));
        // Skips the LF of a CRLF pair so it adds no empty line: in "a\r\nb" the next line starts
        // at index 3.
        if (ch == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        start = i + 1;
    }
    if (start < text.size()) lines.emplace_back(text.substr(start));
    return lines;
}

}  // namespace engine
