/*
 * Resolves one shot from chance to damage to recorded event. The constructor settles distance,
 * cover and accuracy; doShot then picks an outcome from random draws. The shotShould methods
 * translate that outcome through the shooter's table, or raise it for a shotgun, and the method
 * for the final outcome deals the damage, records the event and counts a kill. Draws come from the
 * battle's shared generator, so adding, dropping or reordering one changes the numbers that later
 * draws receive.
 */
#include "combat/Shot.h"

#include <algorithm>
#include <memory>

#include "ai/EnemyCharacter.h"
#include "combat/EquipmentBonuses.h"
#include "combat/PlayerCharacter.h"
#include "combat/Statistics.h"
#include "combat/equipment/Gun.h"
#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/random/Random.h"
#include "grid/GridCell.h"
#include "grid/GridManager.h"
#include "grid/LineHelper.h"
#include "mission/GameManager.h"
#include "mission/GameRecording.h"
#include "mission/RecEvent.h"
#include "planning/TutorialManager.h"

using engine::Mathf;
using Spec = CharacterInfo::EnumeratedSpec;

namespace {

// A character without a record counts as level 1 and so misses every level-bound bonus below.
int32_t levelOf(const Character& c) {
    return c.record.myInfo ? c.record.myInfo->level : 1;
}

bool hasCritPatch(const Character& c) {
    return c.isPlayer() && c.hasPatch({9, 19, 20});
}

// One draw of the battle's shot generator.
float draw(GameManager& battle) {
    return battle.rand.NextSingle();
}

// A hit reaches its victim through the combatant's damage operation (going down, death, their events).
void applyDamage(Character& victim, int32_t amount, Character::damageType type, Character& shooter) {
    victim.takeDamage(amount, type, engine::Vector3{0.f, 0.f, 0.f}, &shooter);
}

// Another soldier still in the game aims at the shooter's current target.
bool mateSharesTarget(const GameManager* battle, const Character& shooter) {
    // Without this test, two soldiers who both aim at nobody would count as sharing a target.
    if (!shooter.aim.personShootingAt || !battle) return false;
    for (const engine::Ref<PlayerCharacter>& ref : battle->playerCharacters) {
        const PlayerCharacter* mate = ref.get();
        if (mate && mate != &shooter && !mate->isOutOfTheGame() &&
            mate->aim.personShootingAt == shooter.aim.personShootingAt)
            return true;
    }
    return false;
}

}  // namespace

Shot::Shot(int32_t accuracy, GridCell& fromCell, GridCell& toCell, Character& shooterChar, Character& target)
    : accuracyRating(accuracy),
      targetChar(&target),
      shooter(&shooterChar),
      originCell(&fromCell),
      battle_(shooterChar.battleOnGrid()) {
    engine::Vector3 from = fromCell.position();
    engine::Vector3 to = toCell.position();
    // Both ends get the same height, so the direction is horizontal. Only the difference matters,
    // which is why 0 serves when there is no grid manager.
    const float level = GridManager::gridManager ? GridManager::gridManager->grid().heightLevel : 0.f;
    from.y = level;
    to.y = level;
    direction = (to - from).normalized();
    distance = GridCell::LinearDistanceBetweenCells(fromCell, toCell);

    // The heading of the shot is compared with the way the target looks: if both point roughly the
    // same way, the shot reaches him from behind.
    isShotInBack =
        !LineHelper::isAngleOutOfView(fromCell.angleToFaceCell(toCell), target.sight.directionOfView, 45);
    targetBehindHalfCover = target.body.isMoving ? toCell.hasHalfCoverFromCellMoving(fromCell)
                                                 : toCell.hasHalfCoverFromCell(fromCell);
    // A player's sniper who stands still and is far enough away ignores half cover, so rollOutcome
    // treats the target as being in the open unless he is in full cover.
    if (shooterChar.isPlayerSniper() && !shooterChar.body.isMoving && distance >= closeSniperDistance)
        targetBehindHalfCover = false;

    Statistics::AssistingShooter assisting;
    assisting.isPlayer = shooterChar.isPlayer();
    assisting.isFireTeamLeader = shooterChar.isFireTeamLeader();
    assisting.level = levelOf(shooterChar);
    assisting.mateSharesTarget = mateSharesTarget(battle_, shooterChar);
    accuracyRating = Statistics::assistingFire(assisting, accuracyRating);
    // Comes after the assisting-fire step, so that step works on the accuracy without this bonus.
    if (isShotInBack) accuracyRating += Statistics::backShotAccuracyBonus;
}

namespace {
// The analytics tag a soldier's shot raises by the kind of his gun.
const char* ShootingTag(GunTypes::gunType type) {
    switch (type) {
        case GunTypes::assault:
            return "{hublane:event.usesmachinegun:soldier fires any machinegun}";
        case GunTypes::shotgun:
            return "{hublane:event.usesshotgun:soldier fires any shotgun}";
        case GunTypes::pistol:
            return "{hublane:event.usespistol:soldier fires any pistol}";
        case GunTypes::sniper:
            return "{hublane:event.usessniper:soldier fires any sniper rifle}";
    }
    // A gun type outside the four cases gets no tag, and doShot then schedules no event.
    return nullptr;
}
}  // namespace

// Runs the shot once the constructor has set it up. The shooter must belong to a battle, since the
// draws go through battle_.
void Shot::doShot() {
    Character& s = *shooter;
    Character& t = *targetChar;
    if (s.isPlayer() && s.gear.myGun && battle_)
        if (const char* tag = ShootingTag(s.gear.myGun->myType)) battle_->ScheduleLogEvent(tag, 1);
    // The training mission teaches orders, not luck: the enemies never hit and the squad always does.
    if (!TutorialManager::i) {
        rollOutcome();
    } else {
        // The outcome's first draw is taken all the same, so the shot stream keeps its pace.
        draw(*battle_);
        if (!s.isEnemy()) {
            // A soldier's shot: the target gets no chance to turn toward him.
            shotShouldCrit();
            return;
        }
        shotShouldMiss();
    }
    // Asked after the outcome was applied, so a target killed by this shot does not react to it.
    if (t.isAlive()) t.shotAt(s);
}

// The first draw decides a miss and the second is held against the critical chance; some branches
// take more. Cover decides what failing the second test means: behind full or half cover the shot
// is lost, in the open it can still hit or graze.
void Shot::rollOutcome() {
    Character& s = *shooter;
    Character& t = *targetChar;
    int32_t evasion = t.ModifiedEvasion();
    if (s.isPlayer() && s.isDirectAction() && levelOf(s) >= 15) evasion -= 15;
    const float evade = Statistics::chanceForEvade(float(evasion), distance);
    const float kill = Statistics::ChanceOneShotKill(distance, float(accuracyRating));
    // Accuracy 70 against evasion 40 gives 80; 20 against 90 gives -20 and is lifted to 10. The
    // miss and graze chances use this value, while the kill chance above uses the accuracy without
    // evasion.
    const int32_t a = std::max(10, accuracyRating - evasion + 50);
    float miss = Statistics::ChanceShotMisses(distance, float(a));
    // Evasion can push this below zero, and then the second draw cannot fall under it.
    float crit = (kill - evade) * EquipmentBonuses::ModifiedGunTypeAccuracy(s);
    if (s.isPlayerSniper()) {
        if (s.body.isMoving) {
            miss *= 2.f;
            crit *= 0.5f;
        }
        // This stacks with the penalty for moving: a sniper who does both misses 3 times as often
        // by chance value and keeps about a third of his critical chance.
        if (distance < closeSniperDistance) {
            miss *= 1.5f;
            crit *= 0.67f;
        }
    }
    const bool ws = s.isPlayer() && s.isWeaponsSergeant() && levelOf(s) >= 25;

    // Drawn before the test, so a shot that cannot miss still uses up one number.
    const float r1 = draw(*battle_);
    if (miss > 0.f && r1 < miss) {
        shotShouldMiss();
    } else {
        const float r2 = draw(*battle_);
        // The second part makes half cover work like full cover for such a target from level 25.
        const bool coverCase = s.aim.isTargetInCover ||
                               (t.isPlayer() && t.isZedezuer() && levelOf(t) >= 25 && targetBehindHalfCover);
        if (coverCase) {
            // Only a seasoned weapons sergeant gets anything through cover.
            if (ws && r2 < crit) {
                // Three in four of these shots hit, one in eight grazes and one in eight misses.
                const float r3 = draw(*battle_);
                if (r3 > 0.25f)
                    shotShouldHit();
                else if (r3 > 0.125f)
                    shotShouldGraze();
                else
                    shotShouldMiss();
            } else {
                shotShouldMiss();
            }
        } else if (targetBehindHalfCover) {
            if (r2 >= crit) {
                shotShouldMiss();
            } else if (ws) {
                const float g = Statistics::ChanceShotGrazes(distance, float(a));
                if (draw(*battle_) < g) {
                    shotShouldGraze();
                } else {
                    const float bar = hasCritPatch(s) ? 0.5f : 0.25f;
                    if (draw(*battle_) > bar)
                        shotShouldCrit();
                    else
                        shotShouldHit();
                }
            } else {
                // Unlike the kill chance at the top, this one is taken at the evasion-adjusted
                // accuracy.
                const float k = Statistics::ChanceOneShotKill(distance, float(a));
                if (draw(*battle_) < k)
                    shotShouldHit();
                else
                    shotShouldGraze();
            }
        } else {
            // Replaces the chance worked out above, so the gun-type accuracy factor has no effect
            // on an enemy's critical in the open.
            if (s.isEnemy())
                crit = Statistics::ChanceOneShotKillEnemy(distance, float(accuracyRating)) - evade;
            // Reading the graze chance at twice the distance affects only targets in the open; the
            // half-cover branch uses the plain distance.
            const float g = Statistics::ChanceShotGrazes(2.f * distance, float(a));
            const float r3 = draw(*battle_);
            // The patch is added before the equipment factor, which therefore scales it: 0.2 +
            // 0.25 = 0.45, times 1.2 gives 0.54. The graze test below comes first, so a graze wins
            // even when the second draw was good enough for a critical.
            if (hasCritPatch(s)) crit += 0.25f;
            const float m = EquipmentBonuses::ModifiedCritHitChance(s);
            if (r3 < g)
                shotShouldGraze();
            else if (r2 < crit * m)
                shotShouldCrit();
            else
                shotShouldHit();
        }
    }
}

bool Shot::shotgunShooter() const {
    return shooter->gear.myGun && shooter->gear.myGun->myType == Gun::shotgun;
}

// Calls the final methods directly and not the shotShould ones, so the shooter's table is
// consulted once and its entries cannot chain or loop.
void Shot::apply(Character::shotHitType outcome) {
    switch (outcome) {
        case Character::shotHitType::miss:
            shotMisses();
            return;
        case Character::shotHitType::graze:
            shotGrazes();
            return;
        case Character::shotHitType::hit:
            shotStandardHits();
            return;
        case Character::shotHitType::crit:
            shotCriticalHits();
            return;
    }
}

// A shotgun turns a miss or graze into a standard hit and a hit into a critical: every shotgun shot spreads
// unless the shooter's table sends a critical elsewhere.
void Shot::shotShouldMiss() {
    if (shotgunShooter())
        shotStandardHits();
    else
        apply(shooter->record.missesTreatedAs);
}

void Shot::shotShouldGraze() {
    if (shotgunShooter())
        shotStandardHits();
    else
        apply(shooter->record.grazesTreatedAs);
}

void Shot::shotShouldHit() {
    if (shotgunShooter())
        shotCriticalHits();
    else
        apply(shooter->record.hitsTreatedAs);
}

// Has no shotgun case: the table decides here, and an entry of hit or crit still ends in the
// spread.
void Shot::shotShouldCrit() {
    apply(shooter->record.critsTreatedAs);
}

// Rounded before any factor is applied. Without a gun the power is 0, and so is the damage built
// on it.
float Shot::roundedPower() const {
    return shooter->gear.myGun ? Mathf::Round(shooter->gear.myGun->ModifiedPower()) : 0.f;
}

float Shot::distanceFactor() const {
    // For anyone but a player's weapons sergeant, 40 takes the place of the special rating.
    const int32_t w =
        shooter->isPlayer() && shooter->isWeaponsSergeant() ? shooter->ModifiedSpecial() : int32_t(40);
    return Statistics::damageMultiplierForDistance(w, distance);
}

float Shot::damagePatchFactor() const {
    return shooter->isPlayer() && shooter->hasPatch({10, 16}) ? 1.25f : 1.f;
}

// Takes the victim as an argument because the spread strikes characters other than targetChar. A
// blow of 60 becomes 30.
int32_t Shot::drawFireHalved(const Character& victim, int32_t damage) {
    if (victim.isFireTeamLeader() && levelOf(victim) >= 25 && victim.body.isDrawingFire)
        return Mathf::RoundToInt(float(damage) * 0.5f);
    return damage;
}

// Must follow the damage, since it looks at whether the victim is dead by now.
void Shot::countKill(const Character& victim) {
    if (victim.isDead()) ++shooter->life.numKills;
}

// A miss deals no damage but is still recorded, with amount 0.
void Shot::shotMisses() {
    GameRecording::AddEvent(std::make_unique<RecEventGunshot>(*shooter, *targetChar, 0, ""));
}

void Shot::shotStandardHits() {
    if (shotgunShooter()) {
        shotgunFire();
        return;
    }
    const float t = EquipmentBonuses::ModifiedGunTypeDamage(*shooter);
    // Rounding up means that any positive fraction counts as a full point: 30.2 becomes 31.
    shotHits(Mathf::CeilToInt(roundedPower() * t * distanceFactor() * damagePatchFactor()), false);
}

void Shot::shotCriticalHits() {
    if (shotgunShooter()) {
        shotgunFire();
        return;
    }
    // The shotgun case has already returned, so this fallback goes straight to the ordinary damage
    // sum and is recorded as a plain hit.
    if (targetChar->record.immuneToCrits) {
        shotStandardHits();
        return;
    }
    const float t = EquipmentBonuses::ModifiedGunTypeDamage(*shooter);
    float d = roundedPower() * distanceFactor() * (EquipmentBonuses::ModifiedCritHitDamage(*shooter) * t) *
              CRIT_MULTIPLIER;
    // An enemy marksman's critical keeps 40 percent at difficulty 1 and 70 percent at 2; other
    // settings leave it whole.
    if (shooter->isEnemyMarksman()) {
        if (GameManager::difficulty == 1) d *= 0.4f;
        if (GameManager::difficulty == 2) d *= 0.7f;
    }
    // Up close a critical always fells the target.
    if (distance < 2.9f) d = std::max(d, float(targetChar->life.health));
    // Comes after the close-range floor, so the patch also raises damage that was lifted to the
    // target's health. The reductions in shotHits follow later.
    d *= damagePatchFactor();
    shotHits(Mathf::CeilToInt(d), true);
}

void Shot::shotGrazes() {
    const float t = EquipmentBonuses::ModifiedGunTypeDamage(*shooter);
    float d = roundedPower() * t * distanceFactor() * GRAZE_MULTIPLIER;
    if (d < 0.f) d = 1.f;
    d *= damagePatchFactor();
    // A graze does not pass through shotHits, so the halving is repeated here and the suppression
    // factor does not apply.
    const int32_t amount = drawFireHalved(*targetChar, Mathf::CeilToInt(d));
    applyDamage(*targetChar, amount, Character::damageType::bullet, *shooter);
    GameRecording::AddEvent(std::make_unique<RecEventGunshot>(*shooter, *targetChar, amount, "graze"));
    countKill(*targetChar);
}

void Shot::shotHits(int32_t damage, bool isCrit) {
    // The halving is rounded before suppression is applied: 60 becomes 30, and a factor of 0.8
    // then leaves 24.
    damage = drawFireHalved(*targetChar, damage);
    const int32_t amount =
        Mathf::RoundToInt(float(damage) * EquipmentBonuses::SuppressionDamageModifier(*shooter));
    applyDamage(*targetChar, amount, Character::damageType::bullet, *shooter);
    GameRecording::AddEvent(
        std::make_unique<RecEventGunshot>(*shooter, *targetChar, amount, isCrit ? "crit" : ""));
    countKill(*targetChar);
}

// Records no event, because the callers choose the event type and tag themselves.
void Shot::additionalHit(Character& extraTarget, int32_t damage, bool /*isCrit*/) {
    applyDamage(extraTarget, drawFireHalved(extraTarget, damage), Character::damageType::shotgun, *shooter);
    countKill(extraTarget);
}

int32_t Shot::PelletsStriking(int32_t pellets, float d, int32_t angleOfView, int32_t accuracy, float range) {
    if (d <= 0.f) return pellets;
    // An authored view angle outside 1..360 would divide by zero below (or make the arc infinite).
    if (angleOfView < 1 || angleOfView > 360) {
        engine::Log::Warning("shotgun spread: view angle " + std::to_string(angleOfView) + " taken as " +
                             (angleOfView < 1 ? "1" : "360"));
        angleOfView = std::clamp(angleOfView, 1, 360);
    }
    // The inner division is between whole numbers: a view of 90 gives 4, 100 gives 3, and anything
    // above 180 gives 1, a full circle.
    const float arc = d * 3.14f * 2.f / float(360 / angleOfView);
    const int32_t a = Mathf::RoundToInt(float(pellets) / arc);
    // No range leaves no accuracy share (and keeps 0 * infinity out of the sum).
    const float reach = range > 0.f ? 1.f - d / range : 0.f;
    // Accuracy up to 100 adds nothing and 200 or more gives the full quarter, which shrinks to
    // nothing as the distance nears the range.
    float f = float(Mathf::Clamp(accuracy - 100, 0, 100)) / 100.f * 25.f * reach / 100.f;
    f = Mathf::Clamp(f, 0.f, 0.25f);
    return Mathf::RoundToInt(float(a) + float(pellets - a) * f);
}

const char* Shot::SpreadTag(int32_t damage, bool soldierShooter) {
    // At 150 a soldier's blast is tagged as a critical, an enemy's as a plain hit.
    if (damage >= (soldierShooter ? 130 : 200)) return "crit";
    return damage >= 21 ? "" : "graze";
}

// Lists the opponents the blast may strike, nearest first, because shotgunFire hands out pellets
// in this order. The chosen target gets no special place and is absent if he is too far away or
// out of sight.
std::vector<Shot::SpreadEntry> Shot::spreadCandidates() const {
    std::vector<SpreadEntry> entries;
    GridCell* own = shooter->MyGridCell();
    if (!own || !battle_ || !shooter->gear.myGun) return entries;
    const float reach = shooter->gear.myGun->range - 1.f;
    auto consider = [&](Character& c) {
        GridCell* cell = c.MyGridCell();
        if (!cell) return;
        const float d = GridCell::LinearDistanceBetweenCells(*own, *cell);
        if (d < reach && shooter->canSeeTargetCell(*cell)) entries.push_back({&c, d});
    };
    if (shooter->isPlayer()) {
        for (const engine::Ref<EnemyCharacter>& e : battle_->enemyCharacters)
            if (e && !e->isDead()) consider(*e);
    } else {
        // Soldiers who are out of the game still count while isPostDbno holds.
        for (const engine::Ref<PlayerCharacter>& p : battle_->playerCharacters)
            if (p && (!p->isOutOfTheGame() || p->isPostDbno())) consider(*p);
    }
    // The stable sort keeps the battle's own order among opponents at equal distance, so the same
    // situation gives the same sequence.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const SpreadEntry& x, const SpreadEntry& y) { return x.distance < y.distance; });
    return entries;
}

// Walks the candidates from near to far, each taking his pellets out of what the nearer ones left.
// Needs a gun in hand; the methods that lead here have checked that through shotgunShooter.
void Shot::shotgunFire() {
    Character& s = *shooter;
    const bool soldier = s.isPlayer();
    // Power 20 gives 40 pellets, and 50 with the patch.
    int32_t pellets = Mathf::RoundToInt(2.f * s.gear.myGun->ModifiedPower());
    if (hasCritPatch(s)) pellets = Mathf::RoundToInt(float(pellets) * 1.25f);
    bool first = true;
    for (const SpreadEntry& entry : spreadCandidates()) {
        // Once the pellets are spent, the remaining candidates are passed over without a roll.
        if (pellets < 1 || !entry.character) continue;
        Character& struck = *entry.character;
        // Uses the shooter's current accuracy and not accuracyRating, so the assisting-fire and
        // back-shot bonuses do not affect the spread.
        const int32_t n = PelletsStriking(pellets, entry.distance, s.sight.angleOfView, s.ModifiedAccuracy(),
                                          s.gear.myGun->range);
        const int roll = engine::Random::Game().Range(0, 10);
        // The share of striking pellets that fly on to those behind. Of 40 pellets with 20
        // striking and a share of 0.1, 22 are left.
        const float share = roll <= 1 ? 0.f : roll <= 4 ? 0.05f : roll <= 7 ? 0.1f : 0.15f;
        const int32_t kept = Mathf::RoundToInt(float(n) * share);
        // Very close in, PelletsStriking can return more than it was given, hence the floor at 0.
        pellets = std::max(0, pellets - n + kept);

        float raw = float(n) * 2.2f;
        if (soldier) {
            if (s.isWeaponsSergeant()) raw *= distanceFactor();
            // The two patch factors multiply: 10 pellets give 22, and with both patches about
            // 34.4, rounded up to 35.
            if (s.hasPatch({10, 16})) raw *= 1.25f;
            if (s.hasPatch({28})) raw *= 1.25f;
        }
        int32_t damage = Mathf::CeilToInt(raw);
        GridCell* cell = struck.MyGridCell();
        // Both kinds of cover can apply in turn: 100 becomes 50 and then 5.
        if (cell->hasHalfCoverFromCell(*originCell)) damage = Mathf::RoundToInt(float(damage) * 0.5f);
        if (cell->hasFullCoverFromCharacter(struck, s)) damage = Mathf::RoundToInt(float(damage) * 0.1f);
        additionalHit(struck, damage, false);
        const char* tag = SpreadTag(damage, soldier);
        // The first victim gets the gunshot event and the others damage events, so one blast is
        // recorded as a single shot.
        if (first)
            GameRecording::AddEvent(std::make_unique<RecEventGunshot>(s, struck, damage, tag));
        else
            GameRecording::AddEvent(std::make_unique<RecEventTakeDamage>(s, struck, damage, tag));
        first = false;
    }
}

// Strikes the opponents around the chosen target, who is left out himself. No pellets are shared
// out here: each victim is judged on his own distance, so the order of the lists does not change
// the damage.
void Shot::additionalShotgunHits() {
    Character& s = *shooter;
    GridCell* own = s.MyGridCell();
    if (!own || !originCell || !battle_ || !s.gear.myGun) return;
    const bool soldier = s.isPlayer();
    const float reach = s.gear.myGun->range - 1.f;
    const int32_t w = soldier && s.isWeaponsSergeant() ? s.ModifiedSpecial() : int32_t(40);
    auto strike = [&](Character& c) {
        if (&c == targetChar) return;
        GridCell* cell = c.MyGridCell();
        if (!cell) return;
        // Half cover from the shot's origin keeps him twice as far from the pellets.
        float d = GridCell::LinearDistanceBetweenCells(*own, *cell);
        // The doubled distance also feeds the reach test, the damage factor and the bands below:
        // with a reach of 10, someone 4 cells away behind half cover counts as 8 away and is only
        // grazed.
        if (cell->hasHalfCoverFromCell(*originCell)) d *= 2;
        if (d >= reach || !s.canSeeTargetCell(*cell)) return;
        float c0 = roundedPower() * Statistics::damageMultiplierForDistance(w, d);
        if (soldier) {
            if (s.hasPatch({10, 16})) c0 *= 1.25f;
            if (s.hasPatch({28})) c0 *= 1.25f;
        }
        int32_t damage = 0;
        const char* tag = "graze";
        // With a reach of 10, under 3 cells deals five times the damage, under 7 the plain amount
        // and beyond that a tenth. Someone immune to criticals drops to the plain amount up close,
        // since his distance also meets the second test.
        if (d < 0.3f * reach && !c.record.immuneToCrits) {
            damage = Mathf::CeilToInt(c0 * 5);
            tag = "crit";
        } else if (d < 0.7f * reach) {
            damage = Mathf::CeilToInt(c0);
            tag = "";
        } else {
            damage = Mathf::CeilToInt(c0 * 0.1f);
        }
        additionalHit(c, damage, false);
        GameRecording::AddEvent(std::make_unique<RecEventTakeDamage>(s, c, damage, tag));
    };
    if (soldier) {
        for (const engine::Ref<EnemyCharacter>& e : battle_->enemyCharacters)
            if (e && !e->isDead()) strike(*e);
    } else {
        for (const engine::Ref<PlayerCharacter>& p : battle_->playerCharacters)
            if (p && (!p->isOutOfTheGame() || p->isPostDbno())) strike(*p);
    }
}
