#pragma once
#include <cstdint>

class RurozListDataMission;

// What every front-end's launch hands to the next battle: the difficulty (1 to 5), the mission's mode and
// the UAV option for the battle controller; the mission being played, with its difficulty index 0 to 4,
// in the mission record (saved) and in the player values. The caller then names the level and loads it.
namespace MissionLaunch {
void Enter(const RurozListDataMission& mission, int32_t difficulty, bool useUav);
}  // namespace MissionLaunch
