#pragma once
#include <cstdint>

#include "engine/core/Handle.h"
#include "mission/RecEvent.h"

class Character;

// Damage from a grenade or a breach charge (isCrit within the inner radius).
class RecEventGrenadeDamage : public RecEvent {
public:
    RecEventGrenadeDamage(Character& victim, int32_t damage, bool isCrit);
    engine::Ref<Character> victim;
    int32_t damage = 0;
    bool isCrit = false;
};
