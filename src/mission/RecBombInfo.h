#pragma once
#include "mission/Bomb.h"

// A bomb at the start of a recorded turn.
struct RecBombInfo {
    RecBombInfo(float timeLeftToDefuse, Bomb::BombState bombState, bool isHidden)
        : timeLeftToDefuse(timeLeftToDefuse), bombState(bombState), isHidden(isHidden) {}
    float timeLeftToDefuse = 0;
    Bomb::BombState bombState = Bomb::BombState::active;
    bool isHidden = true;
};
