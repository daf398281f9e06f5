#pragma once
#include <string>

#include "engine/ui/UiAtlas.h"
#include "engine/ui/Widget.h"

namespace engine {

// A widget showing one sprite of an atlas (the default atlas when `atlas` is none), tinted by its
// colour. Simple stretches the sprite over the rectangle; Sliced keeps the nine-slice border at its size
// (`pixelSize` canvas units per atlas pixel) and stretches the middle; Filled shows `fillAmount` of it
// from the left (bottom when vertical; the other end when `invertFill`). An empty name draws nothing.
class Sprite : public Widget {
public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillDirection { Horizontal, Vertical };

    UiAtlas* atlas = nullptr;
    std::string spriteName;
    Type type = Type::Simple;
    FillDirection fillDirection = FillDirection::Horizontal;
    float fillAmount = 1;
    bool invertFill = false;
    bool fillCenter = true;  // sliced: draw the middle too
    float pixelSize = 1;

    // An atlas by name (UiAtlas::Get); an empty name keeps the atlas.
    struct AtlasByName {
        bool Read(const FieldReader& f, const std::string& key, UiAtlas*& atlas) const;
    };
    template <class S, class V>
    static void VisitFields(S& s, V& visit) {
        Widget::VisitFields(s, visit);
        visit("atlas", s.atlas, AtlasByName{});
        visit("spriteName", s.spriteName);
        visit("spriteType", s.type, EnumNames<Type, 3>{{"Simple", "Sliced", "Filled"}});
        visit("fillDirection", s.fillDirection, EnumNames<FillDirection, 2>{{"Horizontal", "Vertical"}});
        visit("fillAmount", s.fillAmount);
        visit("invertFill", s.invertFill);
        visit("fillCenter", s.fillCenter);
        visit("pixelSize", s.pixelSize);
    }

    UiAtlas& currentAtlas() const { return atlas ? *atlas : UiAtlas::Default(); }
    // Whether the atlas draws this name from a recipe (a placeholder does not count).
    bool atlasHoldsSprite() const { return !spriteName.empty() && currentAtlas().HasSprite(spriteName); }
    // The sprite's entry, painted on first use; none for an empty name.
    const UiSpriteData* spriteData();
    // The sprite's size in atlas pixels, and its outer and inner (inside the border) rectangles there.
    Vector2 spritePixelSize();
    UiRect outerRect();
    UiRect innerRect();
    // Sizes the widget to the sprite's pixels times `pixelSize`.
    void MakePixelPerfect();

    void PrepareGeometry() override;
    void Fill(UiQuadWriter& out) const override;

private:
    const UiSpriteData* data_ = nullptr;
    const UiAtlas* resolvedAtlas_ = nullptr;
    std::string resolvedName_;
};

}  // namespace engine
