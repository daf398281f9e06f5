#pragma once
#include "engine/core/Component.h"
#include "engine/math/Color.h"

// One block of a health ring. It lights and goes out with a short flash (red and white going out, green
// and white appearing) on the real-time clock, so it animates while planning holds the game still. The
// block draws through its object's renderer, whose material instance has "_GlowColor" and "_FalloffColor".
class HealthBlock : public engine::Component {
public:
    static constexpr float kFlashSeconds = 0.2f;

    float timeToDeactivate = 0;
    float timeToActivate = 0;
    bool isDeactivating = false;
    bool isActivating = false;
    engine::Color originalGlowColor, originalFalloffColor;
    bool initialized = false;

    // The flash value of a time left in seconds: 50 (white) at the ends and the middle of a flash, 0 (pure
    // red or green) at 150 and 50 ms left.
    static float FlashValue(float timeLeft);

    void immediateReactivate();
    void immediateDeactivate();
    void deactivate();
    void reactivate();
    // One step of the flash; the ring's blocks run it every frame through Update.
    void Step(float dt);

protected:
    void OnEnable() override;
    void Update() override;

private:
    void SetColors(engine::Color c);
};
