// Effective ratings (record rating adjusted for movement, class, kills, team-mates, patches and equipment),
// the aiming delay of a new target and the move distance they give.
#include <cmath>

#include "combat/Character.h"
#include "combat/EquipmentBonuses.h"
#include "combat/PendingGunRules.h"
#include "combat/PendingStatistics.h"
#include "combat/PlayerCharacter.h"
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
    return c.myInfo ? ((*c.myInfo).*attribute).rating : CharacterInfo::Attribute("").rating;
}

int32_t level(const Character& c) {
    return c.myInfo ? c.myInfo->level : 1;
}

// The held gun's accuracy with its parts' modifiers; this is Gun::ModifiedAccuracy's, which moves to the
// gun with its parts.
int32_t heldGunAccuracy(const Character& c) {
    return c.myGun ? c.myGun->accuracy : 0;
}

// Calls `visit(mate, distance)` for every other soldier of the battle who is still in the game.
template <class Visit>
void forEachActiveMate(const Character& self, Visit visit) {
    if (!GameManager::m) return;
    for (const engine::Ref<PlayerCharacter>& ref : GameManager::m->playerCharacters) {
        PlayerCharacter* mate = ref.get();
        if (!mate || mate == &self || mate->isOutOfTheGame()) continue;
        visit(*mate, self.distanceFromCharacter(*mate));
    }
}
}  // namespace

bool Character::isAloneInSquad() const {
    float nearest = 100;
    forEachActiveMate(*this, [&](PlayerCharacter&, float d) { nearest = std::min(nearest, d); });
    return nearest >= 10;
}

int32_t Character::teamMateBonus() {
    int32_t bonus = 0;
    bool leadsMates = isFireTeamLeader() && level(*this) >= 5;
    forEachActiveMate(*this, [&](PlayerCharacter& mate, float d) {
        // The leader's raw special rating, not his effective one.
        if (mate.isFireTeamLeader())
            bonus += R(PendingStatistics::leadershipBonus(float(rating(mate, &CharacterInfo::special)), d));
        if (leadsMates && d < 5) bonus += 5 - R(d);
    });
    return bonus;
}

int32_t Character::ModifiedReaction() {
    int32_t r = rating(*this, &CharacterInfo::reaction);
    if (isHalfSpeed)
        r -= 5;
    else if (isMoving)
        r -= 10;
    if (isPlayer()) {
        if (isDirectAction() && level(*this) >= 10) r += numKills;
        if (isDirectAction() && level(*this) >= 25 && isAloneInSquad()) r += 10;
        r += teamMateBonus();
        if (hasPatch({29})) r = R(float(r) * 1.05f);
    }
    cachedReaction = EquipmentBonuses::ModifiedReaction(*this, r);
    return cachedReaction;
}

int32_t Character::ModifiedAccuracy() {
    int32_t a = rating(*this, &CharacterInfo::accuracy) + heldGunAccuracy(*this);
    if (!isMoving)
        a += 20;
    else if (isHalfSpeed)
        a += 10;
    if (isPlayer()) {
        if (isDirectAction() && level(*this) >= 5) a += 5 * numOpponentsCanSee;
        if (isDirectAction() && level(*this) >= 10) a += numKills;
        if (isDirectAction() && level(*this) >= 25 && isAloneInSquad()) a += 10;
        a += teamMateBonus();
        if (hasPatch({8, 16, 18, 20, 22})) a = R(float(a) * 1.25f);
        if (hasPatch({29})) a = R(float(a) * 1.05f);
    }
    cachedAccuracy = EquipmentBonuses::ModifiedAccuracy(*this, a);
    return cachedAccuracy;
}

int32_t Character::ModifiedEvasion() {
    int32_t e = rating(*this, &CharacterInfo::evasion);
    if (isSprinting)
        e += 20;
    else if (isHalfSpeed)
        e += 2;
    else if (isMoving)
        e += 5;
    if (isPlayer()) {
        if (isDirectAction() && level(*this) >= 10) e += numKills;
        if (isDirectAction() && level(*this) >= 25 && isAloneInSquad()) e += 10;
        e += teamMateBonus();
        if (isMedic() && level(*this) > 14 && float(health) < 0.25f * float(maxHealth)) e += 15;
        if (hasPatch({0}))
            e = R(float(e) * 1.05f);
        else if (hasPatch({11, 15, 23, 25}))
            e = R(float(e) * 1.25f);
        if (hasPatch({29})) e = R(float(e) * 1.05f);
    }
    cachedEvasion = EquipmentBonuses::ModifiedEvasion(*this, e);
    return cachedEvasion;
}

int32_t Character::ModifiedSpecial() {
    int32_t r = EquipmentBonuses::SkillBoost(*this, rating(*this, &CharacterInfo::special));
    if (isDirectAction() && level(*this) >= 10) r += numKills;
    if (isPlayer()) {
        if (isDirectAction() && level(*this) >= 25 && isAloneInSquad()) r += 10;
        forEachActiveMate(*this, [&](PlayerCharacter& mate, float d) {
            if (mate.isFireTeamLeader())
                r += R(PendingStatistics::leadershipBonus(float(rating(mate, &CharacterInfo::special)), d));
        });
        // The patch of the soldier's own class (not of the class a patch gives him) counts once.
        auto own = myInfo ? std::optional<Spec>(myInfo->enumeratedSpec) : std::nullopt;
        if (own && (CharacterInfo::ClassOfPatch(myInfo->patchID) == own ||
                    CharacterInfo::ClassOfPatch(myInfo->patchID2) == own))
            r = R(float(r) * 1.25f);
        if (hasPatch({24})) r = R(float(r) * 1.25f);
        if (hasPatch({29})) r = R(float(r) * 1.05f);
    }
    cachedSpecial = r;
    return r;
}

int32_t Character::ModifiedSpeed() {
    int32_t s = rating(*this, &CharacterInfo::speed);
    if (isDirectAction() && level(*this) >= 10) s += numKills;
    if (isPlayer()) {
        if (hasPatch({13, 18, 21, 25, 28})) s = R(float(s) * 1.25f);
        if (hasPatch({29})) s = R(float(s) * 1.05f);
    }
    cachedSpeed = EquipmentBonuses::ModifiedSpeed(*this, s);
    return cachedSpeed;
}

void Character::recalculateMoveDistance() {
    maxPathDistance =
        PendingStatistics::validMovementDistance(float(ModifiedSpeed())) + float(TotalSpeedMod());
}

void Character::acquireTarget(Character& target) {
    if (target.isHidden) target.showMe();
    if (isHidden) showMe();
    personShootingAt = &target;
    float distance = distanceFromCharacter(target);
    GridCell* own = MyGridCell();
    GridCell* theirs = target.MyGridCell();
    float off = own && theirs ? std::fabs(own->angleToFaceCell(*theirs) - directionOfView) : 0.0f;
    if (off > 180) off = 360 - off;
    acquireTime = PendingStatistics::reactionTime(float(ModifiedReaction()), distance, off);
    if (isPlayerSniper()) {
        acquireTime *= 1.5f;
        if (isMoving) acquireTime *= 1.5f;
    }
    if (target.isPlayer() && target.isDirectAction())
        acquireTime += PendingStatistics::intimidationTime(float(target.ModifiedSpecial()));
    if (acquireTime < 0) acquireTime = 0;
    if (acquireTime < minimumAcquireTime) acquireTime = minimumAcquireTime;
    timeAcquired = GameRecording::VirtualTotalTime();
    timeSinceAcquired = 0;
    angleWhenAcquired = directionOfView;
}

float Character::chanceToHit(Character& guy) {
    return myGun ? PendingGunRules::chanceToHit(*myGun, *this, guy) : 0.0f;
}
