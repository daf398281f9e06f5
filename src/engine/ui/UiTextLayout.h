#pragma once
#include <array>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/UiMarkup.h"
#include "engine/ui/UiRect.h"

namespace engine {

class Texture;
class UiFontFace;

enum class UiTextAlignment { Left, Center, Right };

struct UiTextSettings {
    const UiFontFace* regular = nullptr;
    const UiFontFace* bold = nullptr;  // for bold markup; none: the regular face
    float wrapWidth = 0;               // > 0: lines break at this width, between words where possible
    int maxLines = 0;                  // > 0: lines after this many are dropped
    float maxHeight = 0;               // > 0: lines that would reach below this are dropped (one stays)
    UiTextAlignment alignment = UiTextAlignment::Left;
    float lineSpacing = 0;  // extra space between lines
    bool markup = true;     // read colour and style tags (UiMarkup); false: show them as text
};

// One glyph placed in the text block: corners (bottom left, bottom right, top right, top left) relative
// to the block's top-left corner, y up, so every glyph lies at y <= 0.
struct UiGlyphQuad {
    std::array<Vector2, 4> corners;
    UiRect uv;
    const Texture* texture = nullptr;
    Color color = Color::white();
    bool hasColor = false;  // false: the label's colour
};

struct UiTextLayoutResult {
    std::vector<UiGlyphQuad> glyphs;
    std::vector<UiTextRun> runs;
    Vector2 size;  // width (the wrap width when wrapping) and height of the block
    int lineCount = 0;
    bool truncated = false;  // lines were dropped by the line or height limit
};

// Lays out text into glyph quads: markup runs, explicit line breaks, word wrapping (a word longer than
// the line is broken between letters), line limits and alignment within the block.
class UiTextLayout {
public:
    static void Layout(std::string_view text, const UiTextSettings& settings, UiTextLayoutResult& out);
};

}  // namespace engine
