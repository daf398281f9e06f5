#pragma once
#include <cstdint>

// The after-action figures the battle counts as it goes; the report reads them. They are defined beside
// their reset, so whatever counts them links the reset too. The battle controller's
// creation zeroes roundsUsed; the battle code only raises them.
struct PostActionPopup {
    static int32_t consumablesUsed;
    static int32_t fragsUsed;
    static int32_t flashUsed;
    static int32_t energyUsed;
    static int32_t medpackUsed;
    static int32_t advmedpackUsed;
    static int32_t sniperUsed;
    // Shots fired by soldiers this mission.
    static int32_t roundsUsed;

    static void ResetCounters();
};
