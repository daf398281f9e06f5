#include "mission/BattleView.h"

#include "combat/Character.h"
#include "engine/core/ResetRegistry.h"
#include "mission/GameManager.h"
#include "planning/DoorEntryManager.h"

namespace {
BattleView nullView;
std::unique_ptr<BattleView> installed;

// Each process (and each test) installs its view again: a battle never meets the last one's by chance.
const engine::ResetRegistration kReset{"Battle view", engine::ResetScope::Process, [] { installed.reset(); }};
}  // namespace

BattleView& BattleView::Get() {
    return installed ? *installed : nullView;
}

void BattleView::Install(std::unique_ptr<BattleView> view) {
    installed = std::move(view);
}

int BattleView::cutsceneDoor() const {
    GameManager* battle = GameManager::m.get();
    return battle ? battle->selectedInsertionPoint : -1;
}

int BattleView::soldierCurrInv(const Character& planned) const {
    return uint32_t(planned.gear.currItemSlot) < 2 ? 0 : 1;
}

DoorEntryManager* BattleView::doorEntryManager() const {
    return DoorEntryManager::current.get();
}
