#pragma once
#include <cstdint>

#include "engine/core/Handle.h"
#include "mission/RecEvent.h"

// A soldier's (index 0..3) morale boost ended; playback hides his status icon.
class RecEventMoraleBoostEnd : public RecEvent {
public:
    const char* kind() const override { return "RecEventMoraleBoostEnd"; }
    explicit RecEventMoraleBoostEnd(int32_t guyIndex);
    void execute() override;
    int32_t guyIndex = 0;
};
