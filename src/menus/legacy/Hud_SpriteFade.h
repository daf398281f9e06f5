#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Sprite;
}

// Fades the sprite of its own object in or out at a rate in alpha per second, until it passes 1 or 0 (a
// sprite faded in ends just above 1).
class Hud_SpriteFade : public engine::Component {
public:
    engine::Ref<engine::Sprite> mySprite;
    bool fUp = false;
    bool active = false;
    float rate = 0;  // negative while fading out

    void fadeUp(float rate2);
    void fadeDown(float rate2);

protected:
    void Start() override;
    void Update() override;
};
