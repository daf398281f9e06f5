#pragma once
#include <cstdint>

#include "engine/core/Handle.h"
#include "mission/RecEvent.h"

// A soldier (index 0..3) received a morale boost; playback shows his status icon.
class RecEventMoraleBoostStart : public RecEvent {
public:
    const char* kind() const override { return "RecEventMoraleBoostStart"; }
    explicit RecEventMoraleBoostStart(int32_t guyIndex);
    void execute() override;
    int32_t guyIndex = 0;
};
