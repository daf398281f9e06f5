#pragma once
#include <string_view>

#include "engine/math/Color.h"

namespace engine {

class Texture;

// A tiny built-in 5 x 7 pixel font (capitals, digits, ASCII punctuation; small letters show as
// capitals, anything else as "?"). It labels placeholder sprites and stands in for the real fonts when
// their files are missing, so text never fails to appear.
class UiBlockFont {
public:
    static constexpr int kColumns = 5;
    static constexpr int kRows = 7;

    // The character drawn for `c` (after mapping small letters and unknown characters).
    static char Map(char32_t c);
    // Whether the glyph's pixel at (column, row) is set; row 0 is the top row.
    static bool Pixel(char mapped, int column, int row);
    // Width in pixels of `count` characters drawn at `scale` (one pixel of space between them).
    static int TextWidth(int count, int scale) {
        return count > 0 ? count * (kColumns + 1) * scale - scale : 0;
    }
    // Draws ASCII text with its top-left corner at (x, top), texture rows growing upwards as in Texture.
    static void Draw(Texture& texture, std::string_view text, int x, int top, int scale, Color32 color);
};

}  // namespace engine
