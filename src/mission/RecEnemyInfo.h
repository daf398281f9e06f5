#pragma once
#include "mission/RecCharInfo.h"

// An enemy at the start of a recorded turn.
struct RecEnemyInfo : RecCharInfo {
    RecEnemyInfo(int32_t health, bool isHidden, bool isFlashed)
        : RecCharInfo(health), isHidden(isHidden), isFlashed(isFlashed) {}
    // Not yet seen by the player.
    bool isHidden = true;
    // Stunned by a flash.
    bool isFlashed = false;
};
