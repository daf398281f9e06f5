#pragma once
#include <cstdint>
#include <vector>

#include "engine/math/Vector2.h"
#include "grid/CharacterPlacement.h"

// One scripted move of the tutorial, which its path tool accepts and nothing else.
struct TutorialPathSettings {
    // Grid x and z, cut toward zero when the cell is looked up; (0, 0) asks for no particular cell.
    engine::Vector2 goalCell;
    float goalCellRotation = 0;
    // The soldier takes the goal facing by himself once the goal waypoint is placed.
    bool autoRotate = false;
    // When not empty, its first placement is a cell on the way and the facing wanted there.
    std::vector<CharacterPlacement> midLineRotations;
    int32_t currMidLineRotation = -1;
};
