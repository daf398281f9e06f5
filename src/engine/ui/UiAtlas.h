#pragma once
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <unordered_map>

#include "engine/render/Texture.h"

namespace engine {

// Where a sprite lies in its atlas texture, in atlas pixels (y up, as Texture rows), with its nine-slice
// border (left, bottom, right, top).
struct UiSpriteData {
    std::string name;
    int x = 0, y = 0, width = 0, height = 0;
    int borderLeft = 0, borderBottom = 0, borderRight = 0, borderTop = 0;
    bool placeholder = false;  // no recipe knew the name
};

// A sprite atlas drawn from recipes. A sprite is painted into the atlas texture the first time it is
// asked for, from the first recipe that knows its name: the atlas's own table (content
// Atlases/<name>.json: "sprites" by exact name, then "prefixes" by the longest matching name prefix),
// then the shared table Atlases/Common.json the same way, then the built-in "White", "Black" and
// "Blank". A name nobody knows gets a placeholder tile showing its initials, and one log line. So every
// name draws something. The texture grows as sprites are added; the sprites keep their pixels.
class UiAtlas {
public:
    // The atlas of this name, made on first use and kept for the whole run.
    static UiAtlas& Get(const std::string& name);
    static UiAtlas& Default() { return Get("Default"); }

    // A stand-alone atlas over a given recipe table ({"sprites": {...}, "prefixes": {...}}).
    UiAtlas(std::string name, nlohmann::json recipes, bool useCommonRecipes = true);
    ~UiAtlas();
    UiAtlas(const UiAtlas&) = delete;
    UiAtlas& operator=(const UiAtlas&) = delete;

    const std::string& name() const { return name_; }
    const Texture* texture() const { return texture_.get(); }

    // The sprite, painted now if it is new. The reference stays valid for the atlas's life.
    const UiSpriteData& GetSprite(const std::string& spriteName);
    // Whether a recipe draws this name (a placeholder does not count).
    bool HasSprite(const std::string& spriteName) const;

private:
    const nlohmann::json* FindRecipe(const std::string& spriteName) const;
    bool Allocate(int width, int height, int& x, int& y);

    std::string name_;
    std::unique_ptr<const nlohmann::json> recipes_;  // held apart, so this header needs no JSON library
    bool useCommon_;
    std::unique_ptr<Texture> texture_;
    std::unordered_map<std::string, UiSpriteData> sprites_;
    int shelfX_ = 0, shelfY_ = 0, shelfHeight_ = 0;
};

}  // namespace engine
