#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/ui/UiRect.h"

namespace engine {

// One glyph of a baked face: its quad relative to the pen on the baseline (y up), in the face's pixels,
// and where it lies in the face's texture.
struct UiGlyph {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    UiRect uv;
    float advance = 0;
    bool visible = false;  // false for spaces and glyphs without pixels
};

// A font baked at one pixel size into a glyph texture (white, coverage in alpha), once: printable ASCII,
// Latin-1 and a few common typographic marks. Characters outside that set draw as "?".
class UiFontFace {
public:
    // From TrueType data; none when the data is not a usable font.
    static std::unique_ptr<UiFontFace> FromTrueType(const std::vector<unsigned char>& data, int pixelSize,
                                                    const std::string& name);
    // From the built-in block font, scaled to roughly the requested size.
    static std::unique_ptr<UiFontFace> FromBlockFont(int pixelSize);

    int pixelSize() const { return pixelSize_; }
    float ascent() const { return ascent_; }    // above the baseline, positive
    float descent() const { return descent_; }  // below the baseline, negative
    float lineHeight() const { return lineHeight_; }
    bool isBlockFont() const { return blockFont_; }
    const Texture* texture() const { return texture_.get(); }
    const UiGlyph& Glyph(char32_t codepoint) const;

    // The characters every face bakes.
    static const std::vector<char32_t>& BakedCodepoints();

private:
    UiFontFace() = default;
    void Store(char32_t codepoint, const UiGlyph& glyph);

    int pixelSize_ = 0;
    float ascent_ = 0, descent_ = 0, lineHeight_ = 0;
    bool blockFont_ = false;
    std::unique_ptr<Texture> texture_;
    std::vector<UiGlyph> latin_ = std::vector<UiGlyph>(256);
    std::vector<std::pair<char32_t, UiGlyph>> extra_;  // sorted by codepoint
    UiGlyph missing_;
};

}  // namespace engine
