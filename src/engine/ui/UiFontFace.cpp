/*
 * Bakes a fixed set of characters at one pixel size into a single texture and finds their glyphs
 * again by codepoint. Both factories set the metrics, draw the glyphs, pass the characters through
 * Store and end by setting missing_, which Glyph returns for characters that were not stored. One
 * packs TrueType outlines with stb_truetype and returns null when that fails; the other draws the
 * built-in block font into a fixed grid.
 */
#include "engine/ui/UiFontFace.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/UiBlockFont.h"

#define STB_TRUETYPE_IMPLEMENTATION
#define STBTT_STATIC
#include <stb_truetype.h>

namespace engine {

// Built on the first call and then kept, so the reference stays valid. It holds 95 + 96 + 18 = 209
// codepoints in ascending order, leaving out 0x7f to 0x9f.
const std::vector<char32_t>& UiFontFace::BakedCodepoints() {
    static const std::vector<char32_t> codepoints = [] {
        std::vector<char32_t> cps;
        for (char32_t c = 0x20; c <= 0x7e; ++c) cps.push_back(c);
        for (char32_t c = 0xa0; c <= 0xff; ++c) cps.push_back(c);
        // Dashes, quotes, bullet, ellipsis, euro, trade mark, triangles and arrows.
        for (char32_t c : {0x2013, 0x2014, 0x2018, 0x2019, 0x201c, 0x201d, 0x2022, 0x2026, 0x20ac, 0x2122,
                           0x2190, 0x2191, 0x2192, 0x2193, 0x25b2, 0x25b6, 0x25bc, 0x25c0})
            cps.push_back(c);
        return cps;
    }();
    return codepoints;
}

// Codepoints below 256 index latin_ directly; the others are inserted at their sorted place in
// extra_, because Glyph finds them by binary search.
void UiFontFace::Store(char32_t codepoint, const UiGlyph& glyph) {
    if (codepoint < latin_.size()) {
        latin_[codepoint] = glyph;
        return;
    }
    auto it = std::lower_bound(extra_.begin(), extra_.end(), codepoint,
                               [](const auto& entry, char32_t c) { return entry.first < c; });
    extra_.insert(it, {codepoint, glyph});
}

const UiGlyph& UiFontFace::Glyph(char32_t codepoint) const {
    if (codepoint < latin_.size()) {
        const UiGlyph& g = latin_[codepoint];
        // A slot that was never stored still has advance 0, so a control character such as 0x09
        // gets missing_.
        return g.advance > 0 ? g : missing_;
    }
    auto it = std::lower_bound(extra_.begin(), extra_.end(), codepoint,
                               [](const auto& entry, char32_t c) { return entry.first < c; });
    return it != extra_.end() && it->first == codepoint ? it->second : missing_;
}

std::unique_ptr<UiFontFace> UiFontFace::FromTrueType(const std::vector<unsigned char>& data, int pixelSize,
                                                     const std::string& name) {
    stbtt_fontinfo info;
    int offset = data.empty() ? -1 : stbtt_GetFontOffsetForIndex(data.data(), 0);
    if (offset < 0 || !stbtt_InitFont(&info, data.data(), offset)) return nullptr;

    std::unique_ptr<UiFontFace> face(new UiFontFace());
    face->pixelSize_ = pixelSize;
    float scale = stbtt_ScaleForPixelHeight(&info, float(pixelSize));
    int ascent, descent, gap;
    stbtt_GetFontVMetrics(&info, &ascent, &descent, &gap);
    face->ascent_ = float(ascent) * scale;
    face->descent_ = float(descent) * scale;
    face->lineHeight_ = float(ascent - descent + gap) * scale;

    const std::vector<char32_t>& cps = BakedCodepoints();
    // stb_truetype takes int codepoints. The range only points into this vector and packed, so
    // neither may be resized or freed before packing ends.
    std::vector<int> codepoints(cps.begin(), cps.end());
    std::vector<stbtt_packedchar> packed(codepoints.size());
    stbtt_pack_range range{};
    range.font_size = float(pixelSize);
    range.array_of_unicode_codepoints = codepoints.data();
    range.num_chars = int(codepoints.size());
    range.chardata_for_range = packed.data();

    // The smallest square texture the glyphs fit into.
    int side = 64;
    std::vector<unsigned char> bitmap;
    for (;; side *= 2) {
        // The sides tried are 64, 128 and so on up to 4096; a set that does not fit even there
        // yields no face.
        if (side > 4096) return nullptr;
        // Cleared for each attempt, because a failed one can leave some glyphs drawn.
        bitmap.assign(size_t(side) * side, 0);
        stbtt_pack_context pack;
        if (!stbtt_PackBegin(&pack, bitmap.data(), side, side, 0, 1, nullptr)) return nullptr;
        int ok = stbtt_PackFontRanges(&pack, data.data(), 0, &range, 1);
        stbtt_PackEnd(&pack);
        if (ok) break;
    }

    // Texture row 0 is the bottom of the image; the bitmap's row 0 is its top.
    face->texture_ = std::make_unique<Texture>(side, side, Color32(255, 255, 255, 0));
    face->texture_->name = "UiFont:" + name + ":" + std::to_string(pixelSize);
    auto& pixels = face->texture_->mutablePixels();
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            pixels[size_t(side - 1 - y) * side + x].a = bitmap[size_t(y) * side + x];
    face->texture_->Apply();

    float inv = 1.0f / float(side);
    for (size_t i = 0; i < codepoints.size(); ++i) {
        const stbtt_packedchar& p = packed[i];
        UiGlyph g;
        g.x0 = p.xoff;
        g.x1 = p.xoff2;
        // The packed offsets grow downward from the baseline, so negating them swaps top and
        // bottom: yoff -12 and yoff2 3 become y1 12 and y0 -3.
        g.y0 = -p.yoff2;
        g.y1 = -p.yoff;
        // V is flipped like the pixels above: with side 64, a glyph with y0 0 and y1 10 gets v
        // from 54/64 to 64/64.
        g.uv = {p.x0 * inv, float(side - p.y1) * inv, p.x1 * inv, float(side - p.y0) * inv};
        g.advance = p.xadvance;
        g.visible = p.x1 > p.x0 && p.y1 > p.y0;
        face->Store(cps[i], g);
    }
    face->missing_ = face->Glyph('?');
    return face;
}

std::unique_ptr<UiFontFace> UiFontFace::FromBlockFont(int pixelSize) {
    std::unique_ptr<UiFontFace> face(new UiFontFace());
    face->blockFont_ = true;
    face->pixelSize_ = pixelSize;
    // Nine block rows per line: the seven of a glyph, one above and one below.
    int scale = std::max(1, int(std::lround(pixelSize / 9.0)));
    // For size 24 the scale is 2.67 rounded to 3, giving ascent 24, descent -3 and line height 27.
    // Size 4 would round to 0 and is raised to 1.
    face->ascent_ = float(8 * scale);
    face->descent_ = float(-scale);
    face->lineHeight_ = float(9 * scale);

    constexpr int kPerRow = 16, kCount = 64;  // ' ' to '_'
    int cellW = UiBlockFont::kColumns * scale + 2, cellH = UiBlockFont::kRows * scale + 2;
    int width = kPerRow * cellW, height = (kCount / kPerRow) * cellH;
    face->texture_ = std::make_unique<Texture>(width, height, Color32(255, 255, 255, 0));
    face->texture_->name = "UiFont:block:" + std::to_string(pixelSize);

    std::vector<UiGlyph> glyphs(kCount);
    for (int i = 0; i < kCount; ++i) {
        char c = char(0x20 + i);
        int left = (i % kPerRow) * cellW + 1;
        // Texture rows count upward, so this is the glyph's highest pixel row. At scale 1 with
        // seven block rows, cellH is 9 and height 36: the first row of cells gets top 34 and v
        // from 28/36 to 35/36.
        int top = height - 1 - (i / kPerRow) * cellH - 1;
        UiBlockFont::Draw(*face->texture_, std::string_view(&c, 1), left, top, scale,
                          Color32(255, 255, 255, 255));
        UiGlyph& g = glyphs[size_t(i)];
        float glyphW = float(UiBlockFont::kColumns * scale), glyphH = float(UiBlockFont::kRows * scale);
        g.x0 = 0;
        g.x1 = glyphW;
        g.y0 = 0;
        g.y1 = glyphH;
        g.uv = {float(left) / width, float(top + 1 - glyphH) / height, float(left + glyphW) / width,
                float(top + 1) / height};
        g.advance = float((UiBlockFont::kColumns + 1) * scale);
        g.visible = c != ' ';
    }
    face->texture_->Apply();
    // There are more codepoints than the 64 glyphs, so some share one. Map has to return a
    // character from ' ' to '_' for the index to stay in range.
    for (char32_t cp : BakedCodepoints()) face->Store(cp, glyphs[size_t(UiBlockFont::Map(cp) - 0x20)]);
    face->missing_ = glyphs[size_t('?' - 0x20)];
    return face;
}

}  // namespace engine
