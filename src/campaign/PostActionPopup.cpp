/*
 * Holds the mission counters and copies them into the popup's labels. The counters are static, so
 * they outlive a popup and are shared by all popups until ResetCounters clears them. SetLabels
 * only reads them, so the labels show the values at the time of the call and need another call
 * after a change.
 */
#include "campaign/PostActionPopup.h"

#include "engine/core/ResetRegistry.h"
#include "engine/math/Numbers.h"
#include "engine/ui/Label.h"
#include "mission/GameManager.h"
#include "shell/LocStrings.h"

int32_t PostActionPopup::consumablesUsed = 0;
int32_t PostActionPopup::fragsUsed = 0;
int32_t PostActionPopup::flashUsed = 0;
int32_t PostActionPopup::energyUsed = 0;
int32_t PostActionPopup::medpackUsed = 0;
int32_t PostActionPopup::advmedpackUsed = 0;
int32_t PostActionPopup::sniperUsed = 0;
int32_t PostActionPopup::roundsUsed = 0;
int32_t PostActionPopup::enemiesKilled = 0;
int32_t PostActionPopup::wounded = 0;
int32_t PostActionPopup::criticallyWounded = 0;
int32_t PostActionPopup::equipmentUpkeep = 0;
float PostActionPopup::diffBonus = 0;
int32_t PostActionPopup::totalSilver = 0;

// A counter added above must be zeroed here too, or its value survives a reset.
void PostActionPopup::ResetCounters() {
    consumablesUsed = fragsUsed = flashUsed = energyUsed = medpackUsed = advmedpackUsed = sniperUsed = 0;
    roundsUsed = enemiesKilled = wounded = criticallyWounded = equipmentUpkeep = totalSilver = 0;
    diffBonus = 0;
}

void PostActionPopup::SetLabels(bool won) {
    auto set = [](const engine::Ref<engine::Label>& label, const std::string& text) {
        // An empty handle is skipped, so a popup that lacks some of the labels can still be
        // filled.
        if (engine::Label* l = label.get()) l->text = text;
    };
    set(successText, LocStrings::strings[won ? "success" : "failure"]);
    set(roundsUsedText, std::to_string(enemiesKilled));
    set(timeTakenText, std::to_string(GameManager::m ? GameManager::m->currentTurn : 0));
    set(woundedText, std::to_string(wounded));
    set(criticallyWoundedText, std::to_string(criticallyWounded));
    set(equipmentUpkeepText, std::to_string(equipmentUpkeep));
    set(difficultyBonusText, engine::Numbers::Format(diffBonus));
    set(consumablesUsedText, std::to_string(consumablesUsed));
    set(silverRewardText, std::to_string(totalSilver));
}

namespace {
// Hands the reset to the registry when this unit's statics are initialised, so no other code has
// to call it by name.
const engine::ResetRegistration kReset{"PostActionPopup counters", engine::ResetScope::Process,
                                       [] { PostActionPopup::ResetCounters(); }};
}  // namespace
