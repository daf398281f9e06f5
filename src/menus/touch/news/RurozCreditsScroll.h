#pragma once

#include "engine/core/Component.h"

// The credits text: it rises while its panel is on screen (its world x below 1) and starts again from
// the bottom once it has passed `maximumY`.
class RurozCreditsScroll : public engine::Component {
public:
    bool offScreen = true;
    int maximumY = 300;
    float scrollSpeed = 100;
    int initY = -666;

protected:
    void OnEnable() override;
    void Update() override;
};
