#pragma once
#include <functional>
#include <string>

class CharacterInfo;

// Calls from the player's records (soldiers, squads, the player values and the save sequence) into the
// subsystems built above them: achievements, analytics, the campaign data hub, the menus and the battle.
// Each of those installs its function at start-up. Until then the defaults keep the records working on
// their own, as in tools and tests: nothing is reported, no screen or battle is open.
class RecordLinks {
public:
    RecordLinks() = delete;

    // Reports a soldier's level to the achievements.
    static std::function<void(const CharacterInfo& record)> levelUp;
    // Sends an analytics event tag with its one number.
    static std::function<void(const std::string& tag, int number)> analyticsEvent;
    // Whether the legacy menu's debug-faces switch is on.
    static std::function<bool()> debugFaces;
    // The squad that the squad-creation screen works on; -1 when it works on none.
    static std::function<int()> squadBeingCreated;
    // After a soldier's record was written, so that the campaign hub's copy of it reloads.
    static std::function<void(int squadID, int soldierID)> soldierRecordSaved;
    // The filled item slots over the battle's soldiers; 0 outside a battle.
    static std::function<int()> battleFilledItemSlots;

    // The calls themselves; an empty function acts as its default.
    static void LevelUp(const CharacterInfo& record);
    static void AnalyticsEvent(const std::string& tag, int number);
    static bool DebugFaces();
    static int SquadBeingCreated();
    static void SoldierRecordSaved(int squadID, int soldierID);
    static int BattleFilledItemSlots();

    // Every function back to its default.
    static void ResetForTests();
};
