#pragma once
#include <cstdint>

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

// A character died (or, down, died for good); playback starts the death look.
class RecEventDeath : public RecEvent {
public:
    RecEventDeath(Character& c, Character* shooter);
    engine::Ref<Character> victim;
    engine::Ref<Character> shooter;
};
