#pragma once
#include "engine/core/Handle.h"
#include "mission/RecEvent.h"

class Character;

// The impacts along a surprise shot's line.
class RecEventSurpriseShotParticles : public RecEvent {
public:
    RecEventSurpriseShotParticles(Character& shooter, Character& victim);
    engine::Ref<Character> shooter, victim;
};
