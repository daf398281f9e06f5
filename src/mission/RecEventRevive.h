#pragma once
#include <cstdint>

#include "engine/core/Handle.h"
#include "mission/RecEvent.h"

class Character;

// A down soldier was revived with some health; playback stands him up again.
class RecEventRevive : public RecEvent {
public:
    const char* kind() const override { return "RecEventRevive"; }
    RecEventRevive(Character& guyRevived, int32_t healthOnRevive);
    void execute() override;
    engine::Ref<Character> guyRevived;
    int32_t healthOnRevive = 0;
};
