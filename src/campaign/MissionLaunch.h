#pragma once
#include <optional>
#include <string>

class RurozListDataMission;

// The one launch of a mission that every menu shares: what the battle and the report read of it, then the
// level through the loading scene. The squad is not handed over; the battle reads the selected squad.
class MissionLaunch {
public:
    // Difficulty 1..5 (clamped; the records keep its index 0..4); `useUav` none leaves the UAV flag as it
    // is. With a mission, the game mode, the mission record's category, name and difficulty (saved, not
    // flushed) and the player values' current mission follow it.
    static void Launch(const RurozListDataMission* mission, int difficulty, std::optional<bool> useUav,
                       const std::string& level);
    // All of the launch but the level and its loading, for a menu that loads it later itself.
    static void Enter(const RurozListDataMission* mission, int difficulty, std::optional<bool> useUav);
    // The mission's group: the name of its parent object; empty without one.
    static std::string CategoryOf(const RurozListDataMission& mission);
};
