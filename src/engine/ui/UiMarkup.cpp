/*
 * Splits label text with inline tags into runs of one style each. Parse scans once from left to
 * right and keeps a Style with the open colours and the italic and bold depths; ApplyTag edits a
 * copy of it, which replaces the current style only if the tag was recognised. ParseColor and
 * ParseHex turn tag values into colours. Strip runs the same Parse and joins the texts of the
 * runs, so both agree on what counts as a tag.
 */
#include "engine/ui/UiMarkup.h"

#include <array>
#include <utility>

namespace engine {
namespace {

// Gives -1 for any other character, which ParseHex uses to reject the digits.
int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The usual web colour names, as rich-text tags use them.
constexpr std::array<std::pair<std::string_view, uint32_t>, 22> kNamedColors{{
    {"aqua", 0x00ffff},    {"black", 0x000000},    {"blue", 0x0000ff},      {"brown", 0xa52a2a},
    {"cyan", 0x00ffff},    {"darkblue", 0x0000a0}, {"fuchsia", 0xff00ff},   {"green", 0x008000},
    {"grey", 0x808080},    {"gray", 0x808080},     {"lightblue", 0xadd8e6}, {"lime", 0x00ff00},
    {"magenta", 0xff00ff}, {"maroon", 0x800000},   {"navy", 0x000080},      {"olive", 0x808000},
    {"orange", 0xffa500},  {"purple", 0x800080},   {"red", 0xff0000},       {"silver", 0xc0c0c0},
    {"teal", 0x008080},    {"white", 0xffffff},
}};

// Folds only `a`, so `b` must already be lower case, as the names in kNamedColors are.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i] >= 'A' && a[i] <= 'Z' ? char(a[i] - 'A' + 'a') : a[i];
        if (x != b[i]) return false;
    }
    return true;
}

// Colours form a stack so that a closing tag brings back the enclosing one. Italic and bold are
// depths: in "<b>a<b>b</b>c</b>" the c is still bold.
struct Style {
    std::vector<Color> colors;
    int italic = 0;
    int bold = 0;
};

// What a tag does to the style; false when the text is no tag at all.
bool ApplyTag(std::string_view tag, bool bracket, Style& style) {
    // Returns true even on an empty stack: a stray closer still counts as a tag and so vanishes
    // from the text.
    auto pop = [&] {
        if (!style.colors.empty()) style.colors.pop_back();
        return true;
    };
    auto closeStyle = [](int& depth) {
        if (depth > 0) --depth;
        return true;
    };
    // Tested before the kinds of bracket part ways, so "[b]" and "<b>" work alike.
    if (tag == "i") return ++style.italic, true;
    if (tag == "/i") return closeStyle(style.italic);
    if (tag == "b") return ++style.bold, true;
    if (tag == "/b") return closeStyle(style.bold);
    Color c;
    if (bracket) {
        if (tag == "-") return pop();
        // Between square brackets only bare digits are left: "[ff0000]" pushes red, while "[1]"
        // fails and stays text.
        if (!UiMarkup::ParseHex(tag, c)) return false;
        style.colors.push_back(c);
        return true;
    }
    if (tag == "/color") return pop();
    constexpr std::string_view prefix = "color=";
    if (tag.substr(0, prefix.size()) != prefix) return false;
    std::string_view value = tag.substr(prefix.size());
    // Only a matching pair of quotes is removed. The size test keeps a single quote character from
    // counting as both ends.
    if (value.size() >= 2 && (value.front() == '\'' || value.front() == '"') && value.back() == value.front())
        value = value.substr(1, value.size() - 2);
    if (!UiMarkup::ParseColor(value, c)) return false;
    style.colors.push_back(c);
    return true;
}

}  // namespace

bool UiMarkup::ParseHex(std::string_view digits, Color& out) {
    if (digits.size() != 6 && digits.size() != 8) return false;
    // Alpha starts at 255, so six digits give an opaque colour: "ff8000" becomes 255, 128, 0, 255.
    std::array<int, 4> channel{0, 0, 0, 255};
    for (size_t i = 0; i < digits.size(); i += 2) {
        int hi = HexValue(digits[i]), lo = HexValue(digits[i + 1]);
        if (hi < 0 || lo < 0) return false;
        channel[i / 2] = hi * 16 + lo;
    }
    // Written only after every digit has passed, so `out` is unchanged on failure.
    out =
        Color32(uint8_t(channel[0]), uint8_t(channel[1]), uint8_t(channel[2]), uint8_t(channel[3])).ToColor();
    return true;
}

bool UiMarkup::ParseColor(std::string_view text, Color& out) {
    if (!text.empty() && text.front() == '#') return ParseHex(text.substr(1), out);
    for (auto& [name, rgb] : kNamedColors)
        if (EqualsIgnoreCase(text, name)) {
            // The table holds 0xRRGGBB and the narrowing casts keep one byte each: 0xffa500 gives
            // 255, 165, 0.
            out = Color32(uint8_t(rgb >> 16), uint8_t(rgb >> 8), uint8_t(rgb), 255).ToColor();
            return true;
        }
    return false;
}

// `literalStart` marks the first character not yet written to a run. `text` must not view a string
// inside `out`, because `out` is cleared first.
void UiMarkup::Parse(std::string_view text, std::vector<UiTextRun>& out) {
    out.clear();
    Style style;
    auto styleOf = [&] {
        UiTextRun r;
        r.hasColor = !style.colors.empty();
        if (r.hasColor) r.color = style.colors.back();
        r.italic = style.italic > 0;
        r.bold = style.bold > 0;
        return r;
    };
    auto sameStyle = [](const UiTextRun& a, const UiTextRun& b) {
        return a.hasColor == b.hasColor && (!a.hasColor || a.color == b.color) && a.italic == b.italic &&
               a.bold == b.bold;
    };
    auto append = [&](std::string_view chunk) {
        UiTextRun s = styleOf();
        // Tags that cancel out leave no seam: "a<b></b>c" becomes the single run "ac".
        if (!out.empty() && sameStyle(out.back(), s)) {
            out.back().text.append(chunk);
            return;
        }
        s.text = std::string(chunk);
        out.push_back(std::move(s));
    };
    size_t i = 0, literalStart = 0;
    while (i < text.size()) {
        char open = text[i];
        if (open == '[' || open == '<') {
            char close = open == '[' ? ']' : '>';
            size_t end = text.find(close, i + 1);
            // Tags are short; a far-away closer belongs to ordinary text.
            if (end != std::string_view::npos && end - i <= 32) {
                // The text before the tag still has to be written in the old style, so the tag
                // works on a copy until that is done.
                Style next = style;
                if (ApplyTag(text.substr(i + 1, end - i - 1), open == '[', next)) {
                    if (i > literalStart) append(text.substr(literalStart, i - literalStart));
                    style = std::move(next);
                    i = literalStart = end + 1;
                    continue;
                }
            }
        }
        // Steps over the opening bracket only, so a tag right behind it is still found: "[<b>x"
        // gives a plain "[" and a bold "x".
        ++i;
    }
    if (text.size() > literalStart) append(text.substr(literalStart));
}

std::string UiMarkup::Strip(std::string_view text) {
    std::vector<UiTextRun> runs;
    Parse(text, runs);
    std::string plain;
    for (auto& r : runs) plain += r.text;
    return plain;
}

}  // namespace engine
