#include "mission/BattleView.h"

#include "combat/PlayerCharacter.h"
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

bool BattleView::Installed() {
    return installed != nullptr;
}

int BattleView::soldierCurrInv(int index) const {
    GameManager* battle = GameManager::m.get();
    if (!battle || index < 0 || size_t(index) >= battle->playerCharacters.size()) return -1;
    const PlayerCharacter* pc = battle->playerCharacters[size_t(index)].get();
    return pc && pc->currItemSlot == 2 ? 1 : 0;
}

int BattleView::currentMan() const {
    GameManager* battle = GameManager::m.get();
    if (!battle) return -1;
    for (size_t i = 0; i < battle->playerCharacters.size(); ++i)
        if (battle->playerCharacters[i] && battle->playerCharacters[i] == battle->currentlyFocusedOnSoldier)
            return int(i);
    return -1;
}

int BattleView::cutsceneDoor() const {
    GameManager* battle = GameManager::m.get();
    return battle ? battle->selectedInsertionPoint : -1;
}

DoorEntryManager* BattleView::doorEntryManager() const {
    return DoorEntryManager::current.get();
}
