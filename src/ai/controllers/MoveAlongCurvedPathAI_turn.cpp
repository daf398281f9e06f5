// The turn-long side of the movement controller: what the special moves change when the turn begins and
// how it is undone at its end, and the wedge man's work at the door.
#include <algorithm>
#include <memory>

#include "ai/EnemyCharacter.h"
#include "ai/controllers/MoveAlongCurvedPathAI.h"

#include "ai/ActionTags.h"
#include "ai/controllers/Turning.h"
#include "ai/orders/Tactic.h"
#include "combat/AccuracyModifier.h"
#include "combat/IntimidatedStatus.h"
#include "combat/PlayerCharacter.h"
#include "combat/RatingModifier.h"
#include "combat/Statistics.h"
#include "engine/random/Random.h"
#include "grid/CharacterPlacementPath.h"
#include "grid/GridCell.h"
#include "mission/GameManager.h"
#include "mission/GameRecording.h"
#include "mission/RecEventMoraleBoostEnd.h"
#include "mission/RecEventMoraleBoostStart.h"
#include "mission/RecEventPlayVoice.h"
#include "mission/RecEventToggleGhost.h"

namespace {

constexpr int32_t kFirstShotViewCone = 180;
// Added when the turn begins and subtracted when it is undone, so both places must use this same
// constant.
constexpr int32_t kFirstShotReaction = 30;
constexpr float kMoraleBoostSeconds = 5;
constexpr int32_t kIntimidatingLeaderLevel = 15;
constexpr int32_t kIntimidation = 5;

// Both fields belong to PlayerCharacter, so for another kind of character the cast gives null and
// nothing is counted. Each special move calls this for itself: a turn begun with both isFirstShot
// and alsoMoraleBoost raises specialActionsPerformed by two.
void useUpSpecialMove(Character& c) {
    auto* soldier = dynamic_cast<PlayerCharacter*>(&c);
    if (!soldier) return;
    soldier->isFinalTacticAvailable = false;
    ++soldier->specialActionsPerformed;
}

}  // namespace

// The modes are applied first, whatever the route. Then its length decides: two or more places
// start a walk, one place a turn on the spot, and an empty route changes nothing further. What was
// applied is noted in applied_, which undoTurnEffects reads. pathToFollow must be set before this
// runs.
void MoveAlongCurvedPathAI::beginRound() {
    CharacterAI::beginRound();
    Character& c = *character;
    c.body.isGhost = isGhost;
    c.body.isDrawingFire = isDrawingFire;
    if (isFirstShot) {
        // Saved before it is overwritten: undoTurnEffects restores the angle from here, and with
        // the two lines swapped it would restore the wide cone.
        oldAngleOfView = c.sight.angleOfView;
        c.sight.angleOfView = kFirstShotViewCone;
        if (c.record.myInfo) c.record.myInfo->reaction.rating += kFirstShotReaction;
        c.startFirstShot();
        useUpSpecialMove(c);
        applied_.firstShot = true;
    }
    if (isGhost) {
        // The event needs a PlayerCharacter. recordGhostOff makes the same cast, so an "off" is
        // recorded only for someone who can have an "on".
        if (auto* soldier = dynamic_cast<PlayerCharacter*>(&c)) {
            useUpSpecialMove(c);
            GameRecording::AddEvent(std::make_unique<RecEventToggleGhost>(*soldier, true));
        }
        applied_.ghost = true;
    }
    if (alsoMoraleBoost) startMoraleBoost();
    applied_.modes = true;

    const int32_t places = pathToFollow->Length();
    if (places >= 2) {
        c.body.isDefusing = false;
        c.stopLeaning();
        onlyRotating = false;
        if (isSprinting) c.body.isSprinting = true;
        c.body.isHalfSpeed = isHalfSpeed;
        c.body.isMoving = true;
        c.body.isCrouching = false;
        c.body.isCrouchLeaning = false;
        c.sight.observedDoorChange = true;
        startMovingVoice();
    } else if (places == 1) {
        // A one-place order leaves a defusing character where he is: the action ends at once and
        // the return skips both the intimidation and the turn below. A longer route clears
        // isDefusing instead.
        if (c.body.isDefusing) {
            takingAction = false;
            endAction();
            return;
        }
        GameManager* battle = GameManager::m.get();
        // A leader who stays on his cell affects each living enemy, wherever that enemy stands.
        // The level limit is inclusive, so 15 is enough, and myInfo is tested before its level is
        // read.
        if (battle && c.isFireTeamLeader() && c.record.myInfo &&
            c.record.myInfo->level >= kIntimidatingLeaderLevel) {
            for (const engine::Ref<EnemyCharacter>& ref : battle->enemyCharacters)
                if (EnemyCharacter* enemy = ref.get(); enemy && !enemy->isDead())
                    enemy->addStatusEffect(std::make_shared<IntimidatedStatus>(*enemy, kIntimidation, 1));
        }
        onlyRotating = true;
        c.body.rotateOverride = true;
        angleRotatingTo = pathToFollow->getPlacement(0)->rot;
        if (c.body.isLeaning) {
            GridCell* own = c.MyGridCell();
            GridCell* standing = own ? own->cellLeaningIntoForCover(angleRotatingTo) : nullptr;
            GridCell* crouching = own ? own->cellLeaningIntoForCoverCrouching(angleRotatingTo) : nullptr;
            // The lean survives if either the standing or the crouching choice at the new facing
            // is the cell he already leans into. Without a cell of his own both are null, so a
            // lean into a real cell is dropped.
            if (standing != c.sight.cellLeaningInto && crouching != c.sight.cellLeaningInto) c.stopLeaning();
        }
    }
}

void MoveAlongCurvedPathAI::startMovingVoice() {
    const float now = GameRecording::VirtualTotalTime();
    // After a line at 10.0 a start at 11.0 is still silent and one at 11.5 speaks. Returning here,
    // before the draw, means that a silent start takes no number from the game stream.
    if (now - lastMovingVoTime <= 1) return;
    lastMovingVoTime = now;
    // Drawn from the game stream: the line is part of the recorded turn, which must replay alike.
    const float delay = engine::Random::Game().Range(0.1f, 0.2f);
    GameRecording::AddEvent(
        std::make_unique<RecEventPlayVoice>(character->look.voiceType + "Moving", 0.7f, delay));
}

// The move is spent and the flag set before the battle is looked up, so both happen even when
// there is no GameManager and nobody receives the bonus.
void MoveAlongCurvedPathAI::startMoraleBoost() {
    Character& mover = *character;
    useUpSpecialMove(mover);
    applied_.moraleBoost = true;
    GameManager* battle = GameManager::m.get();
    if (!battle) return;
    // Worked out once, before the loop, so that the SpecialModifier the mover may receive himself
    // cannot change what the soldiers after him get.
    const int32_t amount = Statistics::moraleBoostAmount(float(mover.ModifiedSpecial()));
    const size_t soldiers = std::min<size_t>(battle->playerCharacters.size(), 4);
    for (size_t i = 0; i < soldiers; ++i) {
        PlayerCharacter* pc = battle->playerCharacters[i].get();
        // Skipping rather than compacting keeps i equal to the soldier's place in
        // playerCharacters, which is the number the event carries.
        if (!pc || pc->isOutOfTheGame()) continue;
        pc->addStatusEffect(std::make_shared<AccuracyModifier>(*pc, amount, kMoraleBoostSeconds));
        pc->addStatusEffect(std::make_shared<ReactionModifier>(*pc, amount, kMoraleBoostSeconds));
        pc->addStatusEffect(std::make_shared<EvasionModifier>(*pc, amount, kMoraleBoostSeconds));
        pc->addStatusEffect(std::make_shared<SpecialModifier>(*pc, amount, kMoraleBoostSeconds));
        GameRecording::AddEvent(std::make_unique<RecEventMoraleBoostStart>(int32_t(i)));
    }
}

void MoveAlongCurvedPathAI::endTurn() {
    undoTurnEffects();
}

// Each block is guarded by its own flag and clears it, so a second call in the same turn does
// nothing. The morale modifiers are not taken off here, as they were created with their own
// duration.
void MoveAlongCurvedPathAI::undoTurnEffects() {
    Character* c = character.get();
    if (!c) return;
    if (applied_.modes) {
        c->body.isGhost = false;
        c->body.isDrawingFire = false;
        c->body.isFiddling = false;
        // startWedging put the wedge man into this crouch; anyone else keeps the posture he has.
        if (isWedging) c->body.isCrouching = false;
        applied_.modes = false;
    }
    if (applied_.firstShot) {
        c->sight.angleOfView = oldAngleOfView;
        // Subtracted rather than restored from a saved value, so other changes made during the
        // turn survive: 50 becomes 80, a gain of 5 makes it 85, and 55 remains.
        if (c->record.myInfo) c->record.myInfo->reaction.rating -= kFirstShotReaction;
        c->endFirstShot();
        applied_.firstShot = false;
    }
    if (applied_.moraleBoost) {
        if (GameManager* battle = GameManager::m.get())
            for (size_t i = 0; i < battle->playerCharacters.size(); ++i)
                GameRecording::AddEvent(std::make_unique<RecEventMoraleBoostEnd>(int32_t(i)));
        applied_.moraleBoost = false;
    }
    if (applied_.ghost) {
        recordGhostOff();
        applied_.ghost = false;
    }
}

// applied_.ghost stays set here, so undoTurnEffects may call recordGhostOff again at the turn's
// end; ghostOffRecorded then keeps a second event out.
void MoveAlongCurvedPathAI::onDeath() {
    if (applied_.ghost) recordGhostOff();
}

void MoveAlongCurvedPathAI::recordGhostOff() {
    if (applied_.ghostOffRecorded) return;
    applied_.ghostOffRecorded = true;
    if (auto* soldier = dynamic_cast<PlayerCharacter*>(character.get()))
        GameRecording::AddEvent(std::make_unique<RecEventToggleGhost>(*soldier, false));
}

// cellToWedgeFrom must be set. doorToWedge may be null: he still takes the wedging posture, but
// nothing is wedged and he does not turn.
void MoveAlongCurvedPathAI::startWedging() {
    ActionTags::Schedule(ActionTags::kSpecialAction);
    Character& c = *character;
    engine::Object* body = c.place.virtuaMan ? c.place.virtuaMan.get() : c.gameObject();
    engine::Vector3 at = body->transform().position();
    const engine::Vector3 centre = cellToWedgeFrom->position();
    // Only x and z come from the cell, so the body keeps its height: (3.2, 0.1, 7.4) with a centre
    // of (3, 0, 7) becomes (3, 0.1, 7).
    at.x = centre.x;
    at.z = centre.z;
    body->transform().setPosition(at);
    if (doorToWedge) doorToWedge->wedgeDoor();
    isWedging = true;
    c.body.isMoving = false;
    c.body.isCrouching = true;
    c.body.isFiddling = true;
    ableToShoot = false;
    updateWedging();
}

void MoveAlongCurvedPathAI::updateWedging() {
    Character& c = *character;
    // startWedging calls this method itself, so the first step is already taken off in the tick in
    // which the wedging begins.
    timeToWedge -= GameRecording::recordingDeltaTime;
    GridCell* own = c.MyGridCell();
    if (!own || !doorToWedge) return;
    float facing;
    if (timeToWedge >= 0) {
        facing = own->angleToFaceCell(*doorToWedge);
    } else {
        c.body.isFiddling = false;
        // The angle is now measured from the door's cell to his own, the reverse of the one above,
        // so he turns his back to the door.
        facing = doorToWedge->angleToFaceCell(*own);
    }
    if (!Turning::reached(c.sight.directionOfView, facing)) Turning::toward(c, facing);
}
