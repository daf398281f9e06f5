#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Slider.h"
#include "shell/HoldRepeat.h"

// A plus or minus button of a volume: a tap steps the volume once; holding it steps again after
// 0.25 s, then each wait 0.9 times the one before, in real time while the game is slowed. Between presses
// the slider shows the volume the platform holds.
class RurozAudioSlider : public engine::Component, public HoldRepeat {
public:
    float amount = 0.1f;
    bool music = true;
    engine::Ref<engine::Slider> audioSlider;

    RurozAudioSlider() { realTimeWhenSlowed = true; }
    void OnPress(bool pressed);
    void triggered();

protected:
    void Awake() override;
    void Update() override;
};
