#include "combat/Squad.h"

#include <algorithm>
#include <utility>

#include "ai/EnemyCharacter.h"
#include "combat/CharacterAI.h"
#include "combat/PlayerCharacter.h"
#include "combat/Statistics.h"
#include "combat/TeamInfo.h"
#include "combat/equipment/Gun.h"
#include "grid/GridCell.h"
#include "mission/Bomb.h"
#include "mission/GameManager.h"
#include "mission/GameRecording.h"
#include "mission/RecEventLookoutPing.h"
#include "shell/PlayerValues.h"

namespace {

constexpr size_t kSlotSoldiers = 4;
const std::string kEmptySlot = "none";

}  // namespace

Squad::Squad(std::vector<engine::Ref<PlayerCharacter>> pcs, std::shared_ptr<TeamInfo> ti, bool loadMyInfo)
    : characters(std::move(pcs)), teamInfo(std::move(ti)) {
    for (size_t i = 0; i < characters.size(); ++i) {
        PlayerCharacter* pc = characters[i].get();
        if (!pc) continue;
        pc->orders.indexInSquad = int32_t(i);
        if (!loadMyInfo) continue;
        // A record with fewer members than soldiers leaves the extra soldiers' records as they are.
        if (teamInfo && i < teamInfo->teamMembers.size() && teamInfo->teamMembers[i]) {
            pc->record.myInfo = teamInfo->teamMembers[i]->Copy();
            // From the battle copy of his record: he is dressed already, so the armour he wears counts.
            pc->setUpBattleHealth();
            pc->gameObject()->setName("PC" + std::to_string(i) + " " + pc->record.myInfo->firstName + " " +
                                      pc->record.myInfo->lastName);
        }
        pc->orders.mySquad = this;
    }
}

std::vector<PlayerCharacter*> Squad::ActiveCharacters() const {
    std::vector<PlayerCharacter*> active;
    collectActiveCharacters(active);
    return active;
}

void Squad::collectActiveCharacters(std::vector<PlayerCharacter*>& into) const {
    into.clear();
    for (const engine::Ref<PlayerCharacter>& ref : characters)
        if (PlayerCharacter* pc = ref.get(); pc && !pc->isOutOfTheGame()) into.push_back(pc);
}

bool Squad::hasActiveCharacters() const {
    return !ActiveCharacters().empty();
}

bool Squad::runFrameTick() {
    bool acting = false;
    for (const engine::Ref<PlayerCharacter>& ref : characters) {
        PlayerCharacter* pc = ref.get();
        if (!pc) continue;
        if (pc->isDead()) pc->deathTick();
        if (pc->isDead() || pc->isDbno()) {
            CharacterAI* ai = pc->orders.myAI.get();
            if (!ai || !ai->actsWhileDead) continue;
        } else {
            lookout(*pc);
        }
        if (pc->runFrameTick()) acting = true;
    }
    return acting;
}

void Squad::lookout(PlayerCharacter& pc) {
    const GameManager* battle = pc.battleOnGrid();
    if (!pc.record.myInfo || !pc.isIntelligence() || pc.record.myInfo->level < 5 || !battle) return;
    GridCell* own = pc.MyGridCell();
    if (!own) return;
    const float reach = Statistics::IntelDistance(float(pc.ModifiedSpecial()));
    for (const engine::Ref<EnemyCharacter>& ref : battle->enemyCharacters) {
        EnemyCharacter* enemy = ref.get();
        if (!enemy || enemy->isDead() || !enemy->look.isHidden) continue;
        GridCell* cell = enemy->MyGridCell();
        if (!cell || GridCell::LinearDistanceBetweenCells(*own, *cell) >= reach) continue;
        GameRecording::AddEvent(std::make_unique<RecEventLookoutPing>(*enemy));
        enemy->showMe();
    }
    if (!GameManager::doingBombDefusal()) return;
    for (const engine::Ref<Bomb>& ref : battle->bombs) {
        Bomb* bomb = ref.get();
        if (!bomb || !bomb->isHidden) continue;
        const bool near = std::any_of(bomb->myGridCells.begin(), bomb->myGridCells.end(), [&](GridCell* c) {
            return c && GridCell::LinearDistanceBetweenCells(*own, *c) < reach;
        });
        if (!near) continue;
        GameRecording::AddEvent(std::make_unique<RecEventLookoutPing>(*bomb));
        bomb->showMe();
    }
}

void Squad::beginRound() {
    for (const engine::Ref<PlayerCharacter>& ref : characters) {
        PlayerCharacter* pc = ref.get();
        if (!pc || !pc->isAlive()) continue;
        if (CharacterAI* ai = pc->orders.myAI.get()) ai->beginRound();
    }
}

void Squad::endActions() {
    // Taken first: a soldier revived as a comrade's action ends still has his own controller's turn to undo.
    std::vector<PlayerCharacter*> outOfTheGame;
    for (const engine::Ref<PlayerCharacter>& ref : characters)
        if (PlayerCharacter* pc = ref.get(); pc && pc->isOutOfTheGame()) outOfTheGame.push_back(pc);
    for (PlayerCharacter* pc : ActiveCharacters()) {
        if (CharacterAI* ai = pc->orders.myAI.get()) {
            if (ai->takingAction) ai->endAction();
            // endAction may drop the controller.
            if (CharacterAI* still = pc->orders.myAI.get()) still->endTurn();
        }
        pc->statusEffectsEndTurn();
    }
    // A soldier who went down or died this turn neither ends his action nor counts his effects down, but
    // what his controller changed for the turn alone (a first shot's view cone and reaction, ghost and
    // morale looks) must not outlive it.
    for (PlayerCharacter* pc : outOfTheGame)
        if (CharacterAI* ai = pc->orders.myAI.get()) ai->undoTurnEffects();
}

void Squad::clearAIs() {
    for (const engine::Ref<PlayerCharacter>& ref : characters)
        if (PlayerCharacter* pc = ref.get()) pc->orders.myAI.reset();
}

bool Squad::isMemberInCell(const GridCell& cell) const {
    for (PlayerCharacter* pc : ActiveCharacters())
        if (pc->MyGridCell() == &cell) return true;
    return false;
}

engine::Vector3 Squad::UpdateBounds() const {
    engine::Vector3 sum{0, 0, 0};
    int32_t count = 0;
    for (PlayerCharacter* pc : ActiveCharacters()) {
        if (!pc->isAlive()) continue;
        sum = sum + pc->gameObject()->transform().position();
        ++count;
    }
    if (count == 0) return {0, 0, 0};
    const engine::Vector3 centre = sum / float(count);
    return centre.magnitude() > 300 ? engine::Vector3{0, 0, 0} : centre;
}

void Squad::AwardCharactersWithXp(int32_t xp) {
    std::shared_ptr<TeamInfo> record = PlayerValues::currSquadInfo();
    if (!record) return;
    const size_t n = std::min(kSlotSoldiers, record->teamMembers.size());
    for (size_t i = 0; i < n; ++i)
        if (record->teamMembers[i]) record->teamMembers[i]->experience += xp;
}

std::vector<std::string*> Squad::consumableSlots() const {
    std::vector<std::string*> slots;
    const size_t n = std::min(kSlotSoldiers, characters.size());
    for (size_t i = 0; i < n; ++i) {
        if (PlayerCharacter* pc = characters[i].get()) {
            slots.push_back(&pc->gear.myLoadout.invSlot0);
            slots.push_back(&pc->gear.myLoadout.invSlot1);
        }
    }
    return slots;
}

int32_t Squad::hasInventoryItem(const std::string& itemId) const {
    const std::vector<std::string*> slots = consumableSlots();
    return int32_t(
        std::count_if(slots.begin(), slots.end(), [&](const std::string* s) { return *s == itemId; }));
}

void Squad::useInventoryItem(const std::string& itemId) {
    for (std::string* slot : consumableSlots()) {
        if (*slot != itemId) continue;
        *slot = kEmptySlot;
        return;
    }
}

void Squad::addInventoryItem(const std::string& itemId) {
    for (std::string* slot : consumableSlots()) {
        if (*slot != kEmptySlot) continue;
        *slot = itemId;
        return;
    }
}
