#pragma once
#include "engine/core/Component.h"

// A brightness tweak for gun materials that works only inside a scene editor. This game has none, so the
// tool does nothing, as in a player build.
class TamselGunTestingTool : public engine::Component {
public:
    float brightnessThinger = 1;
    float dontChangeMe = 1;
};
