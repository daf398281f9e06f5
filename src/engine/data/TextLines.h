#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Splits text resources into lines.
class TextLines {
public:
    // Breaks at LF, CR and CRLF alike (files come from every platform). A leading UTF-8 byte order mark
    // is dropped. A line break ends the line before it, so a final break adds no empty line: "a\n" is
    // one line, "a\n\n" is "a" and "", and an empty text has no lines.
    static std::vector<std::string> Split(std::string_view text);
    // The text without a leading UTF-8 byte order mark.
    static std::string_view StripBom(std::string_view text);
};

}  // namespace engine
