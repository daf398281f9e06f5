/*
 * Turns a sprite name into textured quads over the widget's rectangle. PrepareGeometry looks the
 * name up in the current atlas and keeps the entry, and the size and rectangle getters go through
 * it, so they follow a changed name or atlas at once. Fill is const and only reads what was kept,
 * so PrepareGeometry has to run before it after such a change. Fill works in atlas pixels and
 * divides by the texture size last.
 */
#include "engine/ui/Sprite.h"

#include <algorithm>

#include "engine/core/FieldReader.h"
#include "engine/ui/UiQuadWriter.h"

namespace engine {

bool Sprite::AtlasByName::Read(const FieldReader& f, const std::string& key, UiAtlas*& atlas) const {
    std::string name;
    if (!f.Read(key, name) || name.empty()) return false;
    // The widget only borrows the atlas; the cache behind UiAtlas::Get owns it.
    atlas = &UiAtlas::Get(name);
    return true;
}

void Sprite::PrepareGeometry() {
    UiAtlas& a = currentAtlas();
    // Nothing is looked up again while atlas and name are unchanged. The kept pointer holds
    // because atlas entries live in an unordered_map, whose elements stay in place as it grows.
    if (resolvedAtlas_ == &a && resolvedName_ == spriteName) return;
    resolvedAtlas_ = &a;
    resolvedName_ = spriteName;
    data_ = spriteName.empty() ? nullptr : &a.GetSprite(spriteName);
}

const UiSpriteData* Sprite::spriteData() {
    PrepareGeometry();
    return data_;
}

Vector2 Sprite::spritePixelSize() {
    const UiSpriteData* d = spriteData();
    return d ? Vector2(float(d->width), float(d->height)) : Vector2();
}

UiRect Sprite::outerRect() {
    const UiSpriteData* d = spriteData();
    if (!d) return {};
    return {float(d->x), float(d->y), float(d->x + d->width), float(d->y + d->height)};
}

UiRect Sprite::innerRect() {
    const UiSpriteData* d = spriteData();
    if (!d) return {};
    // Atlas rows grow upwards, so the bottom border is added to y and the top border is taken off
    // the far edge.
    return {float(d->x + d->borderLeft), float(d->y + d->borderBottom),
            float(d->x + d->width - d->borderRight), float(d->y + d->height - d->borderTop)};
}

void Sprite::MakePixelPerfect() {
    Vector2 size = spritePixelSize();
    width = size.x * pixelSize;
    height = size.y * pixelSize;
}

void Sprite::Fill(UiQuadWriter& out) const {
    // A width of 0 marks an entry the atlas had no room for.
    if (!data_ || data_->width <= 0 || !resolvedAtlas_) return;
    const Texture* texture = resolvedAtlas_->texture();
    // The size is read at each fill because the atlas texture can grow between fills: pixel 128 is
    // at 0.5 in a texture 256 wide but at 0.25 once it is 512 wide.
    float tw = float(texture->width()), th = float(texture->height());
    const UiSpriteData& d = *data_;
    auto uvOf = [&](float x0, float y0, float x1, float y1) {
        return UiRect(x0 / tw, y0 / th, x1 / tw, y1 / th);
    };
    UiRect r = localRect();
    float sx0 = float(d.x), sy0 = float(d.y), sx1 = float(d.x + d.width), sy1 = float(d.y + d.height);

    if (type == Type::Filled) {
        // The rectangle and the atlas region are cut by the same fraction, so the sprite is
        // revealed rather than squeezed. With fillAmount 0.25, a widget spanning 0 to 100 and a
        // sprite 40 pixels wide, the quad covers 0 to 25 and shows the first 10 pixels; inverted,
        // it covers 75 to 100 and shows the last 10.
        float f = std::clamp(fillAmount, 0.0f, 1.0f);
        if (f <= 0) return;
        UiRect local = r;
        if (fillDirection == FillDirection::Horizontal) {
            float cut = r.width() * f, cutUv = (sx1 - sx0) * f;
            if (invertFill) {
                local.xMin = r.xMax - cut;
                sx0 = sx1 - cutUv;
            } else {
                local.xMax = r.xMin + cut;
                sx1 = sx0 + cutUv;
            }
        } else {
            float cut = r.height() * f, cutUv = (sy1 - sy0) * f;
            if (invertFill) {
                local.yMin = r.yMax - cut;
                sy0 = sy1 - cutUv;
            } else {
                local.yMax = r.yMin + cut;
                sy1 = sy0 + cutUv;
            }
        }
        out.Quad(texture, local, uvOf(sx0, sy0, sx1, sy1), color);
        return;
    }
    bool hasBorder = d.borderLeft + d.borderRight + d.borderBottom + d.borderTop > 0;
    if (type == Type::Simple || !hasBorder) {
        out.Quad(texture, r, uvOf(sx0, sy0, sx1, sy1), color);
        return;
    }
    // Nine slices: border widths in canvas units, shrunk together when the widget is smaller than them.
    float left = d.borderLeft * pixelSize, right = d.borderRight * pixelSize;
    float bottom = d.borderBottom * pixelSize, top = d.borderTop * pixelSize;
    // Borders of 30 and 10 in a width of 20 give k = 0.5, so they become 15 and 5 and the middle
    // column has no width left.
    if (left + right > r.width() && left + right > 0) {
        float k = r.width() / (left + right);
        left *= k;
        right *= k;
    }
    if (bottom + top > r.height() && bottom + top > 0) {
        float k = r.height() / (bottom + top);
        bottom *= k;
        top *= k;
    }
    float xs[4] = {r.xMin, r.xMin + left, r.xMax - right, r.xMax};
    float ys[4] = {r.yMin, r.yMin + bottom, r.yMax - top, r.yMax};
    // The atlas edges use the full border widths even when the canvas borders were shrunk, so a
    // small widget shows the whole border art scaled down instead of cropped.
    float us[4] = {sx0, sx0 + d.borderLeft, sx1 - d.borderRight, sx1};
    float vs[4] = {sy0, sy0 + d.borderBottom, sy1 - d.borderTop, sy1};
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            if (i == 1 && j == 1 && !fillCenter) continue;
            // Strips without area are skipped, such as a side with no border or a middle that was
            // squeezed out.
            if (xs[i + 1] <= xs[i] || ys[j + 1] <= ys[j]) continue;
            out.Quad(texture, UiRect(xs[i], ys[j], xs[i + 1], ys[j + 1]),
                     uvOf(us[i], vs[j], us[i + 1], vs[j + 1]), color);
        }
}

}  // namespace engine
