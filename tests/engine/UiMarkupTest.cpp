/*
 * Checks how markup text is split into styled runs, how tags are stripped and how colours are
 * read. The helpers build the expected runs, and the table compares them with the parser's output
 * in order and number.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/UiMarkup.h"

using namespace engine;

namespace {

// Cuts 0xRRGGBB into bytes: 0xd4641d gives d4, 64 and 1d, as each cast keeps the low eight bits.
// Alpha is passed apart and is opaque by default.
Color Hex(uint32_t rgb, uint8_t a = 255) {
    return Color32(uint8_t(rgb >> 16), uint8_t(rgb >> 8), uint8_t(rgb), a).ToColor();
}

UiTextRun Plain(std::string text) {
    return UiTextRun{std::move(text)};
}
UiTextRun Colored(std::string text, Color c) {
    UiTextRun r{std::move(text)};
    r.color = c;
    // Set beside the colour so that a run coloured by a tag differs from a plain one, even where
    // the tag's colour is white.
    r.hasColor = true;
    return r;
}
// Takes and returns the run by value, so styles can be nested, as in Italic(Colored(...)).
UiTextRun Italic(UiTextRun r) {
    r.italic = true;
    return r;
}
UiTextRun Bold(UiTextRun r) {
    r.bold = true;
    return r;
}

struct MarkupCase {
    const char* text;
    std::vector<UiTextRun> runs;
};

TEST(UiMarkupTest, ParsesTheToolkitAndRichTextTags) {
    // Colours nest: in the fifth case "c" is white again after the red closes, and "d" has no
    // colour once the white closes too. A tag left open styles the text to its end, and tags with
    // no text between them give no run.
    const std::vector<MarkupCase> cases = {
        {"plain", {Plain("plain")}},
        {"", {}},
        {"[ff0000]red[-] rest", {Colored("red", Hex(0xff0000)), Plain(" rest")}},
        {"[00ff0080]half", {Colored("half", Hex(0x00ff00, 0x80))}},
        {"[ffffff]a[ff0000]b[-]c[-]d",
         {Colored("a", Hex(0xffffff)), Colored("b", Hex(0xff0000)), Colored("c", Hex(0xffffff)), Plain("d")}},
        {"<color=#d4641dff>orange</color>", {Colored("orange", Hex(0xd4641d))}},
        {"<color=#b7ef0b>lime</color>!", {Colored("lime", Hex(0xb7ef0b)), Plain("!")}},
        {"<color='grey'>dim</color>", {Colored("dim", Hex(0x808080))}},
        {"<color=red>x</color>", {Colored("x", Hex(0xff0000))}},
        {"<color='#fe9600ff'>title</color>", {Colored("title", Hex(0xfe9600))}},
        {"<i>lean</i> <b>bold</b>", {Italic(Plain("lean")), Plain(" "), Bold(Plain("bold"))}},
        {"[i]a[/i][b]b[/b]", {Italic(Plain("a")), Bold(Plain("b"))}},
        {"<color=red><i>both</i></color>", {Italic(Colored("both", Hex(0xff0000)))}},
        // Not tags: kept as text.
        {"[12345]", {Plain("[12345]")}},
        {"[gg0000]x", {Plain("[gg0000]x")}},
        {"a < b > c", {Plain("a < b > c")}},
        {"<color=notacolour>x", {Plain("<color=notacolour>x")}},
        {"[unclosed", {Plain("[unclosed")}},
        // Closers with nothing open are dropped.
        {"[-]x</color></i>", {Plain("x")}},
        {"[ff0000][00ff00][-][-]", {}},
    };
    for (const MarkupCase& c : cases) {
        SCOPED_TRACE(c.text);
        // A new vector for each case keeps runs from one text out of the next.
        std::vector<UiTextRun> runs;
        UiMarkup::Parse(c.text, runs);
        EXPECT_EQ(runs, c.runs);
    }
}

TEST(UiMarkupTest, StripsTagsAndParsesColourNames) {
    EXPECT_EQ(UiMarkup::Strip("[ff0000]KILLS[-] <color=#ffffffff>12</color>"), "KILLS 12");
    Color c;
    EXPECT_TRUE(UiMarkup::ParseColor("#FF4500", c));
    EXPECT_EQ(c, Hex(0xff4500));
    // A colour name may be written with a capital; the table above uses lower case.
    EXPECT_TRUE(UiMarkup::ParseColor("Orange", c));
    // Four digits are refused; the hex colours accepted in these tests have six or eight.
    EXPECT_FALSE(UiMarkup::ParseColor("#ff45", c));
    EXPECT_FALSE(UiMarkup::ParseColor("", c));
    EXPECT_FALSE(UiMarkup::ParseHex("ff00zz", c));
}

}  // namespace
