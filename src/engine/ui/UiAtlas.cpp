/*
 * Paints sprites into an atlas texture on first request and remembers where each one lies.
 * GetSprite finds a recipe, Allocate reserves a slot and grows the texture if it must,
 * UiShapePainter fills the slot, and the entry goes into sprites_. Names without a recipe and
 * sprites that do not fit get an entry too, so GetSprite resolves and logs a name once per atlas.
 * Atlases made through Get share one process-wide map, which owns them.
 */
#include "engine/ui/UiAtlas.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/core/ResetRegistry.h"
#include "engine/data/Resources.h"
#include "engine/log/Log.h"
#include "engine/ui/UiShapePainter.h"
#include "engine/ui/UiSpriteRecipe.h"

namespace engine {
namespace {

constexpr int kPadding = 2;  // extruded edge pixels around every tile
constexpr int kMaxSide = 4096;

const nlohmann::json& BuiltInRecipes() {
    static const nlohmann::json recipes = nlohmann::json::parse(R"({
        "sprites": {
            "White": {"size": [8, 8], "layers": [{"shape": "rect", "color": "#ffffff"}]},
            "Black": {"size": [8, 8], "layers": [{"shape": "rect", "color": "#000000"}]},
            "Blank": {"size": [8, 8], "layers": []}
        }
    })");
    return recipes;
}

const nlohmann::json& CommonRecipes() {
    // The file is read once, on first need. A missing file or one that holds no object becomes an
    // empty table, so lookups simply fall through to the next one.
    static const nlohmann::json recipes = [] {
        if (Resources::Exists("Atlases/Common"))
            if (auto json = Resources::LoadJson("Atlases/Common"); json && json->is_object()) return *json;
        return nlohmann::json::object();
    }();
    return recipes;
}

// An exact name wins over any prefix. Among prefixes the longest match wins whatever their order:
// with "Icon" and "IconBig", the name "IconBigStar" takes "IconBig". The result points into
// `table`, which must outlive its use.
const nlohmann::json* FindIn(const nlohmann::json& table, const std::string& spriteName) {
    if (!table.is_object()) return nullptr;
    if (auto sprites = table.find("sprites"); sprites != table.end() && sprites->is_object())
        if (auto it = sprites->find(spriteName); it != sprites->end()) return &*it;
    const nlohmann::json* best = nullptr;
    size_t bestLength = 0;
    if (auto prefixes = table.find("prefixes"); prefixes != table.end() && prefixes->is_object())
        for (auto it = prefixes->begin(); it != prefixes->end(); ++it) {
            const std::string& prefix = it.key();
            // Needing more than bestLength, which starts at 0, also means that an empty prefix
            // matches nothing.
            if (prefix.size() > bestLength && spriteName.compare(0, prefix.size(), prefix) == 0) {
                best = &*it;
                bestLength = prefix.size();
            }
        }
    return best;
}

// Up to three initials from the last parts of a name: "QV_Icons_fullSpeed" gives "IFS".
std::string Initials(const std::string& name) {
    std::vector<char> starts;
    for (size_t i = 0; i < name.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(name[i]);
        if (!std::isalnum(c)) continue;
        unsigned char prev = i > 0 ? static_cast<unsigned char>(name[i - 1]) : ' ';
        // A part starts at the first character, after a separator, at a capital following a small
        // letter, and where letters and digits meet. "QV_Icons_fullSpeed" yields Q, I, F and S; V
        // is no start because it follows a capital. The last three are kept.
        bool start = i == 0 || !std::isalnum(prev) || (std::isupper(c) && std::islower(prev)) ||
                     (std::isdigit(c) != 0) != (std::isdigit(prev) != 0);
        if (start) starts.push_back(char(std::toupper(c)));
    }
    if (starts.size() > 3) starts.erase(starts.begin(), starts.end() - 3);
    return starts.empty() ? std::string("?") : std::string(starts.begin(), starts.end());
}

UiSpriteRecipe PlaceholderRecipe(const std::string& name) {
    UiSpriteRecipe r;
    r.width = r.height = 48;
    UiShapeLayer back;
    back.kind = UiShapeLayer::Kind::RoundedRect;
    back.color = Color(0.22f, 0.22f, 0.26f, 1);
    back.radius = 6;
    // The frame is a copy of the background so that both have the same corner radius.
    UiShapeLayer edge = back;
    edge.kind = UiShapeLayer::Kind::Frame;
    edge.color = Color(0.95f, 0.3f, 0.8f, 1);  // loud, so a missing icon is noticed
    edge.thickness = 2;
    UiShapeLayer text;
    text.kind = UiShapeLayer::Kind::Text;
    text.text = Initials(name);
    text.area = {0.12f, 0.25f, 0.88f, 0.75f};
    r.layers = {back, edge, text};
    return r;
}

std::map<std::string, std::unique_ptr<UiAtlas>>& Atlases() {
    // The map is allocated and never deleted, so it is still there while static objects are
    // destroyed at exit.
    static auto* atlases = new std::map<std::string, std::unique_ptr<UiAtlas>>();  // sprites point into them
    return *atlases;
}

// Sprites point into the atlases; a full reset clears them after the world's objects are gone.
const ResetRegistration kReset{"Atlas cache", ResetScope::Process, [] { Atlases().clear(); }};

}  // namespace

UiAtlas& UiAtlas::Get(const std::string& name) {
    auto& atlases = Atlases();
    auto it = atlases.find(name);
    if (it != atlases.end()) return *it->second;
    // A name that is refused or has no file still gets an atlas, with an empty table of its own,
    // and draws from the shared and built-in recipes.
    nlohmann::json recipes = nlohmann::json::object();
    // Atlas names come from layouts and records: only a plain name may name a file.
    bool plain = !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-';
    });
    std::string path = "Atlases/" + name;
    if (plain && Resources::Exists(path))
        if (auto json = Resources::LoadJson(path); json && json->is_object()) recipes = std::move(*json);
    auto atlas = std::make_unique<UiAtlas>(name, std::move(recipes));
    return *atlases.emplace(name, std::move(atlas)).first->second;
}

UiAtlas::UiAtlas(std::string name, nlohmann::json recipes, bool useCommonRecipes)
    : name_(std::move(name)),
      recipes_(std::make_unique<const nlohmann::json>(std::move(recipes))),
      useCommon_(useCommonRecipes),
      texture_(std::make_unique<Texture>(256, 256, Color32(0, 0, 0, 0))) {
    texture_->name = "UiAtlas:" + name_;
}

UiAtlas::~UiAtlas() = default;

const nlohmann::json* UiAtlas::FindRecipe(const std::string& spriteName) const {
    // Each table is searched in full before the next, so a prefix match in the atlas's own table
    // beats an exact name in the shared one.
    if (const auto* r = FindIn(*recipes_, spriteName)) return r;
    if (useCommon_)
        if (const auto* r = FindIn(CommonRecipes(), spriteName)) return r;
    return FindIn(BuiltInRecipes(), spriteName);
}

// Answers without painting: a name already drawn is judged by its entry, a new one by whether a
// recipe exists.
bool UiAtlas::HasSprite(const std::string& spriteName) const {
    auto it = sprites_.find(spriteName);
    if (it != sprites_.end()) return !it->second.placeholder;
    return FindRecipe(spriteName) != nullptr;
}

// Packs tiles left to right on shelves stacked upwards, each shelf as high as its tallest tile. A
// 48 x 48 sprite takes a 52 x 52 slot, so four fit across 256 pixels; the fifth opens a shelf at y
// = 52 and its own pixels start at (2, 54).
bool UiAtlas::Allocate(int width, int height, int& x, int& y) {
    int slotW = width + 2 * kPadding, slotH = height + 2 * kPadding;
    for (;;) {
        int texW = texture_->width(), texH = texture_->height();
        // The open shelf is the topmost one, so a taller tile may still raise its height as long
        // as the texture has room above.
        bool onShelf = shelfX_ + slotW <= texW && shelfY_ + std::max(shelfHeight_, slotH) <= texH;
        if (!onShelf && slotW <= texW && shelfY_ + shelfHeight_ + slotH <= texH) {
            shelfY_ += shelfHeight_;
            shelfX_ = 0;
            shelfHeight_ = 0;
            onShelf = true;
        }
        if (onShelf) break;
        // Grow the shorter side, so the atlas stays roughly square. Rows count from the bottom and
        // columns from the left, so every sprite keeps its pixels where they were.
        bool wider = texW < texH || slotW > texW;
        int newW = wider ? texW * 2 : texW, newH = wider ? texH : texH * 2;
        // The shelf position is unchanged on failure, so a smaller sprite may still find room
        // later.
        if (newW > kMaxSide || newH > kMaxSide) return false;
        Texture grown(newW, newH, Color32(0, 0, 0, 0));
        for (int py = 0; py < texH; ++py)
            for (int px = 0; px < texW; ++px) grown.SetPixel(px, py, texture_->GetPixel(px, py));
        // The new pixels are moved into the existing Texture object, so pointers handed out by
        // texture() go on pointing at it. The name is copied first because the move replaces the
        // whole object.
        grown.name = texture_->name;
        *texture_ = std::move(grown);
    }
    x = shelfX_ + kPadding;
    y = shelfY_ + kPadding;
    shelfX_ += slotW;
    shelfHeight_ = std::max(shelfHeight_, slotH);
    return true;
}

const UiSpriteData& UiAtlas::GetSprite(const std::string& spriteName) {
    auto it = sprites_.find(spriteName);
    if (it != sprites_.end()) return it->second;

    UiSpriteRecipe recipe;
    bool placeholder = false;
    if (const nlohmann::json* json = FindRecipe(spriteName)) {
        recipe = UiSpriteRecipe::FromJson(*json, spriteName);
    } else {
        Log::Warning("ui: atlas \"" + name_ + "\" has no sprite \"" + spriteName +
                     "\"; drawing a placeholder");
        recipe = PlaceholderRecipe(spriteName);
        placeholder = true;
    }
    UiSpriteData data;
    data.name = spriteName;
    data.placeholder = placeholder;
    if (Allocate(recipe.width, recipe.height, data.x, data.y)) {
        UiShapePainter::Paint(*texture_, data.x, data.y, recipe, kPadding);
        texture_->Apply();
        data.width = recipe.width;
        data.height = recipe.height;
        data.borderLeft = recipe.border[0];
        data.borderBottom = recipe.border[1];
        data.borderRight = recipe.border[2];
        data.borderTop = recipe.border[3];
    } else {
        // The entry keeps its zero size, for which Sprite::Fill draws nothing, and it is stored
        // like the others, so this sprite is not tried again.
        Log::Error("ui: atlas \"" + name_ + "\" is full; sprite \"" + spriteName + "\" left empty");
    }
    // Later insertions do not move the elements of an unordered_map, which lets callers hold on to
    // this reference.
    return sprites_.emplace(spriteName, std::move(data)).first->second;
}

}  // namespace engine
