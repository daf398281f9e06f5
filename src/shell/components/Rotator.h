#pragma once
#include "engine/core/Component.h"

// Turns its object about its own y axis at 30 degrees per second of game time.
class Rotator : public engine::Component {
protected:
    void Update() override;
};
