#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

// A stretch of text in one style. `hasColor` false means the label's own colour.
struct UiTextRun {
    std::string text;
    Color color = Color::white();
    bool hasColor = false;
    bool italic = false;
    bool bold = false;
    bool operator==(const UiTextRun&) const = default;
};

// Inline text markup of labels. Colours nest on one stack:
//   "[RRGGBB]" or "[RRGGBBAA]" ... "[-]"                 the toolkit's own tags (hexadecimal)
//   "<color=#rrggbb>", "<color=#rrggbbaa>", "<color='grey'>", "<color='#rrggbbaa'>" ... "</color>"
// and styles "<i>" "</i>", "<b>" "</b>", "[i]" "[/i]", "[b]" "[/b]". A closing tag with nothing open is
// dropped; anything that is not a well-formed tag stays as text.
class UiMarkup {
public:
    // Splits marked-up text into runs (`out` is replaced); adjacent runs of one style are merged.
    static void Parse(std::string_view text, std::vector<UiTextRun>& out);
    // The text without its tags.
    static std::string Strip(std::string_view text);
    // "#rrggbb", "#rrggbbaa" or a colour name ("grey", "red", "orange", ...); false if neither.
    static bool ParseColor(std::string_view text, Color& out);
    // Exactly 6 or 8 hexadecimal digits.
    static bool ParseHex(std::string_view digits, Color& out);
};

}  // namespace engine
