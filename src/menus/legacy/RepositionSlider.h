#pragma once
#include "engine/core/Component.h"

// Places its object for the screen's safe area when it starts: half of `baseWidth` left of the canvas
// centre on a screen whose safe area is the whole screen, and as far left again, in proportion, as the
// safe area is narrower than the canvas (an offset relative to the canvas width).
class RepositionSlider : public engine::Component {
public:
    static constexpr float baseWidth = 957;

protected:
    void Start() override;
};
