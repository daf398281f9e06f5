#pragma once
#include "engine/core/Handle.h"
#include "mission/RecEvent.h"

class Bomb;
class Character;

// The Intelligence soldier's lookout found a hidden enemy or bomb near him; playback shows the ping.
// Exactly one of the two is set.
class RecEventLookoutPing : public RecEvent {
public:
    const char* kind() const override { return "RecEventLookoutPing"; }
    explicit RecEventLookoutPing(Character& seen);
    void execute() override;
    explicit RecEventLookoutPing(Bomb& seen);
    engine::Ref<Character> seenGuy;
    engine::Ref<Bomb> seenBomb;
};
