#pragma once
#include <cstdint>

// How the first turn goes through an entry door. The door-entry panel chooses it; the first turn's
// simulation carries it out.
struct DoorEntryManager {
    enum class EntryType : int32_t { Charge = 0, Pick = 1, Regular = 2, Shotgun = 3 };
};
