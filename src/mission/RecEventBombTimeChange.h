#pragma once
#include "engine/core/Handle.h"
#include "mission/RecEvent.h"

class Bomb;

// A bomb's defusal time left after this tick; playback moves the shown timer to it.
class RecEventBombTimeChange : public RecEvent {
public:
    const char* kind() const override { return "RecEventBombTimeChange"; }
    explicit RecEventBombTimeChange(Bomb& bomb);
    void execute() override;
    engine::Ref<Bomb> bomb;
    float timeLeft = 0.0f;
};
