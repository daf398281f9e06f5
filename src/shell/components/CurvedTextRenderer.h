#pragma once
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Rect.h"

namespace engine {
class Material;
class MeshFilter;
class MeshRenderer;
class UiFontFace;
}  // namespace engine

// A short text laid as one mesh of glyph quads along the inside of a circle (or an outward spiral), so a
// label can run around a ring. The owner writes `text`; the mesh follows on the next frame. Glyphs come
// from a baked font face; a character the face lacks takes its fallback glyph ("?").
class CurvedTextRenderer : public engine::Component {
public:
    // A glyph as the layout reads it: its atlas rectangle in pixels (y from the top) and its bearing.
    struct Glyph {
        float x = 0, y = 0, width = 0, height = 0;
        float offsetX = 0;
    };

    std::string font = "DejaVuSans-Bold";  // a face of the UI fonts
    int fontPixels = 32;
    std::string text;
    engine::Vector2 fontImageSize;  // set from the face's atlas on start
    float characterHeight = 1;
    float innerCircleRadius = 1;
    float angleStep = 2;
    float offsetStepMultiplier = 3;
    float minStepOffset = 4;
    float spiralAmount = 0;
    engine::Ref<engine::MeshFilter> filter;
    engine::Ref<engine::MeshRenderer> renderer;
    std::string lastText = "FFFFFFFFF";
    int alphaColor = 255;
    // The material's colour, multiplied into the glyphs (a shadow is drawn dark).
    engine::Color tint = engine::Color::white();

    engine::Rect NormalizedGlyph(const Glyph& glyph) const;
    static engine::Vector3 RotatePoint(engine::Vector3 point, engine::Vector3 pivot, float angle,
                                       float radius);
    // The glyph of a code point in the face, the fallback glyph for one the face lacks.
    static Glyph GlyphOf(const engine::UiFontFace& face, char32_t codepoint);
    // Lays out `text` now into the mesh (what a frame does when the text changed).
    void Rebuild();

protected:
    void OnCloned(const engine::CloneMap& map) override;
    void Start() override;
    void Update() override;

private:
    const engine::UiFontFace* face_ = nullptr;
};
