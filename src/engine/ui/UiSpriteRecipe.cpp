/*
 * Builds a sprite recipe from JSON and keeps going past bad values: they are generally logged with
 * the sprite's name, and the rest is still read. FromJson takes the size first, since the border
 * is limited by it, and then the layers in list order, which is the order they are painted in. The
 * array readers accept one exact length only. Colours come from text, from number lists or from a
 * hash of the sprite's name.
 */
#include "engine/ui/UiSpriteRecipe.h"

#include <algorithm>
#include <utility>

#include "engine/core/FieldReader.h"
#include "engine/log/Log.h"
#include "engine/ui/UiMarkup.h"

namespace engine {
namespace {

// Names match exactly, including case; a shape without an entry here cannot be used from a recipe.
constexpr std::pair<std::string_view, UiShapeLayer::Kind> kKinds[] = {
    {"rect", UiShapeLayer::Kind::Rect},         {"roundedRect", UiShapeLayer::Kind::RoundedRect},
    {"frame", UiShapeLayer::Kind::Frame},       {"circle", UiShapeLayer::Kind::Circle},
    {"ring", UiShapeLayer::Kind::Ring},         {"star", UiShapeLayer::Kind::Star},
    {"triangle", UiShapeLayer::Kind::Triangle}, {"arrow", UiShapeLayer::Kind::Arrow},
    {"cross", UiShapeLayer::Kind::Cross},       {"plus", UiShapeLayer::Kind::Plus},
    {"check", UiShapeLayer::Kind::Check},       {"stripes", UiShapeLayer::Kind::Stripes},
    {"text", UiShapeLayer::Kind::Text},         {"polygon", UiShapeLayer::Kind::Polygon},
};

// Strong, flag-like colours for stripes made up from a name.
constexpr uint32_t kFlagPalette[] = {0xc8102e, 0xffffff, 0x012169, 0x009b3a, 0xfedf00, 0x000000,
                                     0xff8200, 0x0072c6, 0x6cace4, 0x8d1b3d, 0x007a4d, 0xd52b1e};

// Numbers out of their type's range count as malformed (see FieldReader::ToFloat, ToInt).
bool ReadFloats(const nlohmann::json& v, size_t count, float* out) {
    // The exact count keeps writes within `out`. A bad element stops the loop with earlier ones
    // already stored, so callers read into a local array.
    if (!v.is_array() || v.size() != count) return false;
    for (size_t i = 0; i < count; ++i)
        if (!FieldReader::ToFloat(v[i], out[i])) return false;
    return true;
}

bool ReadInts(const nlohmann::json& v, size_t count, int32_t* out) {
    if (!v.is_array() || v.size() != count) return false;
    for (size_t i = 0; i < count; ++i)
        if (!FieldReader::ToInt(v[i], out[i])) return false;
    return true;
}

bool ReadColor(const nlohmann::json& v, Color& out) {
    if (v.is_string()) return UiMarkup::ParseColor(v.get<std::string>(), out);
    float c[4] = {0, 0, 0, 1};
    // The length chooses the form, and three numbers leave alpha at 1: [1, 0, 0] is opaque red.
    // `out` is set only on success.
    if (!ReadFloats(v, 3, c) && !ReadFloats(v, 4, c)) return false;
    out = {c[0], c[1], c[2], c[3]};
    return true;
}

// The same name always gives the same colours, so a sprite looks alike in every run.
std::vector<Color> ColorsFromName(const std::string& name, int count) {
    // FNV-1a: stable across runs and platforms.
    uint32_t h = 2166136261u;
    for (unsigned char c : name) h = (h ^ c) * 16777619u;
    std::vector<Color> colors;
    constexpr size_t n = std::size(kFlagPalette);
    // Not a valid index, so the first pick is never taken for a repeat.
    size_t previous = n;
    for (int i = 0; i < count; ++i) {
        // Each stripe shifts the hash five bits further. The shift must stay below 32, so `count`
        // may be at most 7; the caller allows 6. A repeated pick of 11 wraps round to 0.
        size_t pick = (h >> (i * 5)) % n;
        if (pick == previous) pick = (pick + 1) % n;  // neighbouring stripes differ
        previous = pick;
        colors.push_back(Color::FromInt(int(kFlagPalette[pick])));
    }
    return colors;
}

}  // namespace

UiSpriteRecipe UiSpriteRecipe::FromJson(const nlohmann::json& recipe, const std::string& spriteName) {
    UiSpriteRecipe r;
    auto problem = [&](const std::string& what) {
        Log::Warning("ui: sprite recipe \"" + spriteName + "\": " + what);
    };
    if (!recipe.is_object()) {
        problem("not an object");
        return r;
    }
    // A missing key keeps the default silently; only a malformed one is logged.
    if (auto it = recipe.find("size"); it != recipe.end()) {
        if (int32_t size[2]; ReadInts(*it, 2, size)) {
            // A size of [0, 2000] becomes 1 x 512.
            r.width = std::clamp(size[0], 1, 512);
            r.height = std::clamp(size[1], 1, 512);
        } else {
            problem("\"size\" is not [width, height]");
        }
    }
    if (auto it = recipe.find("border"); it != recipe.end()) {
        if (int32_t border[4]; ReadInts(*it, 4, border)) {
            for (size_t i = 0; i < 4; ++i) r.border[i] = std::clamp(border[i], 0, 512);
            // Opposite borders get at most half the size each, so they cannot overlap: a width of
            // 32 allows 16 left and 16 right. This relies on the size having been read already.
            r.border[0] = std::min(r.border[0], r.width / 2);
            r.border[2] = std::min(r.border[2], r.width / 2);
            r.border[1] = std::min(r.border[1], r.height / 2);
            r.border[3] = std::min(r.border[3], r.height / 2);
        } else {
            problem("\"border\" is not [left, bottom, right, top]");
        }
    }
    auto layers = recipe.find("layers");
    if (layers == recipe.end()) return r;
    if (!layers->is_array()) {
        problem("\"layers\" is not a list");
        return r;
    }
    for (const nlohmann::json& l : *layers) {
        // Only the faulty layer is dropped; those after it are still read.
        if (!l.is_object() || !l.contains("shape") || !l["shape"].is_string()) {
            problem("a layer without a \"shape\"");
            continue;
        }
        std::string shape = l["shape"].get<std::string>();
        auto kind =
            std::find_if(std::begin(kKinds), std::end(kKinds), [&](auto& k) { return k.first == shape; });
        if (kind == std::end(kKinds)) {
            problem("unknown shape \"" + shape + "\"");
            continue;
        }
        UiShapeLayer layer;
        layer.kind = kind->second;
        // The layer is kept with its default colour when this one cannot be read.
        if (l.contains("color") && !ReadColor(l["color"], layer.color)) problem("bad colour in a " + shape);
        if (auto a = l.find("area"); a != l.end()) {
            if (float area[4]; ReadFloats(*a, 4, area))
                layer.area = {area[0], area[1], area[2], area[3]};
            else
                problem("bad \"area\" in a " + shape);
        }
        auto number = [&](const char* key, float& out) {
            if (auto v = l.find(key); v != l.end())
                if (!FieldReader::ToFloat(*v, out)) problem(key);
        };
        number("radius", layer.radius);
        number("thickness", layer.thickness);
        number("inner", layer.inner);
        if (auto v = l.find("points"); v != l.end()) {
            // Limits the corners PaintLayer builds for a star: 40 points become 24.
            if (FieldReader::ToInt(*v, layer.points))
                layer.points = std::clamp(layer.points, 3, 24);
            else
                problem("points");
        }
        // The cast to void gives both arms of the conditional the same type, since `problem`
        // returns nothing.
        auto text = [&](const char* key, std::string& out) {
            if (auto v = l.find(key); v != l.end())
                v->is_string() ? void(out = v->get<std::string>()) : problem(key);
        };
        text("direction", layer.direction);
        text("text", layer.text);
        if (auto v = l.find("vertical"); v != l.end())
            v->is_boolean() ? void(layer.vertical = v->get<bool>()) : problem("vertical");
        if (auto v = l.find("vertices"); v != l.end()) {
            bool good = v->is_array() && v->size() >= 3;
            // When the list itself is unfit, the loop runs over an empty array instead.
            for (const auto& corner : good ? *v : nlohmann::json::array()) {
                float x = 0, y = 0;
                // Once false, `good` stays false, so one bad corner rejects the whole list.
                good = good && corner.is_array() && corner.size() == 2 &&
                       FieldReader::ToFloat(corner[0], x) && FieldReader::ToFloat(corner[1], y);
                if (good) layer.vertices.push_back({x, y});
            }
            if (!good) {
                // All or nothing: corners read before the bad one would otherwise make a different
                // shape. PaintLayer skips a polygon left empty.
                layer.vertices.clear();
                problem("\"vertices\" is not a list of three or more [x, y]");
            }
        }
        if (auto v = l.find("colors"); v != l.end()) {
            if (v->is_string() && v->get<std::string>() == "fromName") {
                int count = 3;
                // Without a usable count there are three stripes; a count of 9 becomes 6, which
                // keeps the shifts in ColorsFromName in range.
                if (auto c = l.find("count"); c != l.end() && FieldReader::ToInt(*c, count))
                    count = std::clamp(count, 1, 6);
                layer.colors = ColorsFromName(spriteName, count);
            } else if (v->is_array()) {
                // A bad entry is left out and the others stay, so the remaining stripes grow
                // wider.
                for (const nlohmann::json& c : *v) {
                    Color color;
                    if (ReadColor(c, color))
                        layer.colors.push_back(color);
                    else
                        problem("bad colour in \"colors\"");
                }
            } else {
                problem("\"colors\" is neither a list nor \"fromName\"");
            }
        }
        r.layers.push_back(std::move(layer));
    }
    return r;
}

}  // namespace engine
