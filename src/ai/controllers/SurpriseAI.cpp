/*
 * Swings a character's facing onto one target over a computed time and then shoots at it, with the
 * damage set here and not by the gun. beginRound calls acquireTarget, which stores the start time,
 * start angle and duration; nextFrameTick blends from those values and, once the time is up, calls
 * takeShot on every tick that finds both cells. endAction undoes the rotateOverride and
 * ableToShoot settings made in beginRound, so it has to run when the target goes down.
 */
#include "ai/controllers/SurpriseAI.h"

#include <cmath>

#include "ai/ActionTags.h"
#include "combat/PlayerCharacter.h"
#include "combat/Statistics.h"
#include "combat/equipment/Gun.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/random/Random.h"
#include "grid/GridCell.h"
#include "mission/GameRecording.h"
#include "mission/RecEventSurpriseShotParticles.h"

namespace {

// The heading part way from one facing to another, as the normalised blend of the two turns about the
// vertical axis.
float blendHeading(float fromDegrees, float toDegrees, float t) {
    // Blending the turns and normalising does not move the angle evenly: a quarter of the way from
    // 0 to 90 gives about 21.6 degrees, not 22.5.
    const engine::Vector3 up = engine::Vector3::up();
    return engine::Quaternion::Lerp(engine::Quaternion::AngleAxis(fromDegrees, up),
                                    engine::Quaternion::AngleAxis(toDegrees, up), t)
        .eulerAngles()
        .y;
}

}  // namespace

SurpriseAI::SurpriseAI(Character& dude, Character& enemyCharacter)
    : character(&dude), target(&enemyCharacter) {}

// A target that no longer exists counts as down, just like a dead one.
bool SurpriseAI::targetDown() const {
    const Character* t = target.get();
    return !t || t->isDead() || t->isPermadead();
}

void SurpriseAI::beginRound() {
    Character* c = character.get();
    if (!c) return;
    CharacterAI::beginRound();
    if (auto* pc = dynamic_cast<PlayerCharacter*>(c)) {
        // The final tactic is spent when the turn begins, whether or not a shot follows.
        pc->isFinalTacticAvailable = false;
        ++pc->specialActionsPerformed;
        ActionTags::Schedule(ActionTags::kSpecialAction);
    }
    ableToShoot = false;
    acquireTarget();
    c->body.rotateOverride = true;
}

void SurpriseAI::acquireTarget() {
    Character* c = character.get();
    Character* t = target.get();
    GridCell* own = c ? c->MyGridCell() : nullptr;
    GridCell* theirs = t ? t->MyGridCell() : nullptr;
    if (!own || !theirs) return;
    // Folds the difference to the shorter way round: facing 350 with the target at 10 gives 340,
    // which becomes 20.
    float offset = std::fabs(own->angleToFaceCell(*theirs) - c->sight.directionOfView);
    if (offset > 180) offset = 360 - offset;
    // The turn is timed as if the target stood a cell away: only the angle counts.
    acquireTime = Statistics::reactionTime(float(c->ModifiedReaction()), 1, offset);
    timeAcquired = GameRecording::VirtualTotalTime();
    angleWhenAcquired = c->sight.directionOfView;
}

void SurpriseAI::nextFrameTick() {
    Character* c = character.get();
    if (!c) return;
    if (targetDown()) endAction();
    Character* t = target.get();
    GridCell* own = c->MyGridCell();
    GridCell* theirs = t ? t->MyGridCell() : nullptr;
    if (!own || !theirs) return;
    const float elapsed = GameRecording::VirtualTotalTime() - timeAcquired;
    // Testing this first keeps the blend fraction below 1 and avoids dividing by an acquireTime of
    // zero. With 0.8 s to turn and 0.2 s gone, the fraction is 0.25.
    if (acquireTime <= elapsed) {
        takeShot();
        return;
    }
    // The start angle stays fixed while the bearing is taken anew each tick, so the swing follows
    // a target that changes cells.
    const float heading =
        blendHeading(angleWhenAcquired, own->angleToFaceCell(*theirs), elapsed / acquireTime);
    c->sight.directionOfView = heading;
    c->sight.desiredDirectionOfView = heading;
}

void SurpriseAI::takeShot() {
    Character* c = character.get();
    Character* t = target.get();
    GridCell* own = c ? c->MyGridCell() : nullptr;
    GridCell* theirs = t ? t->MyGridCell() : nullptr;
    if (!own || !theirs) return;
    const float facing = own->angleToFaceCell(*theirs);
    // Order matters: the exact facing is set first, then the visible cells are recalculated, and
    // only then is canSeeTargetCell asked. Otherwise the answer could belong to an earlier facing.
    c->sight.directionOfView = facing;
    c->sight.desiredDirectionOfView = facing;
    c->body.isShooting = true;
    c->recalculateVisibleCells();

    if (Gun* gun = c->gear.myGun.get()) {
        const bool seen = c->canSeeTargetCell(*theirs);
        int32_t damage = 0;
        // A visible target takes random damage that ignores the gun's power. For one out of sight
        // the damage comes from that power and the shooter's special value, rounded up; the real
        // distance between the two does not enter.
        if (seen) {
            damage = engine::Random::Game().Range(100, 251);
        } else {
            const float power = float(Statistics::TotalDamage(gun->ModifiedPower(), 0, 0, 0));
            damage = engine::Mathf::CeilToInt(
                power * Statistics::damageMultiplierForDistance(c->ModifiedSpecial(), 0));
        }
        gun->overrideFireAtTarget(*t, damage, seen);
    }
    GameRecording::AddEvent(std::make_unique<RecEventSurpriseShotParticles>(*c, *t));
    // Checked again after the shot, so a kill ends the action in the same tick.
    if (targetDown()) endAction();
}

void SurpriseAI::endAction() {
    CharacterAI::endAction();
    ableToShoot = true;
    if (Character* c = character.get()) c->body.rotateOverride = false;
}
