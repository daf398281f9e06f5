/*
 * Provides the steps of a grenade throw, from taking the grenade in hand to the harm its blast
 * does. The constructor fixes the grenade, the flight's two ends and the heading, and the other
 * methods work from those. releaseWhenDue marks the grenade as thrown, and from then on
 * fuseBurntDown warns enemies along the flight while it counts the fuse down. blast then passes
 * characters one by one to DamageCharacter, which checks range and walls before it applies damage
 * or stun. Time comes from GameRecording throughout.
 */
#include "ai/controllers/GrenadeThrowerAI.h"

#include <memory>

#include "ai/ActionTags.h"
#include "ai/EnemyCharacter.h"
#include "campaign/PostActionPopup.h"
#include "combat/AccuracyModifier.h"
#include "combat/EquipmentBonuses.h"
#include "combat/PlayerCharacter.h"
#include "combat/RatingModifier.h"
#include "combat/Statistics.h"
#include "combat/TemporaryBlindness.h"
#include "combat/TemporaryFriendlyFire.h"
#include "combat/TemporaryFuzziness.h"
#include "combat/TemporaryImmobility.h"
#include "combat/TemporaryMemoryLoss.h"
#include "combat/equipment/Grenade.h"
#include "engine/math/Mathf.h"
#include "engine/random/Random.h"
#include "grid/GridCell.h"
#include "grid/GridManager.h"
#include "grid/LineHelper.h"
#include "mission/GameManager.h"
#include "mission/GameRecording.h"
#include "mission/RecEventAnimStateChange.h"
#include "mission/RecEventBecomeConfused.h"
#include "mission/RecEventGrenadeDamage.h"
#include "mission/RecEventThrowGrenade.h"

namespace {

// The grenade perk patch: +25 % blast radius and inner-ring damage.
constexpr int32_t kGrenadePatch = 17;

float normalizedAngle(float a) {
    return engine::Mathf::Repeat(a, 360.f);
}

// Flashbang stun values of one ring; the breach specialist of level 10 or more stuns harder.
struct Stun {
    // Given alike to the accuracy, evasion and reaction modifiers; negative in every case, so it
    // lowers them.
    int32_t mod;
    // Shared by those three modifiers, the fuzziness and the memory loss; the three values below
    // each feed an effect of their own.
    float lastsFor;
    float blindness;
    float immobility;
    float friendlyFire;
    bool memoryLoss;
};

// The inner ring has fixed values except for friendly fire, which runs from 1 to 9, or 2 to 10 for
// an expert. The outer ring draws three values and never causes memory loss.
Stun stunFor(bool inner, bool expert) {
    engine::Random& rng = engine::Random::Game();
    if (inner) {
        const float friendly = rng.Range(1.f, 9.f) + (expert ? 1.f : 0.f);
        return expert ? Stun{-35, 10.f, 4.f, 4.f, friendly, true} : Stun{-25, 7.5f, 3.f, 3.f, friendly, true};
    }
    // These draws come from the game's shared random sequence, so changing their order would give
    // each value a different number.
    const float blind = expert ? rng.Range(0.4f, 3.f) : rng.Range(0.2f, 2.f);
    const float immobile = expert ? rng.Range(0.f, 2.f) : rng.Range(0.f, 1.f);
    const float friendly = expert ? rng.Range(0.f, 3.f) : rng.Range(0.f, 2.f);
    return expert ? Stun{-20, 5.f, blind, immobile, friendly, false}
                  : Stun{-15, 3.5f, blind, immobile, friendly, false};
}

}  // namespace

// The throw may start from the lean cell, but the thrower's end place stays his own cell. With
// soldierClassCounts false, his class brings no bonus to radius, damage or stun.
GrenadeThrowerAI::GrenadeThrowerAI(Character& dude, GridCell* targetCell_, GridCell* doorToOpen_,
                                   GridCell* cellLeaningInto_, float angleToRotateTo, bool soldierClassCounts)
    : character(&dude),
      isZedezuer(soldierClassCounts && dude.isZedezuer()),
      targetCell(targetCell_),
      doorToOpen(doorToOpen_),
      cellLeaningInto(cellLeaningInto_),
      angleRotatingTo(angleToRotateTo) {
    GridCell* own = dude.MyGridCell();
    endPlace = CharacterPlacement(own, angleToRotateTo);
    // Must be read now, because takeGrenadeAndOpenDoor later clears the selection.
    myGrenade = dynamic_cast<Grenade*>(dude.SelectedItem());
    if (GridCell* start = cellLeaningInto ? cellLeaningInto : own) startPos = start->position();
    if (targetCell) endPos = targetCell->position();
}

bool GrenadeThrowerAI::throwerDead() const {
    // A thrower who fell and lies down (not out) throws, turns and walks no more either.
    const Character* c = character.get();
    return !c || !c->isAlive();
}

// The recording takes ownership of the event; the caller gets a borrowed pointer to it, or null
// when none was added.
RecEventThrowGrenade* GrenadeThrowerAI::recordThrow(Grenade* grenade, GridCell* target, float fuse) {
    RecTimerEvent* added = GameRecording::AddTimerEvent(std::make_unique<RecEventThrowGrenade>());
    auto* ev = static_cast<RecEventThrowGrenade*>(added);
    if (!ev) return nullptr;
    ev->thrownGrenade = grenade;
    ev->thrower = character;
    ev->targetCell = target;
    ev->timeToExplode = fuse;
    return ev;
}

// Returns true once the fuse has run out, and that call warns nobody. Before that, flight time
// counts from the release: with a release at 1 s, a round time of 1.4 s places the grenade 0.4 s
// along its path.
bool GrenadeThrowerAI::fuseBurntDown() {
    timeToGoOff -= GameRecording::recordingDeltaTime;
    if (timeToGoOff <= 0) return true;
    if (grenadeSpawned)
        warnEnemies(*myGrenade, *targetCell, startPos, endPos, GameRecording::currRoundTime - kReleaseTime);
    return false;
}

// Enemy throws leave these counters alone. Two flashbangs raise both consumablesUsed and flashUsed
// by 2, and the action tag carries the same amount.
void GrenadeThrowerAI::countUse(int32_t grenades) {
    Character* c = character.get();
    if (!c || !c->isPlayer()) return;
    const bool flash = myGrenade && myGrenade->behavior == Grenade::GrenadeBehavior::Flashbang;
    PostActionPopup::consumablesUsed += grenades;
    (flash ? PostActionPopup::flashUsed : PostActionPopup::fragsUsed) += grenades;
    ActionTags::Schedule(flash ? ActionTags::kUsesFlashbang : ActionTags::kUsesGrenade, float(grenades));
}

void GrenadeThrowerAI::takeGrenadeAndOpenDoor() {
    Character* c = character.get();
    if (!c) return;
    c->setSelectedItem(nullptr);
    // The door's direction is taken from the heading he will end up facing, not from where he
    // looks now.
    if (doorToOpen) doorToOpen->openDoor(LineHelper::isSecondaryDoorDirection(angleRotatingTo), 5, c);
}

// Each call covers a share of the angle still left, and that share is the round time, so the turn
// speeds up. From 0 toward 90, a call at 0.1 s reaches 9, and one at 0.2 s adds a fifth of the
// remaining 81, reaching 25.2. At 1 s the whole rest is covered.
void GrenadeThrowerAI::turnToward(float angle) {
    Character* c = character.get();
    if (!c) return;
    // DeltaAngle measures across north, so 359.8 and 0.1 are 0.3 apart and count as already
    // facing.
    if (engine::Mathf::Abs(engine::Mathf::DeltaAngle(c->sight.directionOfView, angle)) < 0.5f) return;
    // Turning from 350 to 10 interpolates up toward 370, so the result is wrapped back into one
    // circle.
    const float turned = normalizedAngle(
        engine::Mathf::LerpAngle(c->sight.directionOfView, angle, GameRecording::currRoundTime));
    c->sight.directionOfMove = turned;
    c->sight.directionOfView = turned;
    c->sight.desiredDirectionOfView = angle;
}

// Takes effect once: grenadeSpawned blocks later calls and also opens the warnings in
// fuseBurntDown.
void GrenadeThrowerAI::releaseWhenDue() {
    if (grenadeSpawned || GameRecording::currRoundTime < kReleaseTime) return;
    actsWhileDead = true;
    grenadeSpawned = true;
    if (throwEvent) throwEvent->canActuallyThrowGrenade = true;
}

void GrenadeThrowerAI::warnEnemies(Grenade& grenade, GridCell& target, const engine::Vector3& from,
                                   const engine::Vector3& to, float flightTime) {
    // Must come first, since the cell looked up below is the one under the position this flight
    // time gives.
    grenade.fly(from, to, flightTime);
    GridManager* grid = GridManager::current();
    GameManager* gm = GameManager::m.get();
    if (!grid || !gm) return;
    GridCell* seen = grid->getCell(engine::Vector2{grenade.simulatedPosition.x, grenade.simulatedPosition.z});
    if (!seen) return;
    const float reach = float(grenade.outerEffectRadius);
    for (const engine::Ref<EnemyCharacter>& ref : gm->enemyCharacters) {
        EnemyCharacter* enemy = ref.get();
        // Runs again on each tick of the flight, so enemies already reacting to a grenade are
        // passed over.
        if (!enemy || enemy->isDead() || enemy->avoidingGrenade || enemy->waitingToRunFromGrenade) continue;
        GridCell* cell = enemy->MyGridCell();
        // Danger is measured from the target cell, sight from the grenade's present cell: an enemy
        // is warned only if he stands within the outer radius of the landing spot and sees where
        // the grenade is now.
        if (!cell || GridCell::LinearDistanceBetweenCells(target, *cell) > reach) continue;
        if (enemy->canSeeTargetCell(*seen)) enemy->seeGrenade(target, reach);
    }
}

void GrenadeThrowerAI::blast() {
    Grenade* grenade = myGrenade.get();
    GameManager* gm = GameManager::m.get();
    if (!grenade || !targetCell || !gm) return;
    grenade->inFlight = false;
    // A frag is tried on both sides, whoever threw it, while a flashbang is tried on enemies
    // alone.
    switch (grenade->behavior) {
        case Grenade::GrenadeBehavior::Frag:
            for (const engine::Ref<PlayerCharacter>& pc : gm->playerCharacters)
                if (pc) DamageCharacter(*pc, false);
            for (const engine::Ref<EnemyCharacter>& e : gm->enemyCharacters)
                if (e) DamageCharacter(*e, false);
            gm->propogateSound(*targetCell, 36);
            break;
        case Grenade::GrenadeBehavior::Flashbang:
            for (const engine::Ref<EnemyCharacter>& e : gm->enemyCharacters)
                if (e) DamageCharacter(*e, true);
            gm->propogateSound(*targetCell, 15);
            break;
    }
}

void GrenadeThrowerAI::recordAnimationReset() {
    // Also true when the thrower no longer exists, which keeps the dereference below valid.
    if (throwerDead()) return;
    GameRecording::AddEvent(std::make_unique<RecEventAnimStateChange>(0, -1, *character));
}

// Applies the blast to one character. Frag and flash share the range and wall tests, then part
// ways: damage for the one, a set of status effects for the other.
void GrenadeThrowerAI::DamageCharacter(Character& c, bool isFlash) {
    Character* thrower = character.get();
    Grenade* grenade = myGrenade.get();
    GridCell* victimCell = c.MyGridCell();
    if (!thrower || !grenade || !targetCell || !victimCell || c.unableToTakeDamage()) return;
    if (auto* pc = dynamic_cast<PlayerCharacter*>(&c); pc && pc->isOutOfTheGame() && !pc->isPostDbno())
        return;

    float m = 1;
    // The factors multiply: an equipment modifier of 1.2 with the patch gives 1.5, so an outer
    // radius of 4 becomes 6.
    if (rules.equipmentRadius) {
        m = EquipmentBonuses::GrenadeRadiusModifier(*thrower);
        if (thrower->hasPatch({kGrenadePatch})) m *= 1.25f;
    }
    float innerRadius = m * float(grenade->innerEffectRadius);
    float outerRadius = m * float(grenade->outerEffectRadius);
    // Added after the multiplication, so equipment does not enlarge it, and only for enemy
    // victims: a soldier caught in the same blast is measured against the smaller radii.
    if (c.isEnemy() && isZedezuer) {
        const float s = float(thrower->ModifiedSpecial());
        innerRadius += Statistics::grenadeInnerRadiusIncrease(s);
        outerRadius += Statistics::grenadeOuterRadiusIncrease(s);
    }
    const float d = GridCell::LinearDistanceBetweenCells(*targetCell, *victimCell);
    if (d > outerRadius) return;
    // Walls shield only beyond 2 cells; nearer victims are hit even when the line to them is
    // blocked.
    if (d > 2 && LineHelper::shotBlocked(*targetCell, *victimCell)) return;
    const bool inner = d <= innerRadius;
    // A thrower without soldier info counts as level 1, below every level bonus here.
    const int32_t throwerLevel = thrower->record.myInfo ? thrower->record.myInfo->level : 1;

    if (!isFlash) {
        // Drawn afresh for each victim in the inner ring, whereas the outer ring takes the
        // grenade's fixed damage.
        int32_t damage = inner ? engine::Random::Game().Range(400, 700) : grenade->outerBaseDamage;
        if (rules.equipmentDamage)
            damage =
                engine::Mathf::RoundToInt(float(damage) * EquipmentBonuses::GrenadeDamageModifier(*thrower));
        // Works on the already rounded equipment result: 500 with a modifier of 1.1 is 550, and
        // then 825.
        if (isZedezuer && throwerLevel >= 5) damage = engine::Mathf::RoundToInt(float(damage) * 1.5f);
        // A breach specialist of level 15 or more shrugs off half and is never killed by the blast.
        if (c.isPlayer() && c.isZedezuer() && c.record.myInfo && c.record.myInfo->level >= 15) {
            damage /= 2;
            if (damage > c.life.health) damage = c.life.health - 1;
        }
        if (inner && rules.patchInnerDamage && thrower->hasPatch({kGrenadePatch}))
            damage = engine::Mathf::RoundToInt(float(damage) * 1.25f);
        GameRecording::AddEvent(std::make_unique<RecEventGrenadeDamage>(c, damage, inner));
        c.takeDamage(damage, Character::damageType::grenade, endPos, thrower);
        // Has to follow takeDamage, since only then is it known whether the victim died.
        if (c.isDead()) ++thrower->life.numKills;
        return;
    }

    auto* enemy = dynamic_cast<EnemyCharacter*>(&c);
    if (!enemy) return;
    // Rolled per victim, so two enemies in the same ring can be blinded or held for different
    // times.
    const Stun stun = stunFor(inner, isZedezuer && throwerLevel >= 10);
    c.addStatusEffect(std::make_shared<AccuracyModifier>(c, stun.mod, stun.lastsFor));
    c.addStatusEffect(std::make_shared<EvasionModifier>(c, stun.mod, stun.lastsFor));
    c.addStatusEffect(std::make_shared<ReactionModifier>(c, stun.mod, stun.lastsFor));
    c.addStatusEffect(std::make_shared<TemporaryFuzziness>(*enemy, 20.f, 30.f, stun.lastsFor));
    // Inner ring only, as stunFor sets the flag there alone.
    if (stun.memoryLoss) c.addStatusEffect(std::make_shared<TemporaryMemoryLoss>(*enemy, stun.lastsFor));
    c.addStatusEffect(std::make_shared<TemporaryBlindness>(c, stun.blindness));
    c.addStatusEffect(std::make_shared<TemporaryImmobility>(c, stun.immobility));
    c.addStatusEffect(std::make_shared<TemporaryFriendlyFire>(c, stun.friendlyFire));
    GameRecording::AddEvent(std::make_unique<RecEventBecomeConfused>(*enemy, true));
    // Even an outer-ring stun alerts the enemy, and so does one that also brings memory loss.
    enemy->isAlerted = true;
}
