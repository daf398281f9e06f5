// Effective ratings (record rating adjusted for movement, class, kills, team-mates, patches and equipment),
// the aiming delay of a new target and the move distance they give.
#include <array>
#include <limits>
#include <optional>
#include <span>
#include <vector>

#include "combat/Character.h"
#include "combat/EquipmentBonuses.h"
#include "combat/PlayerCharacter.h"
#include "combat/RatingModifiers.h"
#include "combat/Statistics.h"
#include "combat/equipment/Gun.h"
#include "engine/math/Mathf.h"
#include "grid/GridCell.h"
#include "mission/GameManager.h"
#include "mission/GameRecording.h"

using Spec = CharacterInfo::EnumeratedSpec;

namespace {
int32_t R(float x) {
    return engine::Mathf::RoundToInt(x);
}

// A rating of the record; a character without one has the ratings of a new soldier.
int32_t rating(const Character& c, CharacterInfo::Attribute CharacterInfo::*attribute) {
    return c.record.myInfo ? ((*c.record.myInfo).*attribute).rating : CharacterInfo::Attribute("").rating;
}

int32_t level(const Character& c) {
    return c.record.myInfo ? c.record.myInfo->level : 1;
}

// Calls `visit(mate)` for every other soldier of the battle who is still in the game.
template <class Visit>
void forEachActiveMate(const Character& self, Visit visit) {
    const GameManager* battle = self.battleOnGrid();
    if (!battle) return;
    for (const engine::Ref<PlayerCharacter>& ref : battle->playerCharacters) {
        PlayerCharacter* mate = ref.get();
        if (!mate || mate == &self || mate->isOutOfTheGame()) continue;
        visit(*mate);
    }
}

// The same with the mate's distance (distanceFromCharacter: infinite when either stands off the grid).
template <class Visit>
void forEachActiveMateAt(const Character& self, Visit visit) {
    GridCell* own = self.MyGridCell();
    forEachActiveMate(self, [&](PlayerCharacter& mate) {
        GridCell* theirs = mate.MyGridCell();
        visit(mate, own && theirs ? GridCell::LinearDistanceBetweenCells(*own, *theirs)
                                  : std::numeric_limits<float>::infinity());
    });
}

// The mates one rating reads: on the stack for a squad of the usual size, so that weighing a chance to hit
// (many times a tick) allocates nothing.
class MateList {
public:
    void add(const RatingModifiers::Mate& mate) {
        if (spilled_.empty() && count_ < local_.size()) {
            local_[count_++] = mate;
            return;
        }
        if (spilled_.empty()) spilled_.assign(local_.begin(), local_.end());
        spilled_.push_back(mate);
    }
    std::span<const RatingModifiers::Mate> view() const {
        if (!spilled_.empty()) return spilled_;
        return {local_.data(), count_};
    }

private:
    std::array<RatingModifiers::Mate, 8> local_;
    size_t count_ = 0;
    std::vector<RatingModifiers::Mate> spilled_;
};

RatingModifiers::Motion motionOf(const Character& c) {
    return {c.body.isMoving, c.body.isSprinting, c.body.isHalfSpeed};
}

// What the soldier-only steps of the rating table read; the mates outlive the call through `mates`.
std::optional<RatingModifiers::Soldier> soldierOf(const Character& c, MateList& mates) {
    if (!c.isPlayer()) return std::nullopt;
    forEachActiveMateAt(c, [&](PlayerCharacter& mate, float d) {
        // The leader's raw special rating, not his effective one.
        mates.add({d, mate.isFireTeamLeader(), rating(mate, &CharacterInfo::special)});
    });
    RatingModifiers::Soldier s;
    s.effectiveClass = c.record.myInfo ? std::optional(c.record.myInfo->myOverridenClass()) : std::nullopt;
    s.level = level(c);
    s.numKills = c.life.numKills;
    s.numOpponentsCanSee = c.sight.numOpponentsCanSee;
    s.health = float(c.life.health);
    s.maxHealth = float(c.life.maxHealth);
    s.patchID = c.record.myInfo ? c.record.myInfo->patchID : -1;
    s.patchID2 = c.record.myInfo ? c.record.myInfo->patchID2 : -1;
    s.mates = mates.view();
    return s;
}

// Runs one rating of the table for `c` with his motion and, for a soldier, his class, record and mates.
template <class Rule>
int32_t tableRating(const Character& c, int32_t base, Rule rule) {
    MateList mates;
    std::optional<RatingModifiers::Soldier> soldier = soldierOf(c, mates);
    return rule(base, motionOf(c), soldier ? &*soldier : nullptr);
}
}  // namespace

bool Character::isAloneInSquad() const {
    MateList mates;
    forEachActiveMateAt(*this, [&](PlayerCharacter&, float d) { mates.add({d, false, 0}); });
    return RatingModifiers::isAlone(mates.view());
}

int32_t Character::ModifiedReaction() {
    int32_t r =
        tableRating(*this, rating(*this, &CharacterInfo::reaction), RatingModifiers::ModifiedReaction);
    cache.cachedReaction = EquipmentBonuses::ModifiedReaction(*this, r);
    return cache.cachedReaction;
}

int32_t Character::ModifiedAccuracy() {
    int32_t withGun =
        rating(*this, &CharacterInfo::accuracy) + (gear.myGun ? gear.myGun->ModifiedAccuracy() : 0);
    int32_t a = tableRating(*this, withGun, RatingModifiers::ModifiedAccuracy);
    cache.cachedAccuracy = EquipmentBonuses::ModifiedAccuracy(*this, a);
    return cache.cachedAccuracy;
}

int32_t Character::ModifiedEvasion() {
    int32_t e = tableRating(*this, rating(*this, &CharacterInfo::evasion), RatingModifiers::ModifiedEvasion);
    cache.cachedEvasion = EquipmentBonuses::ModifiedEvasion(*this, e);
    return cache.cachedEvasion;
}

int32_t Character::AssistedAccuracy() {
    Statistics::AssistingShooter shooter;
    shooter.isPlayer = isPlayer();
    shooter.isFireTeamLeader = isFireTeamLeader();
    shooter.level = level(*this);
    if (aim.personShootingAt)
        forEachActiveMate(*this, [&](PlayerCharacter& mate) {
            if (mate.aim.personShootingAt == aim.personShootingAt) shooter.mateSharesTarget = true;
        });
    return Statistics::assistingFire(shooter, ModifiedAccuracy());
}

int32_t Character::ModifiedSpecial() {
    int32_t r = EquipmentBonuses::SkillBoost(*this, rating(*this, &CharacterInfo::special));
    if (isDirectAction() && level(*this) >= 10) r += life.numKills;
    if (isPlayer()) {
        if (isDirectAction() && level(*this) >= 25 && isAloneInSquad()) r += 10;
        forEachActiveMateAt(*this, [&](PlayerCharacter& mate, float d) {
            if (mate.isFireTeamLeader())
                r += R(Statistics::leadershipBonus(float(rating(mate, &CharacterInfo::special)), d));
        });
        // The patch of the soldier's own class (not of the class a patch gives him) counts once.
        auto own = record.myInfo ? std::optional<Spec>(record.myInfo->enumeratedSpec) : std::nullopt;
        if (own && (CharacterInfo::ClassOfPatch(record.myInfo->patchID) == own ||
                    CharacterInfo::ClassOfPatch(record.myInfo->patchID2) == own))
            r = R(float(r) * 1.25f);
        if (hasPatch({24})) r = R(float(r) * 1.25f);
        if (hasPatch({29})) r = R(float(r) * 1.05f);
    }
    cache.cachedSpecial = r;
    return r;
}

int32_t Character::ModifiedSpeed() {
    int32_t s = rating(*this, &CharacterInfo::speed);
    if (isDirectAction() && level(*this) >= 10) s += life.numKills;
    if (isPlayer()) {
        if (hasPatch({13, 18, 21, 25, 28})) s = R(float(s) * 1.25f);
        if (hasPatch({29})) s = R(float(s) * 1.05f);
    }
    cache.cachedSpeed = EquipmentBonuses::ModifiedSpeed(*this, s);
    return cache.cachedSpeed;
}

void Character::recalculateMoveDistance() {
    place.maxPathDistance =
        Statistics::validMovementDistance(float(ModifiedSpeed())) + float(TotalSpeedMod());
}

void Character::acquireTarget(Character& target) {
    if (target.look.isHidden) target.showMe();
    if (look.isHidden) showMe();
    aim.personShootingAt = &target;
    GridCell* own = MyGridCell();
    GridCell* theirs = target.MyGridCell();
    RatingModifiers::Aim inputs;
    inputs.reaction = float(ModifiedReaction());
    inputs.distance = distanceFromCharacter(target);
    inputs.angleOffset =
        own && theirs ? RatingModifiers::angleOffset(own->angleToFaceCell(*theirs), sight.directionOfView)
                      : 0.f;
    inputs.isPlayerSniper = isPlayerSniper();
    inputs.isMoving = body.isMoving;
    inputs.targetIsDirectActionSoldier = target.isPlayer() && target.isDirectAction();
    if (inputs.targetIsDirectActionSoldier) inputs.targetSpecial = float(target.ModifiedSpecial());
    inputs.minimumAcquireTime = aim.minimumAcquireTime;
    aim.acquireTime = RatingModifiers::acquireTime(inputs);
    aim.timeAcquired = GameRecording::VirtualTotalTime();
    aim.timeSinceAcquired = 0;
    aim.angleWhenAcquired = sight.directionOfView;
}

float Character::chanceToHit(Character& guy) {
    return gear.myGun ? gear.myGun->chanceToHit(*this, guy) : 0.0f;
}
