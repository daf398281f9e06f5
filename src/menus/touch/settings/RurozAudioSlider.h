#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Slider.h"

// A plus or minus button of a volume: a tap steps the volume once; holding it steps again after
// 0.25 s, then each wait 0.9 times the one before. Between presses the slider shows the volume the
// platform holds.
class RurozAudioSlider : public engine::Component {
public:
    float amount = 0.1f;
    bool music = true;
    engine::Ref<engine::Slider> audioSlider;
    bool hasIncreased = false;
    bool holding = false;
    float timer = 0;
    float timeToTrigger = 0.3f;

    void OnPress(bool pressed);
    void triggered();

protected:
    void Awake() override;
    void Update() override;
};
