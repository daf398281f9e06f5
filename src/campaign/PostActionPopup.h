#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Label;
}

// The older end-of-mission popup. Its static counters are what the battle counts as it goes (shots,
// consumables by kind); they are defined beside their reset, so whatever counts them links the reset
// too. The battle controller's creation zeroes roundsUsed; the battle code only raises them. As a
// component it fills its labels from the counters (nothing in the game shows it).
class PostActionPopup : public engine::Component {
public:
    static int32_t consumablesUsed;
    static int32_t fragsUsed;
    static int32_t flashUsed;
    static int32_t energyUsed;
    static int32_t medpackUsed;
    static int32_t advmedpackUsed;
    static int32_t sniperUsed;
    // Shots fired by soldiers this mission.
    static int32_t roundsUsed;
    // Filled by GameEnd::PARValues; enemiesKilled, equipmentUpkeep and diffBonus are raised by nothing.
    static int32_t enemiesKilled;
    static int32_t wounded;
    static int32_t criticallyWounded;
    static int32_t equipmentUpkeep;
    static float diffBonus;
    static int32_t totalSilver;

    engine::Ref<engine::Label> roundsUsedText, timeTakenText, woundedText, criticallyWoundedText,
        equipmentUpkeepText, difficultyBonusText, consumablesUsedText, silverRewardText, xpRewardText,
        successText;

    // Writes the counters into the labels; the rounds label shows the kills counter and the time label the
    // battle's current turn.
    void SetLabels(bool won);
    void ButtonPressed(const std::string&) {}

    static void ResetCounters();
};
