#pragma once
#include <cstdint>
#include <string>

#include "combat/DeathAction.h"
#include "engine/core/Handle.h"

class Character;

// One recorded event of a turn, stamped with the recording frame (tick) it happened in. Playback calls
// back into the character to show it.
class RecEvent {
public:
    virtual ~RecEvent() = default;
    int32_t frame = 0;
};

// A hidden character was revealed in the simulation; playback shows him.
class RecEventRevealEnemy : public RecEvent {
public:
    explicit RecEventRevealEnemy(Character& c);
    engine::Ref<Character> enemy;
};

// A dead soldier went down (down-but-not-out mode).
class RecEventDbno : public RecEvent {
public:
    explicit RecEventDbno(Character& c);
    engine::Ref<Character> victim;
};

// A shot was fired: the damage it dealt (0 for a miss) and its outcome tag ("crit", "graze", or "" for a
// standard hit or a miss).
class RecEventGunshot : public RecEvent {
public:
    RecEventGunshot(Character& shooter, Character& target, int32_t damage, std::string tag);
    engine::Ref<Character> shooter, target;
    int32_t damage = 0;
    std::string tag;
};

// Damage that came with another character's shot (the later characters of a shotgun's spread).
class RecEventTakeDamage : public RecEvent {
public:
    RecEventTakeDamage(Character& shooter, Character& victim, int32_t damage, std::string tag);
    engine::Ref<Character> shooter, victim;
    int32_t damage = 0;
    std::string tag;
};

// A character died (or, down, died for good); playback starts the death look.
class RecEventDeath : public RecEvent {
public:
    RecEventDeath(Character& c, DeathAction action);
    engine::Ref<Character> victim;
    DeathAction deathAction;
};

// The death that decided the turn: the camera replays it before the turn ends.
class RecEventKillcam : public RecEvent {
public:
    explicit RecEventKillcam(DeathAction action);
    DeathAction deathAction;
};
