/*
 * Checks text layout on its own first, then the label component that uses it. The layout tests
 * pass settings and a string to UiTextLayout and inspect line counts, sizes and glyph quads. The
 * label tests go through PrepareGeometry or whole frames and look at the resulting rectangle, the
 * cached layout and the fallback font. Expected widths are mostly derived from the font's own
 * metrics, and glyph counts leave out spaces and line breaks, which have no quad.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "UiTestFixture.h"
#include "engine/log/Log.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiFont.h"
#include "engine/ui/UiTextLayout.h"
#include "support/TempDir.h"

using namespace engine;

namespace {

// Corner 1 is on the right side of a quad. The search starts at 0, so a result without glyphs
// gives 0.
float RightmostX(const UiTextLayoutResult& r) {
    float x = 0;
    for (const UiGlyphQuad& g : r.glyphs) x = std::max(x, g.corners[1].x);
    return x;
}

class UiTextLayoutTest : public testing::Test {
protected:
    // Settings() passes on the address of this face, so it has to stay valid through each Layout
    // call.
    const UiFontFace& face = UiFont::Get("DejaVuSans").Face(20);
    UiTextSettings Settings() {
        UiTextSettings s;
        s.regular = &face;
        return s;
    }
};

TEST_F(UiTextLayoutTest, TheInstalledFontIsUsed) {
    // Stops the test here if the font is absent, since the metrics below belong to the real font.
    ASSERT_FALSE(UiFont::Get("DejaVuSans").isFallback()) << "fonts-dejavu-core is expected to be installed";
    EXPECT_FALSE(face.isBlockFont());
    EXPECT_NEAR(face.ascent() - face.descent(), 20.0f, 0.01f);
    EXPECT_GT(face.Glyph('W').advance, face.Glyph('i').advance);
}

TEST_F(UiTextLayoutTest, WrapsBetweenWordsWithinTheWidth) {
    UiTextSettings s = Settings();
    UiTextLayoutResult one;
    // No wrap width is set yet, so this measures the text on one line; the width below is derived
    // from it.
    UiTextLayout::Layout("alpha beta gamma delta", s, one);
    EXPECT_EQ(one.lineCount, 1);
    float full = one.size.x;

    s.wrapWidth = full * 0.6f;
    UiTextLayoutResult wrapped;
    UiTextLayout::Layout("alpha beta gamma delta", s, wrapped);
    EXPECT_EQ(wrapped.lineCount, 2);
    // Lines run down from y = 0 into negative y, so a corner lower than one line height belongs to
    // the second line.
    size_t below = std::count_if(wrapped.glyphs.begin(), wrapped.glyphs.end(),
                                 [&](const UiGlyphQuad& g) { return g.corners[3].y < -face.lineHeight(); });
    EXPECT_GT(below, 0u);  // the second line hangs one line lower
    EXPECT_LT(below, wrapped.glyphs.size());
    EXPECT_LE(RightmostX(wrapped), s.wrapWidth + 0.01f);
    // With wrapping on, the reported width is the wrap width, not that of the longest line.
    EXPECT_EQ(wrapped.size.x, s.wrapWidth);
    EXPECT_NEAR(wrapped.size.y, face.lineHeight() + 20.0f, 0.01f);
    EXPECT_EQ(wrapped.glyphs.size(),
              one.glyphs.size());  // only the breaking space is dropped, and it has no glyph

    // A word longer than the line breaks between letters; an explicit break always breaks.
    s.wrapWidth = face.Glyph('W').advance * 3.5f;
    UiTextLayoutResult longWord;
    // The width of 3.5 letters holds three and never a fourth, with half a letter to spare against
    // rounding.
    UiTextLayout::Layout("WWWWWWWWWW", s, longWord);
    EXPECT_EQ(longWord.lineCount, 4);  // 3 + 3 + 3 + 1
    s.wrapWidth = 0;
    UiTextLayoutResult breaks;
    // "\r\n" is one break and the empty line counts, which gives "one", "two", "" and "four". The
    // glyphs are 3 + 3 + 4 = 10, so "\r" adds none.
    UiTextLayout::Layout("one\ntwo\r\n\nfour", s, breaks);
    EXPECT_EQ(breaks.lineCount, 4);
    EXPECT_EQ(breaks.glyphs.size(), 10u);
}

TEST_F(UiTextLayoutTest, LineAndHeightLimitsDropLaterLines) {
    UiTextSettings s = Settings();
    s.maxLines = 2;
    UiTextLayoutResult r;
    UiTextLayout::Layout("a\nb\nc\nd", s, r);
    EXPECT_EQ(r.lineCount, 2);
    EXPECT_TRUE(r.truncated);
    EXPECT_EQ(r.glyphs.size(), 2u);

    // 0 lifts the line limit, leaving the height as the only one.
    s.maxLines = 0;
    // Room for two lines and half of a third, and a line that does not fit whole is dropped.
    s.maxHeight = face.lineHeight() * 2.5f;
    UiTextLayout::Layout("a\nb\nc\nd", s, r);
    EXPECT_EQ(r.lineCount, 2);
    s.maxHeight = 1;  // too small for any line: one line still shows
    UiTextLayout::Layout("a\nb", s, r);
    EXPECT_EQ(r.lineCount, 1);
    // The same result object is passed again, so Layout must clear what the earlier text left in
    // it.
    UiTextLayout::Layout("", s, r);
    EXPECT_EQ(r.lineCount, 0);
    EXPECT_EQ(r.size, Vector2());
}

TEST_F(UiTextLayoutTest, AlignsLinesAndCarriesMarkupColours) {
    UiTextSettings s = Settings();
    s.wrapWidth = 300;
    s.alignment = UiTextAlignment::Right;
    UiTextLayoutResult r;
    UiTextLayout::Layout("[ff0000]ab[-]c", s, r);
    // An assertion, because the lines below index the glyphs. The tags themselves take no glyphs.
    ASSERT_EQ(r.glyphs.size(), 3u);
    // The last quad can end short of the right edge, as a glyph's drawn part may be narrower than
    // its advance.
    EXPECT_NEAR(RightmostX(r), 300, face.Glyph('c').advance);
    EXPECT_TRUE(r.glyphs[0].hasColor);
    EXPECT_EQ(r.glyphs[0].color, Color(1, 0, 0, 1));
    EXPECT_FALSE(r.glyphs[2].hasColor);

    s.alignment = UiTextAlignment::Center;
    UiTextLayout::Layout("abc", s, r);
    float left = r.glyphs.front().corners[0].x, right = RightmostX(r);
    // On a centred line the gap on the left equals the gap on the right, give or take the blank
    // space around the outer glyphs.
    EXPECT_NEAR(left, 300 - right, 3.0f);

    s.markup = false;
    UiTextLayout::Layout("[ff0000]x", s, r);
    // With markup off the tag is plain text: its 8 characters and the "x" make 9.
    EXPECT_EQ(r.glyphs.size(), 9u);
}

TEST_F(UiTextLayoutTest, MalformedUtf8AndUnknownCharactersStillShow) {
    UiTextSettings s = Settings();
    UiTextLayoutResult r;
    // The literal is split because a hex escape takes in every hex digit that follows, and "b" is
    // one.
    UiTextLayout::Layout(
        "a\xff"
        "b\xe2\x82",
        s, r);  // a stray byte and a cut-off sequence: one "?" a byte
    // "a", one mark for the stray byte, "b", and two for the cut-off sequence make 5.
    EXPECT_EQ(r.glyphs.size(), 5u);
    UiTextLayout::Layout("\xe2\x82\xac \xe4\xb8\xad", s, r);  // euro sign (baked) and a CJK character (not)
    EXPECT_EQ(r.glyphs.size(), 2u);
    EXPECT_EQ(r.glyphs[1].uv, face.Glyph('?').uv);
}

// Labels are components, so unlike the tests above these need a world with a UI root.
class UiLabelTest : public UiTest {};

TEST_F(UiLabelTest, RectangleFollowsTheOverflowModeAndLayoutIsCached) {
    Object* o = Object::Create("Caption", root);
    auto* label = o->AddComponent<Label>();
    label->text = "MISSION COMPLETE";
    label->fontSize = 24;
    label->PrepareGeometry();
    float freeWidth = label->width;
    EXPECT_GT(freeWidth, 100);
    EXPECT_EQ(label->lineCount(), 1);
    // The address of the glyph buffer stands for the layout: if it is the same after the second
    // call, the cached result was kept.
    const UiGlyphQuad* glyphs = label->layout().glyphs.data();
    label->PrepareGeometry();
    EXPECT_EQ(label->layout().glyphs.data(), glyphs);  // unchanged text: no new layout

    label->overflow = Label::Overflow::ResizeHeight;
    // At 70% of the full width the two words no longer fit on one line, but each fits alone.
    label->width = freeWidth * 0.7f;
    label->PrepareGeometry();
    EXPECT_EQ(label->lineCount(), 2);
    EXPECT_FLOAT_EQ(label->width, freeWidth * 0.7f);
    EXPECT_FLOAT_EQ(label->height, label->printedSize().y);

    label->overflow = Label::Overflow::ClampContent;
    // The width is still the narrow one, so the text needs two lines, and 30 holds only one at
    // size 24.
    label->height = 30;
    label->PrepareGeometry();
    EXPECT_EQ(label->lineCount(), 1);
    EXPECT_TRUE(label->truncated());
    EXPECT_EQ(label->height, 30);

    label->overflow = Label::Overflow::ResizeFreely;
    label->text = "A\nB\nC";
    label->maxLineCount = 2;
    label->PrepareGeometry();
    EXPECT_EQ(label->lineCount(), 2);
}

TEST_F(UiLabelTest, MissingFontFallsBackToTheBlockFontOnce) {
    TempDir empty;
    // The font folder is shared by the whole process. It is put back before the checks below, so
    // later tests find the real fonts.
    std::string previous = UiFont::directory();
    UiFont::SetDirectory(empty.path().string());
    Log::StartCapture();
    Object* o = Object::Create("Caption", root);
    auto* label = o->AddComponent<Label>();
    label->text = "Still readable";
    label->fontSize = 18;
    RunFrames(2);
    // A second label with another size, made after the first has been drawn, gives the missing
    // file another chance to be logged.
    auto* other = Object::Create("Other", root)->AddComponent<Label>();
    other->text = "Too";
    other->fontSize = 30;
    RunFrames(1);
    std::string log = Log::TakeCapture();
    UiFont::SetDirectory(previous);

    EXPECT_GT(label->width, 0);
    // "Still readable" has 14 characters, and the space has no glyph.
    EXPECT_EQ(label->layout().glyphs.size(), 13u);
    EXPECT_FALSE(UiFont::Get("DejaVuSans").isFallback());  // the real folder is untouched
    // One line for the missing file, not one per label or size.
    int missing = 0;
    // Each search starts one past the last match, so every occurrence is counted until npos ends
    // the loop.
    for (size_t at = log.find("font file missing"); at != std::string::npos;
         at = log.find("font file missing", at + 1))
        ++missing;
    EXPECT_EQ(missing, 1);
}

TEST_F(UiLabelTest, LayoutFontNamesCannotLeaveTheFontFolder) {
    Log::StartCapture();
    UiFont& font = UiFont::Get("../../etc/passwd");
    EXPECT_TRUE(font.isFallback());
    EXPECT_TRUE(Log::CaptureContains("font name refused"));
    // A refused name still yields a font that can be drawn with.
    EXPECT_NE(font.Face(12).texture(), nullptr);
}

}  // namespace
