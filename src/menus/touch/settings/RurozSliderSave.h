#pragma once

#include "engine/core/Component.h"

// On a volume slider: it starts at the volume the platform holds and, when destroyed, stores its value
// as "Slider_" followed by its object's name.
class RurozSliderSave : public engine::Component {
public:
    bool music = true;

protected:
    void Start() override;
    void OnDestroy() override;
};
