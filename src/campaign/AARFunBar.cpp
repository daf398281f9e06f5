/*
 * Turns two experience totals into a two-part bar. SetXpBar works out the fractions and calls
 * Draw, which rebuilds the vertices; PrepareGeometry fetches the sprite that Fill needs to paint
 * them.
 */
#include "campaign/AARFunBar.h"

#include <algorithm>

#include "combat/Statistics.h"
#include "engine/ui/UiAtlas.h"
#include "engine/ui/UiQuadWriter.h"

void AARFunBar::Awake() {
    vertices = {};
    hasMesh = true;
}

bool AARFunBar::SetXpBar(int prevExperience, int newExperience) {
    if (!hasMesh) Awake();
    int l0 = 0, l1 = 0;
    float f0 = 0, f1 = 0;
    Statistics::barPoints(prevExperience, l0, f0);
    Statistics::barPoints(newExperience, l1, f1);
    bool rose = false;
    // With -1 no level has been seen yet. Later levels 3, 4, 4 after a first 3 return false, true,
    // false.
    if (lastLevel == -1) {
        lastLevel = l1;
    } else if (lastLevel < l1) {
        lastLevel = l1;
        rose = true;
    }
    // Within one level, going from 0.25 to 0.6 gives 0.25 held and 0.35 gained. Across levels, 0.9
    // to 0.2 gives 0 held and 0.2 gained, as the bar starts over.
    if (l1 == l0) {
        percentageFilled = f0;
        percentageLeveled = f1 - f0;
    } else {
        percentageFilled = 0;
        percentageLeveled = f1;
    }
    Draw();
    return rose;
}

void AARFunBar::Draw() {
    const float w = maxWidth, h = barHeight;
    // For a width of 100 with 0.25 held and 0.35 gained, a is 25 and b is 60.
    const float a = w * percentageFilled, b = w * percentageFilled + w * percentageLeveled;
    vertices = {Vertex{{0, -h / 2}, levelFill}, Vertex{{0, h / 2}, levelFill}, Vertex{{a, h / 2}, levelFill},
                Vertex{{a, -h / 2}, levelFill}, Vertex{{a, -h / 2}, leftFill}, Vertex{{a, h / 2}, leftFill},
                Vertex{{b, h / 2}, rightFill},  Vertex{{b, -h / 2}, rightFill}};
}

void AARFunBar::PrepareGeometry() {
    if (!white_) white_ = &engine::UiAtlas::Default().GetSprite("White");
}

// The toolkit draws one colour per quad, so the shaded part is drawn as narrow slices.
void AARFunBar::Fill(engine::UiQuadWriter& out) const {
    if (!white_ || white_->width <= 0) return;
    const engine::Texture* texture = engine::UiAtlas::Default().texture();
    if (!texture) return;
    const float tw = float(texture->width()), th = float(texture->height());
    // A single point at the sprite's centre serves as both texture corners, so the quad takes one
    // flat texel tinted by its colour.
    const float u = (white_->x + white_->width * 0.5f) / tw, v = (white_->y + white_->height * 0.5f) / th;
    const engine::UiRect uv(u, v, u, v);
    const float x0 = localRect().xMin;
    auto quad = [&](float from, float to, engine::Color c) {
        if (to - from <= 0.01f) return;
        out.Quad(texture, engine::UiRect(x0 + from, vertices[0].position.y, x0 + to, vertices[1].position.y),
                 uv, c * color);
    };
    quad(vertices[0].position.x, vertices[2].position.x, vertices[0].color);
    constexpr int kSlices = 8;
    const float from = vertices[4].position.x, to = vertices[6].position.x;
    for (int i = 0; i < kSlices; ++i) {
        // Samples the colour at the middle of each slice: t runs from 0.0625 to 0.9375.
        const float t = (i + 0.5f) / kSlices;
        engine::Color c = vertices[4].color + (vertices[6].color - vertices[4].color) * t;
        quad(from + (to - from) * i / kSlices, from + (to - from) * (i + 1) / kSlices, c);
    }
}
