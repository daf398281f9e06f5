#pragma once
#include "engine/core/Handle.h"
#include "mission/RecEvent.h"

class Bomb;

// A hidden bomb was found in the simulation; playback shows it.
class RecEventRevealBomb : public RecEvent {
public:
    const char* kind() const override { return "RecEventRevealBomb"; }
    explicit RecEventRevealBomb(Bomb& bombToReveal);
    void execute() override;
    engine::Ref<Bomb> bombToReveal;
};
