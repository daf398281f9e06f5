/*
 * Rasterises a recipe's layers into a rectangle of a texture. Paint clears the tile, draws the
 * layers in list order through PaintLayer and then fills the padding from the finished edge
 * pixels. PaintLayer scales the layer's area to the tile, builds an `inside` test for its shape
 * and counts the sample points that pass in each pixel; BlendOver lays the result over what is
 * already there. Text layers go to UiBlockFont instead. Shapes are tested in tile coordinates, and
 * the tile's origin is added only on writing.
 */
#include "engine/ui/UiShapePainter.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/render/Texture.h"
#include "engine/ui/UiBlockFont.h"

namespace engine {
namespace {

// Samples along each side of a pixel, so coverage moves in steps of 1/16.
constexpr int kSamples = 4;
constexpr float kPi = 3.14159265f;

// Counts the edges to the right of the point; an odd number means inside, which also works for
// concave outlines such as stars. The y test skips level edges, so the division never meets a zero
// height, and counts a corner shared by two edges correctly.
bool InPolygon(const Vector2* pts, size_t n, Vector2 p) {
    bool inside = false;
    for (size_t i = 0, j = n - 1; i < n; j = i++) {
        if ((pts[i].y > p.y) != (pts[j].y > p.y) &&
            p.x < (pts[j].x - pts[i].x) * (p.y - pts[i].y) / (pts[j].y - pts[i].y) + pts[i].x)
            inside = !inside;
    }
    return inside;
}

float SegmentDistance(Vector2 p, Vector2 a, Vector2 b) {
    Vector2 ab = b - a;
    float len2 = Vector2::Dot(ab, ab);
    // Clamping to the segment's ends gives strokes round caps. A segment of no length falls back
    // to the distance from `a`.
    float t = len2 > 0 ? std::clamp(Vector2::Dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
    return Vector2::Distance(p, a + ab * t);
}

bool InRoundedRect(Vector2 p, float x0, float y0, float x1, float y1, float r) {
    if (p.x < x0 || p.x > x1 || p.y < y0 || p.y > y1) return false;
    // The radius stops at half the shorter side: a 10 x 4 area with radius 9 uses 2 and gets fully
    // round ends.
    r = std::min({r, (x1 - x0) * 0.5f, (y1 - y0) * 0.5f});
    if (r <= 0) return true;
    // The nearest point of the rectangle inset by `r`. Only near a corner do both offsets count,
    // so only corners are cut.
    float cx = std::clamp(p.x, x0 + r, x1 - r), cy = std::clamp(p.y, y0 + r, y1 - r);
    float dx = p.x - cx, dy = p.y - cy;
    return dx * dx + dy * dy <= r * r;
}

// Turns a point so that a shape drawn pointing up can be tested for the layer's direction.
Vector2 TurnToUp(Vector2 v, const std::string& direction) {
    // The tip of a shape pointing right, (1, 0), turns to (0, 1), where the upright shape has its
    // tip. Unknown directions count as up.
    if (direction == "right") return {-v.y, v.x};
    if (direction == "down") return {-v.x, -v.y};
    if (direction == "left") return {v.y, -v.x};
    return v;
}

void BlendOver(Color32& dst, Color src, float coverage) {
    float sa = src.a * coverage;
    if (sa <= 0) return;
    Color d = dst.ToColor();
    float oa = sa + d.a * (1 - sa);
    // Colours are stored without alpha multiplied in, hence the division. Opaque red at half
    // coverage over a clear pixel gives alpha 0.5 and red 0.5 / 0.5 = 1, so edges do not darken.
    auto mix = [&](float s, float dc) { return oa > 0 ? (s * sa + dc * d.a * (1 - sa)) / oa : 0.0f; };
    dst = Color(mix(src.r, d.r), mix(src.g, d.g), mix(src.b, d.b), oa).ToColor32();
}

void PaintLayer(Texture& texture, int tx, int ty, int w, int h, const UiShapeLayer& layer) {
    float ax0 = layer.area.xMin * w, ay0 = layer.area.yMin * h;
    float ax1 = layer.area.xMax * w, ay1 = layer.area.yMax * h;
    float cx = (ax0 + ax1) * 0.5f, cy = (ay0 + ay1) * 0.5f;
    // At least half a pixel, so an empty area does not lead to a division by zero in `unit` and
    // the ellipse tests.
    float hw = std::max(0.5f, (ax1 - ax0) * 0.5f), hh = std::max(0.5f, (ay1 - ay0) * 0.5f);
    float half = layer.thickness * 0.5f;
    // The shape's point in [-1, 1] across the area, turned to the shape's own "up".
    auto unit = [&](Vector2 p) { return TurnToUp({(p.x - cx) / hw, (p.y - cy) / hh}, layer.direction); };
    auto fromUnit = [&](Vector2 u) { return Vector2{cx + u.x * hw, cy + u.y * hh}; };

    using Kind = UiShapeLayer::Kind;
    if (layer.kind == Kind::Text) {
        int count = int(layer.text.size());
        if (count == 0) return;
        // The largest whole scale that fits both ways, but never below 1, so text in a very small
        // area may overflow it.
        int scale = std::max(1, int(std::min((ax1 - ax0) / float(UiBlockFont::TextWidth(count, 1)),
                                             (ay1 - ay0) / float(UiBlockFont::kRows))));
        int left = int(std::lround(cx - UiBlockFont::TextWidth(count, scale) * 0.5f));
        int top = int(std::lround(cy + UiBlockFont::kRows * scale * 0.5f)) - 1;
        UiBlockFont::Draw(texture, layer.text, tx + left, ty + top, scale, layer.color.ToColor32());
        return;
    }

    std::vector<Vector2> polygon;
    if (layer.kind == Kind::Star) {
        int n = layer.points;
        // Outer tips and inner corners alternate, starting straight up: 5 points make 10 corners,
        // 36 degrees apart.
        for (int k = 0; k < 2 * n; ++k) {
            float angle = kPi * 0.5f + float(k) * kPi / float(n);
            float radius = k % 2 == 0 ? 1.0f : layer.inner;
            polygon.push_back({std::cos(angle) * radius, std::sin(angle) * radius});
        }
    } else if (layer.kind == Kind::Triangle) {
        polygon = {{0, 1}, {-1, -1}, {1, -1}};
    } else if (layer.kind == Kind::Polygon) {
        // Recipe corners run from 0 to 1 across the area and unit space from -1 to 1, so 0.25
        // becomes -0.5.
        for (const Vector2& v : layer.vertices) polygon.push_back({2 * v.x - 1, 2 * v.y - 1});
    } else if (layer.kind == Kind::Arrow) {
        polygon = {{0, 1}, {-1, 0}, {-0.4f, 0}, {-0.4f, -1}, {0.4f, -1}, {0.4f, 0}, {1, 0}};
    }
    // The tick's two strokes, in unit space.
    const Vector2 tick[3] = {{-0.8f, 0.0f}, {-0.25f, -0.6f}, {0.85f, 0.7f}};

    // The tests capture locals by reference and must not outlive this call.
    std::function<bool(Vector2)> inside;
    switch (layer.kind) {
        case Kind::Rect:
        case Kind::Stripes:
            inside = [&](Vector2 p) { return p.x >= ax0 && p.x <= ax1 && p.y >= ay0 && p.y <= ay1; };
            break;
        case Kind::RoundedRect:
            inside = [&](Vector2 p) { return InRoundedRect(p, ax0, ay0, ax1, ay1, layer.radius); };
            break;
        case Kind::Frame:
            inside = [&](Vector2 p) {
                float t = layer.thickness;
                // The inner radius shrinks by the thickness to keep the band even round the
                // corners. If the thickness passes half a side, the inner rectangle turns inside
                // out and holds no point, so the frame is filled solid.
                return InRoundedRect(p, ax0, ay0, ax1, ay1, layer.radius) &&
                       !InRoundedRect(p, ax0 + t, ay0 + t, ax1 - t, ay1 - t,
                                      std::max(0.0f, layer.radius - t));
            };
            break;
        case Kind::Circle:
            inside = [&](Vector2 p) {
                Vector2 u{(p.x - cx) / hw, (p.y - cy) / hh};
                return u.sqrMagnitude() <= 1;
            };
            break;
        case Kind::Ring:
            inside = [&](Vector2 p) {
                float dx = p.x - cx, dy = p.y - cy;
                // The lower limit keeps the divisions finite when the thickness exceeds the
                // radius; the ring is then almost a full ellipse.
                float iw = std::max(0.01f, hw - layer.thickness), ih = std::max(0.01f, hh - layer.thickness);
                return (dx * dx) / (hw * hw) + (dy * dy) / (hh * hh) <= 1 &&
                       (dx * dx) / (iw * iw) + (dy * dy) / (ih * ih) > 1;
            };
            break;
        case Kind::Star:
        case Kind::Triangle:
        case Kind::Arrow:
        case Kind::Polygon:
            // Also covers a polygon layer whose vertices were missing or rejected by the recipe
            // reader.
            if (polygon.size() < 3) return;
            // The sample is turned rather than the outline, so one upright outline serves all four
            // directions.
            inside = [&](Vector2 p) { return InPolygon(polygon.data(), polygon.size(), unit(p)); };
            break;
        case Kind::Cross:
            inside = [&](Vector2 p) {
                // The area test trims the stroke ends that would stick out at the corners.
                return p.x >= ax0 && p.x <= ax1 && p.y >= ay0 && p.y <= ay1 &&
                       (SegmentDistance(p, {ax0, ay0}, {ax1, ay1}) <= half ||
                        SegmentDistance(p, {ax0, ay1}, {ax1, ay0}) <= half);
            };
            break;
        case Kind::Plus:
            inside = [&](Vector2 p) {
                return p.x >= ax0 && p.x <= ax1 && p.y >= ay0 && p.y <= ay1 &&
                       (std::fabs(p.x - cx) <= half || std::fabs(p.y - cy) <= half);
            };
            break;
        case Kind::Check:
            inside = [&](Vector2 p) {
                // Distances are taken in pixels, not unit space, so the stroke stays evenly thick
                // in an area that is not square. `direction` has no effect here.
                return SegmentDistance(p, fromUnit(tick[0]), fromUnit(tick[1])) <= half ||
                       SegmentDistance(p, fromUnit(tick[1]), fromUnit(tick[2])) <= half;
            };
            break;
        case Kind::Text:
            return;
    }

    // Stripes colour each sample by its band; every other shape has one colour.
    auto colorAt = [&](Vector2 p) {
        if (layer.kind != Kind::Stripes || layer.colors.empty()) return layer.color;
        size_t n = layer.colors.size();
        // Bands run left to right when `vertical`, otherwise from the top down. With three colours
        // a share of 0.5 gives band 1, and a share of 1 gives 3, which is cut to 2.
        float share = layer.vertical ? (p.x - ax0) / (ax1 - ax0) : (ay1 - p.y) / (ay1 - ay0);
        size_t band = std::min(n - 1, size_t(std::max(0.0f, share) * float(n)));
        return layer.colors[band];
    };

    // One pixel of margin round the area, cut to the tile so that a layer cannot spill into its
    // neighbours.
    int px0 = std::max(0, int(std::floor(ax0)) - 1), px1 = std::min(w, int(std::ceil(ax1)) + 1);
    int py0 = std::max(0, int(std::floor(ay0)) - 1), py1 = std::min(h, int(std::ceil(ay1)) + 1);
    // The tick's round caps can reach past its area, so the whole tile is scanned.
    if (layer.kind == Kind::Check) px0 = 0, px1 = w, py0 = 0, py1 = h;
    auto& pixels = texture.mutablePixels();
    for (int py = py0; py < py1; ++py)
        for (int px = px0; px < px1; ++px) {
            int hits = 0;
            Color sum{0, 0, 0, 0};
            for (int sy = 0; sy < kSamples; ++sy)
                for (int sx = 0; sx < kSamples; ++sx) {
                    Vector2 p{float(px) + (float(sx) + 0.5f) / kSamples,
                              float(py) + (float(sy) + 0.5f) / kSamples};
                    if (!inside(p)) continue;
                    ++hits;
                    sum = sum + colorAt(p);
                }
            if (hits == 0) continue;
            // The average is over the hits alone, as coverage is passed separately: 4 hits keep
            // their full colour and blend at 0.25.
            Color c = sum / float(hits);
            BlendOver(pixels[size_t(ty + py) * texture.width() + size_t(tx + px)], c,
                      float(hits) / float(kSamples * kSamples));
        }
}

}  // namespace

void UiShapePainter::Paint(Texture& texture, int x, int y, const UiSpriteRecipe& recipe, int extrude) {
    int w = recipe.width, h = recipe.height;
    // PaintLayer indexes the pixel array directly, so a tile that does not fit in the texture is
    // not painted at all.
    if (x < 0 || y < 0 || x + w > texture.width() || y + h > texture.height()) return;
    // BlendOver mixes with what is there, so old pixels must go first.
    for (int py = 0; py < h; ++py)
        for (int px = 0; px < w; ++px) texture.SetPixel(x + px, y + py, Color32(0, 0, 0, 0));
    for (const UiShapeLayer& layer : recipe.layers) PaintLayer(texture, x, y, w, h, layer);
    for (int py = y - extrude; py < y + h + extrude; ++py)
        for (int px = x - extrude; px < x + w + extrude; ++px) {
            // Runs after all layers, so the padding copies final colours. Clamping picks the
            // nearest tile pixel, and the padding's corners repeat the tile's corner pixel.
            if (px >= x && px < x + w && py >= y && py < y + h) continue;
            texture.SetPixel(px, py,
                             texture.GetPixel(std::clamp(px, x, x + w - 1), std::clamp(py, y, y + h - 1)));
        }
}

}  // namespace engine
