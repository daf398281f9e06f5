#pragma once
#include <array>
#include <cstdint>
#include <string>

class Character;

// The results of the mission just ended, which the report scene shows: filled once by the battle
// controller's mission end, kept process-wide until the next mission ends.
struct AfterActionReport {
    static constexpr size_t kSlots = 4;

    static int32_t consecutiveWins;
    static bool eMissionSuccess;
    static int32_t eStarsBefore;
    static int32_t eStarsRecieved;
    static std::array<int32_t, kSlots> eXpGained;
    static std::array<bool, kSlots> eLeveledUp;
    // The award shown (a tester's bonus is not included).
    static int32_t eSilverGained;
    static std::array<int32_t, kSlots> eEnemiesKilled;
    static std::array<int32_t, kSlots> eEnemiesAssisted;
    static std::array<int32_t, kSlots> eDamageTaken;
    static float eTotalDamageTaken;
    static std::array<int32_t, kSlots> eSpecialActions;
    // Playing time of the mission in seconds of simulated time.
    static float eTimeTaken;
    static int32_t eSoldiersWounded;
    static int32_t eSoldiersCritical;
    static int32_t eSoldiersDead;
    static std::array<std::string, kSlots> eConsumablesUsedSlot1;
    static std::array<std::string, kSlots> eConsumablesUsedSlot2;

    // The catalogue price of the consumables the soldiers spent from their item slots this mission (the
    // names above); a name the catalogue lacks costs nothing.
    static int32_t silverExpenses();

    // Everything back to "no mission ended yet".
    static void Reset();
};
