#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace engine {

class Texture;

// How a material's fragments meet what is already drawn.
enum class BlendMode { Opaque, Transparent, Additive };

// Surface settings shared by the renderers that use it: a shader name (which fixes lighting and
// blending), named colour, float and texture properties, and the draw order among materials.
//
// Every material has "_Color" (white) and "_MainTex" (none, scale 1, offset 0); other properties exist
// once set, by code or by the recipe the material was loaded from. Reading one that does not exist gives
// clear colour, 0 or none.
class Material {
public:
    std::string name;
    int renderQueue = 2000;  // lower draws first; 3000 and above are blended after the opaque ones
    bool enableInstancing = false;
    bool isPlaceholder = false;  // stands in for a material that could not be loaded

    // Shader names: "Standard" / "Diffuse" (lit, opaque), "Unlit", "Transparent" (lit, blended),
    // "Unlit/Transparent", "Additive" / "Particles/Additive" (unlit, added), "Particles/Alpha Blended".
    // An unknown name is logged and drawn lit and opaque.
    explicit Material(std::string shaderName = "Standard");
    // An independent copy (a renderer's own instance), with a fresh id.
    Material(const Material& other);
    Material& operator=(const Material&) = delete;

    const std::string& shader() const { return shader_; }
    void setShader(std::string shaderName);
    bool lit() const { return lit_; }
    BlendMode blendMode() const { return blend_; }

    bool HasProperty(std::string_view property) const;
    Color GetColor(std::string_view property) const;
    void SetColor(std::string_view property, Color value);
    float GetFloat(std::string_view property) const;
    void SetFloat(std::string_view property, float value);
    int GetInt(std::string_view property) const { return int(GetFloat(property)); }
    void SetInt(std::string_view property, int value) { SetFloat(property, float(value)); }
    std::shared_ptr<Texture> GetTexture(std::string_view property) const;
    void SetTexture(std::string_view property, std::shared_ptr<Texture> texture);
    Vector2 GetTextureOffset(std::string_view property) const;
    void SetTextureOffset(std::string_view property, Vector2 offset);
    Vector2 GetTextureScale(std::string_view property) const;
    void SetTextureScale(std::string_view property, Vector2 scale);

    // "_Color" and "_MainTex".
    Color color() const { return GetColor("_Color"); }
    void setColor(Color c) { SetColor("_Color", c); }
    std::shared_ptr<Texture> mainTexture() const { return GetTexture("_MainTex"); }
    void setMainTexture(std::shared_ptr<Texture> t) { SetTexture("_MainTex", std::move(t)); }
    Vector2 mainTextureOffset() const { return GetTextureOffset("_MainTex"); }
    void setMainTextureOffset(Vector2 o) { SetTextureOffset("_MainTex", o); }
    Vector2 mainTextureScale() const { return GetTextureScale("_MainTex"); }
    void setMainTextureScale(Vector2 s) { SetTextureScale("_MainTex", s); }

    // The tint the backend multiplies into every fragment: "_GlowColor", else "_Color", multiplied by
    // "_TintColor" doubled when there is one (so mid grey is neutral, as particle materials are
    // authored); an additive material's colour is scaled by "_Intensity" when it has one.
    Color drawColor() const;

    uint64_t id() const { return id_; }

    // Float properties of an untextured material that checkers the ground: cells of kCheckerSize world
    // units (none or 0: no checker), one centred at (kCheckerX, kCheckerZ) drawn as is, its four
    // neighbours' colours times kCheckerShade, and so on alternately.
    static constexpr const char* kCheckerX = "_CheckerX";
    static constexpr const char* kCheckerZ = "_CheckerZ";
    static constexpr const char* kCheckerSize = "_CheckerSize";
    static constexpr const char* kCheckerShade = "_CheckerShade";

private:
    struct TextureSlot {
        std::string name;
        std::shared_ptr<Texture> texture;
        Vector2 offset{0, 0};
        Vector2 scale{1, 1};
    };
    TextureSlot* FindTexture(std::string_view property);
    const TextureSlot* FindTexture(std::string_view property) const;
    TextureSlot& Slot(std::string_view property);
    static uint64_t NextId();

    std::string shader_;
    bool lit_ = true;
    BlendMode blend_ = BlendMode::Opaque;
    // Few properties per material: linear search over small vectors beats maps and keeps their order.
    std::vector<std::pair<std::string, Color>> colors_;
    std::vector<std::pair<std::string, float>> floats_;
    std::vector<TextureSlot> textures_;
    uint64_t id_ = NextId();
};

}  // namespace engine
