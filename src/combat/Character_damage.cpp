// Damage, death, going down and revival on the simulation side; playback shows them from the events.
#include <algorithm>
#include <cmath>

#include "combat/Character.h"
#include "combat/CharacterAI.h"
#include "engine/math/Mathf.h"
#include "grid/GridCell.h"
#include "mission/GameRecording.h"
#include "mission/RecEvent.h"

namespace {
// A Medic of this level below a quarter of his health shrugs off a tenth of each hit.
constexpr int32_t kMedicToughLevel = 15;
}  // namespace

void Character::takeDamage(int32_t amount, damageType /*damType*/, engine::Vector3 /*grenadePos*/,
                           Character* shooter) {
    const condition before = myCondition;
    if (isMedic() && myInfo->level >= kMedicToughLevel && float(health) < 0.25f * float(maxHealth))
        amount -= int32_t(std::ceil(float(amount) * 0.1f));
    const int32_t applied = std::max(1, amount);
    health = std::min(health - applied, maxHealth);
    totalDamageTaken += applied;
    if (health <= 0 && before == condition::good)
        defeat(shooter);
    else if (before == condition::dbno)
        permaDefeat(shooter);
}

void Character::defeat(Character* shooter) {
    GameRecording::AddEvent(std::make_unique<RecEventDeath>(*this, shooter));
    myCondition = condition::dead;
    isShooting = false;
    health = 0;
    if (myAI) myAI->onDeath();
    leaveCell();
}

void Character::permaDefeat(Character* shooter) {
    GameRecording::AddEvent(std::make_unique<RecEventDeath>(*this, shooter));
    myCondition = condition::permadead;
    health = 0;
    isShooting = false;
    leaveCell();
}

void Character::setDbno() {
    health = 0;
    timeDeadFor = 0;
    myCondition = condition::dbno;
    GameRecording::AddEvent(std::make_unique<RecEventDbno>(*this));
    timeDbno = GameRecording::VirtualTotalTime();
    // Down, he lies on his cell again: a reviver stays beside him and others path around him.
    joinOwnCell();
}

void Character::healDamage(int32_t amount) {
    const bool wasOut = isPooled || myCondition != condition::good;
    health = std::min(maxHealth, health + amount);
    if (wasOut) revive();
}

void Character::revive() {
    myCondition = condition::good;
    joinOwnCell();
}

void Character::joinOwnCell() {
    GridCell* cell = MyGridCell();
    if (!cell) return;
    auto& list = cell->occupants;
    if (std::find(list.begin(), list.end(), this) == list.end()) list.push_back(this);
}

void Character::instantRevive(float healthAmount) {
    if (isAlive()) return;
    healDamage(engine::Mathf::RoundToInt(healthAmount));
    visualHealth = health;
    tacticVariation = TacticVariation::Unassigned;
    personalTactic = nullptr;
    myAI = nullptr;
    GridCell* cell = MyGridCell();
    if (!cell) return;
    // Off his own cell first, so that the free-cell search counts only the others on it.
    leaveCell();
    GridCell* free = cell->nearestUnoccupiedCell();
    if (free && free != cell) {
        placeOnCell(*free);
        placeActualOnCell(*free);
    }
    joinOwnCell();
}
