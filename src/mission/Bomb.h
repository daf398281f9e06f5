#pragma once
#include <vector>

#include "engine/core/Component.h"

class GridCell;

// A defusal bomb standing on one or more cells. The grid reads whether it is still hidden and where it
// stands; the timer and the defusal come with the battle.
class Bomb : public engine::Component {
public:
    bool isHidden = true;
    // Seconds of defusal work left (simulation) and the value the timer shows (playback).
    float timeLeftToDefuse = 0.0f;
    float visualTimeLeftToDefuse = 0.0f;
    std::vector<GridCell*> myGridCells;

    // Marks the bomb shown (the reveal event and the look come with playback).
    void showMe() { isHidden = false; }
};
