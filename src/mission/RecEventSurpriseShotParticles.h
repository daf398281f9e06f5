/*
 * Pairs the two characters of a surprise shot in one record. Both are passed by reference, shooter
 * first, then victim.
 */
#pragma once
#include "engine/core/Handle.h"
#include "mission/RecEvent.h"

class Character;

// The impacts along a surprise shot's line.
class RecEventSurpriseShotParticles : public RecEvent {
public:
    const char* kind() const override { return "RecEventSurpriseShotParticles"; }
    RecEventSurpriseShotParticles(Character& shooter, Character& victim);
    void execute() override;
    engine::Ref<Character> shooter, victim;
};
