#pragma once
#include <string>

#include "engine/math/Color.h"

namespace engine {
class UiAtlas;
}

// The sixteen face pictures of the recruitment panels ("Mug0".."Mug15"), painted from the procedural head
// models the battle's figures wear: the same skin, hair and beard, so the face picked is the face shown.
class RurozPortraitAtlas {
public:
    // The atlas of the face pictures, made on first use.
    static engine::UiAtlas& Atlas();
    // The sprite of portrait p (0..15); a portrait outside that range shows the first face.
    static std::string SpriteName(int portrait);
    // The colour of a part of portrait p's head model ("Head_Skin", "Head_Scalp", "Head_Beard", "Head_Eyes");
    // clear when the head has no such part.
    static engine::Color PartColor(int portrait, const std::string& part);
};
