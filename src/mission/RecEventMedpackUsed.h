#pragma once
#include <cstdint>

#include "engine/core/Handle.h"
#include "mission/RecEvent.h"

class Character;

// A character was healed by a medpack or regeneration; playback raises his shown health.
class RecEventMedpackUsed : public RecEvent {
public:
    const char* kind() const override { return "RecEventMedpackUsed"; }
    RecEventMedpackUsed(Character& healee, int32_t healAmount);
    void execute() override;
    engine::Ref<Character> healee;
    int32_t healAmount = 0;
};
