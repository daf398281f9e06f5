#pragma once
#include "engine/core/Handle.h"
#include "mission/RecEvent.h"

class Bomb;

// A hidden bomb was found in the simulation; playback shows it.
class RecEventRevealBomb : public RecEvent {
public:
    explicit RecEventRevealBomb(Bomb& bombToReveal);
    engine::Ref<Bomb> bombToReveal;
};
