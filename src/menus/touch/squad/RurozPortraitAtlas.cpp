/*
 * Paints the recruits' faces into one shared atlas, built on the first call of Atlas() and kept
 * until a process reset. The build reads part colours from each head model through PartColor and
 * turns them into a JSON recipe of flat shapes. SpriteName supplies the keys of the build and the
 * names callers look up, so the two agree.
 */
#include "menus/touch/squad/RurozPortraitAtlas.h"

#include <array>
#include <memory>
#include <nlohmann/json.hpp>

#include "engine/core/Object.h"
#include "engine/core/ResetRegistry.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UiAtlas.h"
#include "presentation/figures/HeadFaces.h"

namespace {
std::unique_ptr<engine::UiAtlas>& Slot() {
    static std::unique_ptr<engine::UiAtlas> atlas;
    return atlas;
}
// Drops the atlas, and the next Atlas() call paints a new one. A reference or pointer taken before
// the reset does not outlive it.
const engine::ResetRegistration kReset{"Portrait atlas", engine::ResetScope::Process, [] { Slot().reset(); }};

nlohmann::json Rgba(engine::Color c) {
    return nlohmann::json::array({c.r, c.g, c.b, c.a});
}

// The area is left, bottom, right, top as fractions of the picture, with y going up: on 64 pixels
// the neck's 0.4 to 0.6 runs from 25.6 to 38.4.
nlohmann::json Layer(const char* shape, engine::Color c, std::array<float, 4> area, float radius = 0) {
    nlohmann::json layer = {{"shape", shape}, {"color", Rgba(c)}, {"area", area}};
    if (radius > 0) layer["radius"] = radius;
    return layer;
}

// A face seen from the front: neck, head, hair across the top, eyes, and the beard when the head has one.
nlohmann::json FaceRecipe(int p) {
    const engine::Color skin = RurozPortraitAtlas::PartColor(p, "Head_Skin");
    const engine::Color hair = RurozPortraitAtlas::PartColor(p, "Head_Scalp");
    const engine::Color eyes = RurozPortraitAtlas::PartColor(p, "Head_Eyes");
    const engine::Color beard = RurozPortraitAtlas::PartColor(p, "Head_Beard");
    nlohmann::json layers = nlohmann::json::array();
    // The background fills the whole picture, so it has to be the first layer; hair, eyes and
    // beard follow the skin they lie on.
    layers.push_back(Layer("roundedRect", {0.16f, 0.2f, 0.25f, 1}, {0, 0, 1, 1}, 8));
    layers.push_back(Layer("rect", skin, {0.4f, 0.04f, 0.6f, 0.24f}));
    layers.push_back(Layer("roundedRect", skin, {0.24f, 0.16f, 0.76f, 0.84f}, 10));
    layers.push_back(Layer("rect", hair, {0.22f, 0.74f, 0.78f, 0.9f}));
    layers.push_back(Layer("rect", eyes, {0.32f, 0.52f, 0.44f, 0.58f}));
    layers.push_back(Layer("rect", eyes, {0.56f, 0.52f, 0.68f, 0.58f}));
    // A head without a beard piece gives the clear colour, whose alpha is 0, and so gets no beard
    // layer.
    if (beard.a > 0) layers.push_back(Layer("rect", beard, {0.3f, 0.18f, 0.7f, 0.36f}));
    return {{"size", {64, 64}}, {"layers", layers}};
}
}  // namespace

engine::Color RurozPortraitAtlas::PartColor(int portrait, const std::string& part) {
    // The same fallback as in SpriteName, so a bad index such as -1 takes both name and colours
    // from head 0.
    if (portrait < 0 || portrait >= HeadFaces::kHeadCount) portrait = 0;
    const engine::Object* head = HeadFaces::LoadHead(HeadFaces::headBlueprints()[size_t(portrait)]);
    engine::Object* piece = head ? head->FindDescendant(part) : nullptr;
    engine::Renderer* r = piece ? piece->GetComponent<engine::Renderer>() : nullptr;
    std::shared_ptr<engine::Material> m = r ? r->sharedMaterial() : nullptr;
    return m ? m->color() : engine::Color::clear();
}

std::string RurozPortraitAtlas::SpriteName(int portrait) {
    if (portrait < 0 || portrait >= HeadFaces::kHeadCount) portrait = 0;
    return "Mug" + std::to_string(portrait);
}

engine::UiAtlas& RurozPortraitAtlas::Atlas() {
    if (!Slot()) {
        nlohmann::json sprites = nlohmann::json::object();
        for (int p = 0; p < HeadFaces::kHeadCount; ++p) sprites[SpriteName(p)] = FaceRecipe(p);
        Slot() = std::make_unique<engine::UiAtlas>("Portraits", nlohmann::json{{"sprites", sprites}});
    }
    return *Slot();
}
