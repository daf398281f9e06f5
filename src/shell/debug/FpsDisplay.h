#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class ScreenText;
}

// A frame-rate counter on the object's screen text: the mean rate of the real frames of each
// `updateInterval`, as "FrameRate = 59.87".
class FpsDisplay : public engine::Component {
public:
    float updateInterval = 0.5f;
    float accum = 0;
    float frames = 0;
    float timeleft = 0;

protected:
    void Start() override;
    void Update() override;

private:
    engine::Ref<engine::ScreenText> text_;
};
