/*
 * Turns a string into positioned glyph quads in stages: runs are decoded into items, items are
 * grouped into lines, surplus lines are dropped, and the rest are placed against the block's
 * width. Lines refer to items, and items to runs, by index, so the run list must stay unchanged
 * once decoding has begun. The regular face sets the line metrics even where bold glyphs are used.
 */
#include "engine/ui/UiTextLayout.h"

#include <algorithm>

#include "engine/ui/UiFontFace.h"

namespace engine {
namespace {

// Italic text leans by this share of a glyph's height.
constexpr float kItalicShear = 0.2f;

struct Item {
    char32_t codepoint;
    uint32_t run;
};

// A half-open range of items, without any space or newline that ended the line.
struct Line {
    size_t begin, end;  // items
    float width;
};

// Decodes UTF-8; malformed bytes become U+FFFD so that they show as "?" rather than vanish.
void Decode(std::string_view s, uint32_t run, std::vector<Item>& out) {
    size_t i = 0;
    while (i < s.size()) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        size_t extra;
        char32_t cp;
        // The lead byte gives the number of bytes to follow and the top bits of the code: for C3
        // A9 that is one byte and 3, and (3 << 6) | 0x29 gives U+00E9.
        if (c < 0x80) {
            extra = 0, cp = c;
        } else if ((c & 0xe0) == 0xc0) {
            extra = 1, cp = c & 0x1f;
        } else if ((c & 0xf0) == 0xe0) {
            extra = 2, cp = c & 0x0f;
        } else if ((c & 0xf8) == 0xf0) {
            extra = 3, cp = c & 0x07;
        } else {
            out.push_back({0xfffd, run});
            ++i;
            continue;
        }
        bool ok = i + extra < s.size();
        for (size_t k = 1; ok && k <= extra; ++k) {
            unsigned char cc = static_cast<unsigned char>(s[i + k]);
            ok = (cc & 0xc0) == 0x80;
            cp = (cp << 6) | (cc & 0x3f);
        }
        if (!ok) {
            // Only the lead byte is given up, and decoding resumes at the next one, so a cut-off
            // E2 82 yields two replacement characters.
            out.push_back({0xfffd, run});
            ++i;
            continue;
        }
        i += extra + 1;
        if (cp == '\r') continue;  // CR LF line ends break once
        out.push_back({cp == '\t' ? char32_t(' ') : cp, run});
    }
}

}  // namespace

void UiTextLayout::Layout(std::string_view text, const UiTextSettings& settings, UiTextLayoutResult& out) {
    out.glyphs.clear();
    out.size = {};
    out.lineCount = 0;
    out.truncated = false;
    const UiFontFace* regular = settings.regular;
    if (!regular) return;
    const UiFontFace* bold = settings.bold ? settings.bold : regular;

    if (settings.markup) {
        UiMarkup::Parse(text, out.runs);
    } else {
        out.runs.assign(1, UiTextRun{std::string(text)});
    }
    std::vector<Item> items;
    items.reserve(text.size());
    for (uint32_t r = 0; r < out.runs.size(); ++r) Decode(out.runs[r].text, r, items);

    auto faceOf = [&](const Item& item) { return out.runs[item.run].bold ? bold : regular; };
    auto advance = [&](const Item& item) { return faceOf(item)->Glyph(item.codepoint).advance; };
    auto sumOf = [&](size_t begin, size_t end) {
        float w = 0;
        for (size_t i = begin; i < end; ++i) w += advance(items[i]);
        return w;
    };
    auto widthOf = [&](size_t begin, size_t end) {
        while (end > begin && items[end - 1].codepoint == ' ') --end;  // trailing spaces take no room
        return sumOf(begin, end);
    };

    std::vector<Line> lines;
    bool wrap = settings.wrapWidth > 0;
    size_t lineStart = 0;
    size_t lastSpace = SIZE_MAX;  // the last space of the current line: the preferred break
    float x = 0;
    for (size_t i = 0; i < items.size(); ++i) {
        char32_t cp = items[i].codepoint;
        if (cp == '\n') {
            lines.push_back({lineStart, i, widthOf(lineStart, i)});
            lineStart = i + 1;
            lastSpace = SIZE_MAX;
            x = 0;
            continue;
        }
        float a = advance(items[i]);
        // With 10-unit letters and spaces and a wrap width of 45, "ab cd" overflows at d (40 +
        // 10): the line ends at the space with width 20, and c carries over as x = 10. A space
        // never forces a break, and i > lineStart stops a glyph wider than the limit from leaving
        // an empty line before it.
        if (wrap && cp != ' ' && i > lineStart && x + a > settings.wrapWidth) {
            if (lastSpace != SIZE_MAX) {
                lines.push_back({lineStart, lastSpace, widthOf(lineStart, lastSpace)});
                lineStart = lastSpace + 1;
            } else {
                lines.push_back({lineStart, i, widthOf(lineStart, i)});
                lineStart = i;
            }
            lastSpace = SIZE_MAX;
            x = sumOf(lineStart, i);
        }
        if (cp == ' ') lastSpace = i;
        x += a;
    }
    // A final newline adds no empty line: "a\n" is one line, while "a\n\nb" is three.
    if (lineStart < items.size())
        lines.push_back({lineStart, items.size(), widthOf(lineStart, items.size())});

    float step = regular->lineHeight() + settings.lineSpacing;
    float glyphHeight = regular->ascent() - regular->descent();
    size_t keep = lines.size();
    if (settings.maxLines > 0) keep = std::min(keep, size_t(settings.maxLines));
    // With a step of 20 and a glyph height of 18, three lines need 58 and two need 38, so a limit
    // of 50 keeps two. The small tolerance absorbs rounding.
    if (settings.maxHeight > 0)
        while (keep > 1 && float(keep - 1) * step + glyphHeight > settings.maxHeight + 0.01f) --keep;
    out.truncated = keep < lines.size();
    lines.resize(keep);
    out.lineCount = int(keep);

    float blockWidth = 0;
    for (const Line& l : lines) blockWidth = std::max(blockWidth, l.width);
    // Alignment is then against the full wrap width, not the longest line.
    if (wrap) blockWidth = settings.wrapWidth;
    out.size = {blockWidth, keep ? float(keep - 1) * step + glyphHeight : 0.0f};

    float alignShare = settings.alignment == UiTextAlignment::Left     ? 0.0f
                       : settings.alignment == UiTextAlignment::Center ? 0.5f
                                                                       : 1.0f;
    for (size_t k = 0; k < lines.size(); ++k) {
        const Line& line = lines[k];
        float baseline = -(regular->ascent() + float(k) * step);
        float pen = (blockWidth - line.width) * alignShare;
        for (size_t i = line.begin; i < line.end; ++i) {
            const UiTextRun& run = out.runs[items[i].run];
            const UiFontFace* face = faceOf(items[i]);
            const UiGlyph& g = face->Glyph(items[i].codepoint);
            if (g.visible) {
                UiGlyphQuad& q = out.glyphs.emplace_back();
                // The lean is measured from the baseline: a top at 10 moves right by 2, a bottom
                // at -5 moves left by 1. The advance is unchanged.
                float lean0 = run.italic ? g.y0 * kItalicShear : 0.0f;
                float lean1 = run.italic ? g.y1 * kItalicShear : 0.0f;
                q.corners = {Vector2{pen + g.x0 + lean0, baseline + g.y0},
                             Vector2{pen + g.x1 + lean0, baseline + g.y0},
                             Vector2{pen + g.x1 + lean1, baseline + g.y1},
                             Vector2{pen + g.x0 + lean1, baseline + g.y1}};
                q.uv = g.uv;
                q.texture = face->texture();
                q.color = run.color;
                q.hasColor = run.hasColor;
            }
            // Invisible glyphs advance the pen too, which is what makes spaces take room.
            pen += g.advance;
        }
    }
}

}  // namespace engine
