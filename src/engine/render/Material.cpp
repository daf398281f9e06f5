/*
 * Holds a material's shader choice and its named properties, and reduces them to the colour used
 * for drawing. setShader looks the name up in a fixed table and derives lighting, blending and the
 * render queue from it. Getters search small vectors and fall back to a default without adding
 * anything, while setters create the missing entry. drawColor combines several of those properties
 * by name.
 */
#include "engine/render/Material.h"

#include <algorithm>
#include <atomic>

#include "engine/log/Log.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

struct ShaderKind {
    const char* name;
    bool lit;
    BlendMode blend;
};

constexpr ShaderKind kShaders[] = {
    {"Standard", true, BlendMode::Opaque},
    {"Diffuse", true, BlendMode::Opaque},
    {"Unlit", false, BlendMode::Opaque},
    {"Transparent", true, BlendMode::Transparent},
    {"Unlit/Transparent", false, BlendMode::Transparent},
    {"Additive", false, BlendMode::Additive},
    {"Particles/Additive", false, BlendMode::Additive},
    {"Particles/Alpha Blended", false, BlendMode::Transparent},
};

// T deduces as const or non-const, so getters and setters share this search; a miss returns end().
template <class T>
auto FindIn(T& items, std::string_view key) {
    return std::find_if(items.begin(), items.end(), [&](const auto& item) { return item.first == key; });
}

}  // namespace

uint64_t Material::NextId() {
    // Counting starts at 1, and the atomic increment gives concurrent callers different ids.
    static std::atomic<uint64_t> next{1};
    return next++;
}

Material::Material(std::string shaderName) {
    setShader(std::move(shaderName));
    colors_.emplace_back("_Color", Color::white());
    textures_.push_back({"_MainTex", nullptr, {0, 0}, {1, 1}});
}

// id_ is left out of the list on purpose of its default initialiser, which then draws a fresh id.
// A new field must be added here or copies silently lose it. Property values are copied, but the
// textures themselves stay shared through their pointers.
Material::Material(const Material& other)
    : name(other.name),
      renderQueue(other.renderQueue),
      enableInstancing(other.enableInstancing),
      isPlaceholder(other.isPlaceholder),
      shader_(other.shader_),
      lit_(other.lit_),
      blend_(other.blend_),
      colors_(other.colors_),
      floats_(other.floats_),
      textures_(other.textures_) {}

void Material::setShader(std::string shaderName) {
    // The match is exact and case-sensitive, so "standard" takes the unknown branch.
    auto kind = std::find_if(std::begin(kShaders), std::end(kShaders),
                             [&](const ShaderKind& k) { return shaderName == k.name; });
    if (kind == std::end(kShaders)) {
        Log::Warning("unknown shader '" + shaderName + "' for material '" + name + "'; drawn lit and opaque");
        lit_ = true;
        blend_ = BlendMode::Opaque;
    } else {
        lit_ = kind->lit;
        blend_ = kind->blend;
    }
    // Overwrites any queue set earlier, so a custom renderQueue has to be assigned after the
    // shader: 2500 followed by a switch to "Additive" ends up as 3000.
    renderQueue = blend_ == BlendMode::Opaque ? 2000 : 3000;
    // Moved last because the lookup and the warning above still read the name.
    shader_ = std::move(shaderName);
}

// A texture slot counts even while its texture is null, so "_MainTex" is present on a new
// material.
bool Material::HasProperty(std::string_view property) const {
    return FindIn(colors_, property) != colors_.end() || FindIn(floats_, property) != floats_.end() ||
           FindTexture(property) != nullptr;
}

Color Material::GetColor(std::string_view property) const {
    auto it = FindIn(colors_, property);
    return it == colors_.end() ? Color::clear() : it->second;
}

void Material::SetColor(std::string_view property, Color value) {
    auto it = FindIn(colors_, property);
    if (it == colors_.end()) {
        colors_.emplace_back(std::string(property), value);
    } else {
        it->second = value;
    }
}

float Material::GetFloat(std::string_view property) const {
    auto it = FindIn(floats_, property);
    return it == floats_.end() ? 0.0f : it->second;
}

void Material::SetFloat(std::string_view property, float value) {
    auto it = FindIn(floats_, property);
    if (it == floats_.end()) {
        floats_.emplace_back(std::string(property), value);
    } else {
        it->second = value;
    }
}

Material::TextureSlot* Material::FindTexture(std::string_view property) {
    for (TextureSlot& slot : textures_)
        if (slot.name == property) return &slot;
    return nullptr;
}

const Material::TextureSlot* Material::FindTexture(std::string_view property) const {
    for (const TextureSlot& slot : textures_)
        if (slot.name == property) return &slot;
    return nullptr;
}

// Finds or creates the slot. The reference lasts only until textures_ next grows, so the setters
// use it at once. Setting just an offset therefore also creates a slot, with no texture and scale
// 1.
Material::TextureSlot& Material::Slot(std::string_view property) {
    if (TextureSlot* slot = FindTexture(property)) return *slot;
    textures_.push_back({std::string(property), nullptr, {0, 0}, {1, 1}});
    return textures_.back();
}

std::shared_ptr<Texture> Material::GetTexture(std::string_view property) const {
    const TextureSlot* slot = FindTexture(property);
    return slot ? slot->texture : nullptr;
}

void Material::SetTexture(std::string_view property, std::shared_ptr<Texture> texture) {
    Slot(property).texture = std::move(texture);
}

Vector2 Material::GetTextureOffset(std::string_view property) const {
    const TextureSlot* slot = FindTexture(property);
    return slot ? slot->offset : Vector2(0, 0);
}

void Material::SetTextureOffset(std::string_view property, Vector2 offset) {
    Slot(property).offset = offset;
}

Vector2 Material::GetTextureScale(std::string_view property) const {
    const TextureSlot* slot = FindTexture(property);
    return slot ? slot->scale : Vector2(1, 1);
}

void Material::SetTextureScale(std::string_view property, Vector2 scale) {
    Slot(property).scale = scale;
}

Color Material::drawColor() const {
    Color c = color();
    // A glow colour replaces "_Color" entirely; the tint and intensity steps then apply to
    // whichever was chosen.
    if (auto glow = FindIn(colors_, "_GlowColor"); glow != colors_.end()) c = glow->second;
    // The tint modulates the base colour rather than replacing it: a pulsing marker keeps its own hue.
    if (auto tint = FindIn(colors_, "_TintColor"); tint != colors_.end()) c = c * (tint->second * 2.0f);
    // Only additive materials read "_Intensity", and alpha is left as it was: red 0.4 at intensity
    // 1.5 becomes 0.6.
    if (blend_ == BlendMode::Additive)
        if (auto intensity = FindIn(floats_, "_Intensity"); intensity != floats_.end())
            c = Color(c.r * intensity->second, c.g * intensity->second, c.b * intensity->second, c.a);
    return c;
}

}  // namespace engine
