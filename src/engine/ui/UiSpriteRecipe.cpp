#include "engine/ui/UiSpriteRecipe.h"

#include <algorithm>
#include <utility>

#include "engine/log/Log.h"
#include "engine/ui/UiMarkup.h"

namespace engine {
namespace {

constexpr std::pair<std::string_view, UiShapeLayer::Kind> kKinds[] = {
    {"rect", UiShapeLayer::Kind::Rect},         {"roundedRect", UiShapeLayer::Kind::RoundedRect},
    {"frame", UiShapeLayer::Kind::Frame},       {"circle", UiShapeLayer::Kind::Circle},
    {"ring", UiShapeLayer::Kind::Ring},         {"star", UiShapeLayer::Kind::Star},
    {"triangle", UiShapeLayer::Kind::Triangle}, {"arrow", UiShapeLayer::Kind::Arrow},
    {"cross", UiShapeLayer::Kind::Cross},       {"plus", UiShapeLayer::Kind::Plus},
    {"check", UiShapeLayer::Kind::Check},       {"stripes", UiShapeLayer::Kind::Stripes},
    {"text", UiShapeLayer::Kind::Text},
};

// Strong, flag-like colours for stripes made up from a name.
constexpr uint32_t kFlagPalette[] = {0xc8102e, 0xffffff, 0x012169, 0x009b3a, 0xfedf00, 0x000000,
                                     0xff8200, 0x0072c6, 0x6cace4, 0x8d1b3d, 0x007a4d, 0xd52b1e};

bool ReadColor(const nlohmann::json& v, Color& out) {
    if (v.is_string()) return UiMarkup::ParseColor(v.get<std::string>(), out);
    if (v.is_array() && (v.size() == 3 || v.size() == 4) &&
        std::all_of(v.begin(), v.end(), [](const nlohmann::json& e) { return e.is_number(); })) {
        out = {v[0].get<float>(), v[1].get<float>(), v[2].get<float>(),
               v.size() == 4 ? v[3].get<float>() : 1.0f};
        return true;
    }
    return false;
}

std::vector<Color> ColorsFromName(const std::string& name, int count) {
    // FNV-1a: stable across runs and platforms.
    uint32_t h = 2166136261u;
    for (unsigned char c : name) h = (h ^ c) * 16777619u;
    std::vector<Color> colors;
    constexpr size_t n = std::size(kFlagPalette);
    size_t previous = n;
    for (int i = 0; i < count; ++i) {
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
    if (auto it = recipe.find("size"); it != recipe.end()) {
        if (it->is_array() && it->size() == 2 && (*it)[0].is_number_integer() &&
            (*it)[1].is_number_integer()) {
            r.width = std::clamp((*it)[0].get<int>(), 1, 512);
            r.height = std::clamp((*it)[1].get<int>(), 1, 512);
        } else {
            problem("\"size\" is not [width, height]");
        }
    }
    if (auto it = recipe.find("border"); it != recipe.end()) {
        if (it->is_array() && it->size() == 4 &&
            std::all_of(it->begin(), it->end(),
                        [](const nlohmann::json& e) { return e.is_number_integer(); })) {
            for (size_t i = 0; i < 4; ++i) r.border[i] = std::clamp((*it)[i].get<int>(), 0, 512);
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
        if (l.contains("color") && !ReadColor(l["color"], layer.color)) problem("bad colour in a " + shape);
        if (auto a = l.find("area"); a != l.end()) {
            if (a->is_array() && a->size() == 4 &&
                std::all_of(a->begin(), a->end(), [](const nlohmann::json& e) { return e.is_number(); }))
                layer.area = {(*a)[0].get<float>(), (*a)[1].get<float>(), (*a)[2].get<float>(),
                              (*a)[3].get<float>()};
            else
                problem("bad \"area\" in a " + shape);
        }
        auto number = [&](const char* key, float& out) {
            if (auto v = l.find(key); v != l.end())
                v->is_number() ? void(out = v->get<float>()) : problem(key);
        };
        number("radius", layer.radius);
        number("thickness", layer.thickness);
        number("inner", layer.inner);
        if (auto v = l.find("points"); v != l.end() && v->is_number_integer())
            layer.points = std::clamp(v->get<int>(), 3, 24);
        if (auto v = l.find("direction"); v != l.end() && v->is_string())
            layer.direction = v->get<std::string>();
        if (auto v = l.find("vertical"); v != l.end() && v->is_boolean()) layer.vertical = v->get<bool>();
        if (auto v = l.find("text"); v != l.end() && v->is_string()) layer.text = v->get<std::string>();
        if (auto v = l.find("colors"); v != l.end()) {
            if (v->is_string() && v->get<std::string>() == "fromName") {
                int count = 3;
                if (auto c = l.find("count"); c != l.end() && c->is_number_integer())
                    count = std::clamp(c->get<int>(), 1, 6);
                layer.colors = ColorsFromName(spriteName, count);
            } else if (v->is_array()) {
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
