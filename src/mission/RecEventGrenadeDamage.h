#pragma once
#include <cstdint>

#include "engine/core/Handle.h"
#include "mission/RecEvent.h"

class Character;

// Damage from a grenade or a breach charge (isCrit within the inner radius).
class RecEventGrenadeDamage : public RecEvent {
public:
    const char* kind() const override { return "RecEventGrenadeDamage"; }
    RecEventGrenadeDamage(Character& victim, int32_t damage, bool isCrit);
    void execute() override;
    engine::Ref<Character> victim;
    int32_t damage = 0;
    bool isCrit = false;
};
