// Damage, death, going down and revival on the simulation side; playback shows them from the events.
#include <algorithm>
#include <cmath>

#include "ai/EnemyCharacter.h"
#include "campaign/AchievementManager.h"
#include "combat/Character.h"
#include "combat/CharacterAI.h"
#include "combat/DeathAction.h"
#include "combat/LayerMasks.h"
#include "combat/PlayerCharacter.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Physics.h"
#include "engine/random/Random.h"
#include "engine/time/Time.h"
#include "grid/GridCell.h"
#include "mission/BattleView.h"
#include "mission/GameManager.h"
#include "mission/GameRecording.h"
#include "mission/PlaybackShow.h"
#include "mission/RecEvent.h"

namespace {
// A Medic of this level below a quarter of his health shrugs off a tenth of each hit.
constexpr int32_t kMedicToughLevel = 15;

// With no battle around the character there is nobody to log to, and the event is dropped.
void logEvent(const GameManager* battle, const char* tag, float value = 1) {
    if (battle) battle->ScheduleLogEvent(tag, value);
}

// Damage of any other type has no tag; the null makes takeDamage skip the weapon event for it.
const char* hitTag(Character::damageType damType) {
    switch (damType) {
        case Character::damageType::bullet:
            return "{hublane:event.hitmachinegun:player hits an enemy with machine gun fire}";
        case Character::damageType::grenade:
            return "{hublane:event.hitgranade:player hits an enemy with grenade damage}";
        case Character::damageType::sniper:
            return "{hublane:event.hitsniper:player hits an enemy with sniper fire}";
        case Character::damageType::shotgun:
            return "{hublane:event.hitshotgun:player hits an enemy with shotgun fire}";
        default:
            return nullptr;
    }
}

// The per-enemy flags of a soldier, grown to reach the enemy's recording id.
std::vector<bool>::reference flagFor(std::vector<bool>& flags, int32_t recordingId) {
    // The id must be 0 or above, which the callers test first, because a negative one would turn
    // into a huge index here. With 3 flags and id 5 the list grows to 6, the new ones false. The
    // result points into the list, so use it before the list grows again.
    if (size_t(recordingId) >= flags.size()) flags.resize(size_t(recordingId) + 1, false);
    return flags[size_t(recordingId)];
}

// Stands in for the roster when there is no battle, so that the assist loop in defeat runs over
// nothing.
const std::vector<engine::Ref<PlayerCharacter>> noSoldiers;
}  // namespace

// Applies one hit, then picks the outcome from the condition the character was in when it landed:
// a good one falls through defeat at 0 health or less, while one already down goes to permaDefeat
// whatever the size of the hit. A character already dead gets no second death event.
void Character::takeDamage(int32_t amount, damageType damType, engine::Vector3 grenadePos,
                           Character* shooter) {
    if (const GameManager* battle = battleOnGrid(); battle && battle->invincibleMans) return;
    const condition before = life.myCondition;
    auto* soldierShooter = dynamic_cast<PlayerCharacter*>(shooter);
    // Each soldier who hits the enemy is marked here; defeat later clears the killer's own mark
    // and credits the others. An enemy without a recording id has no place in the flags.
    if (isEnemy() && soldierShooter && record.recordingId >= 0) {
        flagFor(soldierShooter->enemyAssists, record.recordingId) = true;
        logEvent(battleOnGrid(), "{hublane:event.assist:a soldier gets an assist}");
    } else if (isPlayer()) {
        logEvent(battleOnGrid(), "{hublane:event.wounded:soldier is wounded}");
    }
    // With 100 maximum health this starts at 24, not at 25. The tenth is rounded up in the Medic's
    // favour: a hit of 25 loses 3 and becomes 22.
    if (isMedic() && record.myInfo->level >= kMedicToughLevel &&
        float(life.health) < 0.25f * float(life.maxHealth))
        amount -= int32_t(std::ceil(float(amount) * 0.1f));
    // A hit costs at least one point. A Medic's reduction turns a hit of 1 into 0, and this brings
    // it back to 1.
    const int32_t applied = std::max(1, amount);
    life.health = std::min(life.health - applied, life.maxHealth);
    life.totalDamageTaken += applied;
    if (isEnemy()) {
        // The wound event needs an enemy still in good condition with health left; the weapon
        // event below is logged for killing hits too. Both carry the full damage applied, so 40
        // points against an enemy with 10 health count as 40.
        if (life.health > 0 && life.myCondition == condition::good)
            logEvent(battleOnGrid(), "{hublane:event.hitnokill:player wounds but does not kill an enemy}",
                     float(applied));
        if (const char* tag = hitTag(damType)) logEvent(battleOnGrid(), tag, float(applied));
    }
    if (life.health <= 0 && before == condition::good)
        defeat(damType, grenadePos, shooter);
    else if (before == condition::dbno)
        permaDefeat(damType, grenadePos, shooter);
}

// Ends the fight for a character who was in good condition: records the death, tells the battle,
// credits kill and assists, then stops his gun and AI and frees his cell.
void Character::defeat(damageType damType, engine::Vector3 grenadePos, Character* shooter) {
    // Must come before the condition changes: deathAnimation reads it, and a soldier gets his
    // fixed first-fall animation only while it is still good.
    const DeathAction death(damType, shooter, *this, grenadePos, deathAnimation(damType));
    GameRecording::AddEvent(std::make_unique<RecEventDeath>(*this, death));
    life.myCondition = condition::dead;
    auto* self = dynamic_cast<EnemyCharacter*>(this);
    if (isPlayer()) logEvent(battleOnGrid(), "{hublane:event.critical:soldier is critically wounded}");
    GameManager* gm = battleOnGrid();
    // Registered whoever fired the shot, unlike the kill credit below, which needs a soldier as
    // the shooter.
    if (self && gm) gm->addADeadEnemy(*self);
    auto* killer = dynamic_cast<PlayerCharacter*>(shooter);
    if (self && killer) {
        // Only a soldier's kill counts for the crossover pack's enemies.
        if (look.isNightvane) AchievementManager::nightvaneEnemyKilled();
        if (gm) gm->enemyDied(death);
        if (record.recordingId >= 0) {
            // The killer's own mark goes first, or the loop below would count him as helping
            // himself. If A and B both hit enemy 7 and A kills it, A keeps a kill and only B
            // brings an assist.
            flagFor(killer->enemyAssists, record.recordingId) = false;
            flagFor(killer->enemyKills, record.recordingId) = true;
            const size_t id = size_t(record.recordingId);
            // The flag lists grow only when a soldier hits or kills something, so one may be too
            // short to hold this id; that means no assist.
            for (const engine::Ref<PlayerCharacter>& soldier : gm ? gm->playerCharacters : noSoldiers)
                if (soldier && id < soldier->enemyAssists.size() && soldier->enemyAssists[id])
                    AchievementManager::assisted();
        }
    } else if (gm) {
        gm->playerDied(death);
    }
    body.isShooting = false;
    // The hit may have driven health below zero; bring it back to 0.
    life.health = 0;
    if (orders.myAI) orders.myAI->onDeath();
    leaveCell();
    life.deathTime = engine::Time::time();
}

// The final death of someone already down. It records a second death event and a new animation,
// but credits no kill or assist and does not call the AI. As in defeat, the animation must be
// chosen before the condition changes, since being down is what selects a soldier's random one.
void Character::permaDefeat(damageType damType, engine::Vector3 grenadePos, Character* shooter) {
    const DeathAction death(damType, shooter, *this, grenadePos, deathAnimation(damType));
    GameRecording::AddEvent(std::make_unique<RecEventDeath>(*this, death));
    life.myCondition = condition::permadead;
    if (isPlayer()) logEvent(battleOnGrid(), "{hublane:event.died:soldier dies}");
    if (GameManager* gm = battleOnGrid()) {
        gm->permadeathLastTurn = true;
        if (auto* self = dynamic_cast<EnemyCharacter*>(this)) gm->addADeadEnemy(*self);
    }
    life.health = 0;
    body.isShooting = false;
    leaveCell();
    life.deathTime = engine::Time::time();
}

// Chooses the animation and also stores it in life.deathAnimType. Soldiers who are good or down
// are settled at once; the rest depends on the damage type and on the room around the body.
int32_t Character::deathAnimation(damageType damType) {
    engine::Random& random = engine::Random::Game();
    if (isPlayer() && life.myCondition == condition::good) return life.deathAnimType = 4;
    if (isPlayer() && life.myCondition == condition::dbno) return life.deathAnimType = random.Range(1, 4);
    // Is there a wall within a stride in front of or behind the body?
    const float rad = sight.directionOfView * engine::Mathf::Deg2Rad;
    // Heading 0 looks along +z and 90 along +x.
    const engine::Vector3 forward{std::sin(rad), 0, std::cos(rad)};
    const engine::Vector3 origin = virtualBodyPosition() + engine::Vector3{0, 0.5f, 0};
    engine::RaycastHit hit;
    const bool front = engine::Physics::SphereCast(origin, 0.3f, forward, 1.5f, LayerMasks::grid, hit);
    const bool back = engine::Physics::SphereCast(origin, 0.3f, -forward, 1.5f, LayerMasks::grid, hit);
    // These two damage types take animation 0 even beside a wall.
    if (damType == damageType::sniper || damType == damageType::defusal) return life.deathAnimType = 0;
    if (!front && !back) return life.deathAnimType = random.Range(1, 4);
    if (front && !back) return life.deathAnimType = random.Range(1, 3);
    // With a wall only behind, a first draw decides between animation 4, the one also used when
    // both sides are blocked, and the draw used for a wall in front.
    if (back && !front) return life.deathAnimType = random.Range(0, 2) == 0 ? 4 : random.Range(1, 3);
    return life.deathAnimType = 4;
}

// Puts the character down but not out. He can still be hit, and takeDamage then sends the next hit
// straight to permaDefeat.
void Character::setDbno() {
    life.health = 0;
    life.timeDeadFor = 0;
    life.myCondition = condition::dbno;
    // Built after the condition is set, so the event sees him already down; the death events are
    // built before their change.
    GameRecording::AddEvent(std::make_unique<RecEventDbno>(*this));
    life.timeDbno = GameRecording::VirtualTotalTime();
    // Down, he lies on his cell again: a reviver stays beside him and others path around him.
    joinOwnCell();
}

// Healing anyone who is pooled or not in good condition also brings him back, whatever the amount.
// Health stops at the maximum: 80 of 100 healed by 30 gives 100.
void Character::healDamage(int32_t amount) {
    const bool wasOut = life.isPooled || life.myCondition != condition::good;
    life.health = std::min(life.maxHealth, life.health + amount);
    if (wasOut) revive();
}

// Restores the condition and the place on the grid; health is left to the caller.
void Character::revive() {
    life.myCondition = condition::good;
    joinOwnCell();
}

// Calling this again adds him no second time, which instantRevive relies on: it joins once through
// healDamage and again after any move.
void Character::joinOwnCell() {
    GridCell* cell = MyGridCell();
    if (!cell) return;
    auto& list = cell->occupants;
    if (std::find(list.begin(), list.end(), this) == list.end()) list.push_back(this);
}

void Character::instantRevive(float healthAmount) {
    if (isAlive()) return;
    // This also sets the condition to good and puts him on his cell's list, so the steps below
    // work on a living character.
    healDamage(engine::Mathf::RoundToInt(healthAmount));
    life.visualHealth = life.health;
    // Revived outside playback: he is shown standing at once, the down ring gone, and stays so through the
    // next playback, whose turn-start restore finds him alive.
    PlaybackShow::showStanding(*this);
    // Tactic and AI from before he fell are dropped; until a new AI is set, runFrameTick has no
    // action to step.
    orders.tacticVariation = TacticVariation::Unassigned;
    orders.personalTactic = nullptr;
    orders.myAI = nullptr;
    if (GameManager* battle = battleOnGrid()) {
        BattleView::Get().UpdateSoldierHealthOverlays();
        if (battle->isPlanningPhase()) BattleView::Get().UpdateManBarTactics();
    }
    if (GridCell* cell = MyGridCell()) {
        // Off his own cell first, so that the free-cell search counts only the others on it.
        leaveCell();
        GridCell* free = cell->nearestUnoccupiedCell();
        // Without another free cell he stays where he is.
        if (free && free != cell) {
            placeOnCell(*free);
            placeActualOnCell(*free);
        }
        // Needed even when he has not moved, because leaveCell above took him off the list.
        joinOwnCell();
    }
    // Comes last, when his cell is settled.
    if (GameManager* battle = battleOnGrid()) battle->stabilizeOrdersAfterRevive(*this);
}

// Only the display and the placement are renewed here; condition and health stay as they are.
void Character::reviveAfterReplay() {
    PlaybackShow::showStanding(*this);
    if (GridCell* cell = MyGridCell()) {
        placeOnCell(*cell);
        placeActualOnCell(*cell);
    }
    BattleView::Get().UpdateSoldierHealthOverlays();
}
