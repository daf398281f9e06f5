#pragma once
#include "engine/core/Component.h"

// A background that slowly grows, and steps back a little once it has grown past its limit.
class MenuBackgroundScroll : public engine::Component {
public:
    static constexpr float kLimitX = 4330;

protected:
    void Update() override;
};
