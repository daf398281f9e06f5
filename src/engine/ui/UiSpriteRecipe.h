#pragma once
#include <array>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/ui/UiRect.h"

namespace engine {

// One drawing step of a sprite recipe. `area` is the part of the tile it covers, as fractions of the
// tile (0..1, y up); `radius` and `thickness` are in tile pixels; `direction` turns arrows and
// triangles ("up", "right", "down", "left"); stripes run across (bands top to bottom) unless `vertical`.
struct UiShapeLayer {
    enum class Kind {
        Rect,
        RoundedRect,
        Frame,
        Circle,
        Ring,
        Star,
        Triangle,
        Arrow,
        Cross,
        Plus,
        Check,
        Stripes,
        Text,
        Polygon
    };

    Kind kind = Kind::Rect;
    Color color = Color::white();
    UiRect area{0, 0, 1, 1};
    float radius = 0;
    float thickness = 4;
    int points = 5;
    float inner = 0.45f;  // a star's inner radius as a share of its outer one
    std::string direction = "up";
    std::vector<Color> colors;
    std::vector<Vector2> vertices;  // a polygon's corners, 0..1 across its area (y up)
    bool vertical = false;
    std::string text;
};

// How to draw one sprite: its tile size in atlas pixels, its nine-slice border (left, bottom, right,
// top) and its layers, painted in order. Recipes come from JSON:
//   {"size": [64, 64], "border": [8, 8, 8, 8],
//    "layers": [{"shape": "roundedRect", "color": "#f08a1c", "radius": 12},
//               {"shape": "arrow", "direction": "right", "color": "#ffffff", "area": [0.2, 0.2, 0.8, 0.8]}]}
// Shapes: rect, roundedRect, frame, circle, ring, star, triangle, arrow, cross, plus, check, stripes,
// text. Colours are "#rrggbb", "#rrggbbaa", colour names or [r, g, b, a] in 0..1. Stripes may take
// "colors": "fromName" for colours picked from the sprite's name (distinct flags for unknown names).
struct UiSpriteRecipe {
    int width = 64;
    int height = 64;
    std::array<int, 4> border{0, 0, 0, 0};
    std::vector<UiShapeLayer> layers;

    // Reads a recipe; problems are logged with the sprite's name and the faulty part is skipped.
    static UiSpriteRecipe FromJson(const nlohmann::json& recipe, const std::string& spriteName);
};

}  // namespace engine
