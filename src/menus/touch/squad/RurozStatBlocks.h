#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"

namespace engine {
class Sprite;
}

// The block bar of a rating: N front blocks filled from the left to a fraction in 0..1, and a row of back
// blocks behind them that shows the other end of a change (a gain in green, a loss in red).
class RurozStatBlocks : public engine::Component {
public:
    static const engine::Color kLossColor;
    static const engine::Color kGainColor;

    std::vector<engine::Ref<engine::Sprite>> blocks;
    std::vector<engine::Ref<engine::Sprite>> backBlocks;
    engine::Ref<engine::Sprite> icon;
    float percentSetTo = 0.f;

    // Block i shows when perc >= i/N, at full width when perc > (i+1)/N, else at width (perc - i/N) * N.
    void setPercent(float perc);
    void setPercentBack(float perc);
    void setValue(float value, float min, float max);
    // Equal values give a plain bar; a loss shows red beyond the new fill, a gain green beyond the old.
    void setModifiedPercent(float oldPerc, float newPerc);
    void setBlockColor(engine::Color color);
    void setBackBlockColor(engine::Color color);
    void hideBackBlocks();
    // Hides the icon; the attribute is not used.
    void setSpriteIcon(const std::string& attribute);

    // A bar of `count` blocks under `parent`, `width` wide in all: an object "StatBlocks" with the front
    // and back rows as child sprites.
    static RurozStatBlocks* Create(engine::Object* parent, int count = 10, float width = 400,
                                   float height = 24);

private:
    static void Fill(std::vector<engine::Ref<engine::Sprite>>& row, float perc);
};
