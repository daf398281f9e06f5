/*
 * Holds the mission results in static members, so they outlive any single report object, and
 * prices the consumables used. The initial values below and those in Reset must agree, since a
 * process reset should leave the same state as a fresh start.
 */
#include "campaign/AfterActionReport.h"

#include "campaign/RurozData.h"
#include "campaign/RurozListData.h"
#include "campaign/RurozListDataItem.h"
#include "engine/core/ResetRegistry.h"

bool AfterActionReport::cameFromMission = true;
int32_t AfterActionReport::consecutiveWins = 0;
bool AfterActionReport::eMissionSuccess = false;
int32_t AfterActionReport::eStarsBefore = 0;
int32_t AfterActionReport::eStarsRecieved = 0;
std::array<int32_t, AfterActionReport::kSlots> AfterActionReport::eXpGained{};
std::array<int32_t, AfterActionReport::kSlots> AfterActionReport::workingExpGained{};
std::array<bool, AfterActionReport::kSlots> AfterActionReport::eLeveledUp{};
int32_t AfterActionReport::eSilverGained = 0;
std::array<int32_t, AfterActionReport::kSlots> AfterActionReport::eEnemiesKilled{};
std::array<int32_t, AfterActionReport::kSlots> AfterActionReport::eEnemiesAssisted{};
std::array<int32_t, AfterActionReport::kSlots> AfterActionReport::eDamageTaken{};
float AfterActionReport::eTotalDamageTaken = 0;
std::array<int32_t, AfterActionReport::kSlots> AfterActionReport::eSpecialActions{};
float AfterActionReport::eTimeTaken = 0;
int32_t AfterActionReport::eSoldiersWounded = 0;
int32_t AfterActionReport::eSoldiersCritical = 0;
int32_t AfterActionReport::eSoldiersDead = 0;
std::array<std::string, AfterActionReport::kSlots> AfterActionReport::eConsumablesUsedSlot1{};
std::array<std::string, AfterActionReport::kSlots> AfterActionReport::eConsumablesUsedSlot2{};

namespace {
const engine::ResetRegistration kReset{"AfterActionReport", engine::ResetScope::Process,
                                       [] { AfterActionReport::Reset(); }};
}  // namespace

// An empty slot, an absent catalogue and an unknown name all cost 0, so callers can pass slot
// contents unchecked.
int32_t AfterActionReport::consumablePrice(const std::string& name) {
    if (name.empty() || !RurozData::IsInstantiated()) return 0;
    RurozListDataItem* entry = RurozData::Instance()->Get("Consumables", name, false);
    return entry ? entry->silverCost : 0;
}

// Prices both consumable slots of each soldier: 50 and 30 in the first pair and 20 in the second
// give 100.
int32_t AfterActionReport::silverExpenses() {
    // The running total is 64 bits wide so that a sum across the slots beyond INT32_MAX is seen
    // and capped below instead of wrapping.
    int64_t total = 0;
    for (size_t i = 0; i < kSlots; ++i)
        total += consumablePrice(eConsumablesUsedSlot1[i]) + consumablePrice(eConsumablesUsedSlot2[i]);
    return total > INT32_MAX ? INT32_MAX : int32_t(total);
}

// A new static result must be cleared here too, or it would carry over a process reset.
// cameFromMission goes back to true, not false.
void AfterActionReport::Reset() {
    cameFromMission = true;
    consecutiveWins = 0;
    eMissionSuccess = false;
    eStarsBefore = eStarsRecieved = eSilverGained = 0;
    eXpGained = workingExpGained = {};
    eLeveledUp = {};
    eEnemiesKilled = eEnemiesAssisted = eDamageTaken = eSpecialActions = {};
    eTotalDamageTaken = eTimeTaken = 0;
    eSoldiersWounded = eSoldiersCritical = eSoldiersDead = 0;
    eConsumablesUsedSlot1 = eConsumablesUsedSlot2 = {};
}
