#pragma once
#include <cstdint>

#include "combat/Character.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"

class Bomb;

// One death as the recording keeps it: what killed whom, from where, and the animation chosen for it.
struct DeathAction {
    DeathAction(Character::damageType type, Character* by, Character& dead, engine::Vector3 origin,
                int32_t anim)
        : damType(type), shooter(by), victim(&dead), grenadePos(origin), deathAnim(anim) {}
    // The defusal of the last bomb, shown as the mission's closing shot: nobody died.
    DeathAction(Character::damageType type, Character& defuser, Bomb& defused);

    Character::damageType damType = Character::damageType::bullet;
    engine::Ref<Character> shooter;
    engine::Ref<Character> victim;
    // Origin of explosive damage, else (0, 0, 0).
    engine::Vector3 grenadePos{0, 0, 0};
    engine::Ref<Bomb> bomb;
    int32_t deathAnim = 0;
    // Playback waits a moment before the death look (set for the kill camera's replay).
    bool delayed = false;
};
