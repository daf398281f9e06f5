#include "engine/ui/Label.h"

#include "engine/ui/UiFont.h"
#include "engine/ui/UiQuadWriter.h"

namespace engine {
namespace {
std::string BoldName(const std::string& font) {
    constexpr std::string_view suffix = "-Bold";
    if (font.size() >= suffix.size() && font.compare(font.size() - suffix.size(), suffix.size(), suffix) == 0)
        return font;
    return font + std::string(suffix);
}
}  // namespace

bool Label::KeyMatches() const {
    // The rectangle shapes the text only when lines wrap at its width or are cut at its height.
    bool usesWidth = overflow != Overflow::ResizeFreely;
    bool usesHeight = overflow == Overflow::ClampContent;
    return key_.fontSize == fontSize && key_.overflow == overflow && key_.alignment == alignment &&
           key_.maxLineCount == maxLineCount && key_.spacingY == spacingY &&
           key_.supportEncoding == supportEncoding && (!usesWidth || key_.width == width) &&
           (!usesHeight || key_.height == height) && key_.text == text && key_.font == font;
}

void Label::PrepareGeometry() {
    if (KeyMatches()) {
        // Keep the rectangle following the text even when someone resized it meanwhile.
        if (overflow == Overflow::ResizeFreely) width = layout_.size.x;
        if (overflow != Overflow::ClampContent) height = layout_.size.y;
        return;
    }
    UiTextSettings settings;
    settings.regular = &UiFont::Get(font).Face(fontSize);
    // The bold face is baked only for text that asks for it.
    bool wantsBold =
        supportEncoding && (text.find("<b>") != std::string::npos || text.find("[b]") != std::string::npos);
    settings.bold = wantsBold ? &UiFont::Get(BoldName(font)).Face(fontSize) : nullptr;
    settings.wrapWidth = overflow == Overflow::ResizeFreely ? 0.0f : std::max(width, 1.0f);
    settings.maxHeight = overflow == Overflow::ClampContent ? std::max(height, 1.0f) : 0.0f;
    settings.maxLines = maxLineCount;
    settings.alignment = alignment;
    settings.lineSpacing = spacingY;
    settings.markup = supportEncoding;
    UiTextLayout::Layout(text, settings, layout_);
    if (overflow == Overflow::ResizeFreely) width = layout_.size.x;
    if (overflow != Overflow::ClampContent) height = layout_.size.y;
    key_ = Key{text,         font,     fontSize, overflow, alignment,
               maxLineCount, spacingY, width,    height,   supportEncoding};
}

void Label::Fill(UiQuadWriter& out) const {
    UiRect r = localRect();
    // The block hangs from the rectangle's top-left corner; alignment was applied across the block's
    // width, which is the rectangle's width in every mode.
    Vector2 origin{r.xMin, r.yMax};
    for (const UiGlyphQuad& g : layout_.glyphs) {
        Color c = g.hasColor ? Color(g.color.r, g.color.g, g.color.b, g.color.a * color.a) : color;
        std::array<Vector2, 4> corners;
        for (int i = 0; i < 4; ++i) corners[size_t(i)] = g.corners[size_t(i)] + origin;
        out.Quad(g.texture, corners,
                 {Vector2{g.uv.xMin, g.uv.yMin}, Vector2{g.uv.xMax, g.uv.yMin}, Vector2{g.uv.xMax, g.uv.yMax},
                  Vector2{g.uv.xMin, g.uv.yMax}},
                 c);
    }
}

}  // namespace engine
