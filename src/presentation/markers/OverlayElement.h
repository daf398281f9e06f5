#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

// A screen marker tied to a world point; one whose isActive is false is no longer shown.
class OverlayElement : public engine::Component {
public:
    bool isActive = true;
    // How the marker moves about its world point (4 hovers over it, 5 circles it).
    int32_t movementType = 0;
    engine::Vector3 worldPosition;
};
