#pragma once
#include "engine/core/Component.h"

// A screen marker tied to a world point; one whose isActive is false is no longer shown.
class OverlayElement : public engine::Component {
public:
    bool isActive = true;
};
