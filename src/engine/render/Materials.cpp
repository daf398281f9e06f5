/*
 * Turns resource paths into shared materials and caches them in one process-wide map. Load answers
 * from the map first, then builds from the JSON recipe, and falls back to a placeholder when that
 * is impossible. Whatever it built is stored, so later loads of the path get the same object. Add
 * writes into the same map, which is why its entries win over recipes.
 */
#include "engine/render/Materials.h"

#include <cstdint>
#include <map>

#include "engine/core/FieldReader.h"
#include "engine/core/ResetRegistry.h"
#include "engine/data/Resources.h"
#include "engine/log/Log.h"
#include "engine/render/Material.h"

namespace engine {
namespace {

std::map<std::string, std::shared_ptr<Material>, std::less<>>& Loaded() {
    // The map is never destroyed, so code running during static destruction can still reach it.
    // std::less<> lets Load search by string_view without building a string.
    static auto* loaded = new std::map<std::string, std::shared_ptr<Material>, std::less<>>();
    return *loaded;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// A colour as [r, g, b] or [r, g, b, a] in 0..1, or "#RRGGBB" / "#RRGGBBAA".
bool ParseColor(const nlohmann::json& v, Color& out) {
    // Three numbers leave alpha at its initial 1. out is written only after every element has
    // converted, so a failure leaves it untouched.
    if (v.is_array() && (v.size() == 3 || v.size() == 4)) {
        float c[4] = {0, 0, 0, 1};
        for (size_t i = 0; i < v.size(); ++i) {
            if (!FieldReader::ToFloat(v[i], c[i])) return false;
        }
        out = {c[0], c[1], c[2], c[3]};
        return true;
    }
    if (v.is_string()) {
        std::string s = v.get<std::string>();
        if (s.empty() || s[0] != '#' || (s.size() != 7 && s.size() != 9)) return false;
        float c[4] = {0, 0, 0, 1};
        // Reads one pair of digits per channel: 7 characters give three rounds and 9 give four.
        // "#FF8000" becomes 1, 128/255 (about 0.502), 0, with alpha still 1.
        for (size_t i = 0; i * 2 + 1 < s.size(); ++i) {
            int hi = HexDigit(s[1 + i * 2]), lo = HexDigit(s[2 + i * 2]);
            if (hi < 0 || lo < 0) return false;
            c[i] = float(hi * 16 + lo) / 255.0f;
        }
        out = {c[0], c[1], c[2], c[3]};
        return true;
    }
    return false;
}

bool ParseVector2(const nlohmann::json& v, Vector2& out) {
    float x = 0, y = 0;
    if (!v.is_array() || v.size() != 2 || !FieldReader::ToFloat(v[0], x) || !FieldReader::ToFloat(v[1], y))
        return false;
    out = {x, y};
    return true;
}

std::shared_ptr<Material> FromRecipe(const std::string& path, const nlohmann::json& recipe) {
    auto bad = [&](const std::string& field) {
        Log::Warning("material " + path + ": field '" + field + "' is malformed; default kept");
    };
    std::string shader = "Standard";
    if (recipe.contains("shader")) {
        if (recipe["shader"].is_string()) {
            shader = recipe["shader"].get<std::string>();
        } else {
            bad("shader");
        }
    }
    auto material = std::make_shared<Material>();
    // Without a slash rfind gives npos, and adding 1 wraps to 0, so the whole path is the name.
    // "Material/gridCell" gives "gridCell".
    material->name = path.substr(path.rfind('/') + 1);
    // Called after the name is set so an unknown-shader warning can name the material, and before
    // renderQueue is read because setShader resets the queue.
    material->setShader(shader);
    if (recipe.contains("renderQueue")) {
        if (int32_t queue = 0; FieldReader::ToInt(recipe["renderQueue"], queue)) {
            material->renderQueue = queue;
        } else {
            bad("renderQueue");
        }
    }
    if (recipe.contains("colors")) {
        const auto& colors = recipe["colors"];
        if (!colors.is_object()) bad("colors");
        // The is_object test is repeated in the condition because a non-object value is only
        // reported above, and it.key() throws on iterators of anything but an object. One bad
        // entry is logged and the others still apply.
        for (auto it = colors.begin(); colors.is_object() && it != colors.end(); ++it) {
            Color c;
            if (ParseColor(it.value(), c)) {
                material->SetColor(it.key(), c);
            } else {
                bad("colors." + it.key());
            }
        }
    }
    if (recipe.contains("floats")) {
        const auto& floats = recipe["floats"];
        if (!floats.is_object()) bad("floats");
        for (auto it = floats.begin(); floats.is_object() && it != floats.end(); ++it) {
            if (float value = 0; FieldReader::ToFloat(it.value(), value)) {
                material->SetFloat(it.key(), value);
            } else {
                bad("floats." + it.key());
            }
        }
    }
    Vector2 v;
    if (recipe.contains("textureScale")) {
        if (ParseVector2(recipe["textureScale"], v)) {
            material->setMainTextureScale(v);
        } else {
            bad("textureScale");
        }
    }
    if (recipe.contains("textureOffset")) {
        if (ParseVector2(recipe["textureOffset"], v)) {
            material->setMainTextureOffset(v);
        } else {
            bad("textureOffset");
        }
    }
    return material;
}

std::shared_ptr<Material> Placeholder(const std::string& path) {
    // FNV-1a of the path picks a hue, so two missing materials are told apart on screen.
    uint32_t hash = 2166136261u;
    // The unsigned char keeps bytes above 127 from being sign-extended into the hash; the
    // multiplication wraps modulo 2^32.
    for (unsigned char c : path) hash = (hash ^ c) * 16777619u;
    auto material = std::make_shared<Material>();
    material->name = path;
    material->isPlaceholder = true;
    // The remainder keeps the hue below 1: a remainder of 90 gives 0.25.
    material->setColor(Color::HSVToRGB(float(hash % 360u) / 360.0f, 0.65f, 0.95f));
    return material;
}

}  // namespace

std::shared_ptr<Material> Materials::Load(std::string_view path) {
    auto& loaded = Loaded();
    if (auto it = loaded.find(path); it != loaded.end()) return it->second;
    std::string key(path);
    std::shared_ptr<Material> material;
    if (Resources::Exists(key)) {
        auto recipe = Resources::LoadJson(key);
        if (recipe && recipe->is_object()) {
            material = FromRecipe(key, *recipe);
        } else {
            Log::Warning("material " + key + ": the recipe is not a JSON object; using a placeholder");
        }
    } else {
        Log::Warning("material not found: " + key + "; using a placeholder");
    }
    // Covers both a missing resource and an unusable recipe. The placeholder is cached like a real
    // material, so a recipe that appears later is not picked up until Clear.
    if (!material) material = Placeholder(key);
    // key is moved only here, after its last use.
    loaded.emplace(std::move(key), material);
    return material;
}

void Materials::Add(std::string_view path, std::shared_ptr<Material> material) {
    // Replaces an existing entry for later loads; holders of the earlier material keep that one.
    Loaded().insert_or_assign(std::string(path), std::move(material));
}

void Materials::Clear() {
    Loaded().clear();
}

namespace {
// A namespace-scope object, so Clear is handed to the registry during static initialisation.
const ResetRegistration kReset{"Materials", ResetScope::Process, [] { Materials::Clear(); }};
}  // namespace

}  // namespace engine
