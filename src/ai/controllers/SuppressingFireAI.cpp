/*
 * Turns a character to a planned facing, then lays suppression on a shared list of cells and keeps
 * it there until the action ends. nextFrameTick has two phases split by isRotating: the tick that
 * completes the turn calls applySuppression, and later ticks record fake tracers and, at level 5
 * or above, fire volleys on a timer. endTurn and onDeath both go through endAction, which releases
 * the cells. applied_ links laying and releasing, so cells that were not suppressed are not
 * released.
 */
#include "ai/controllers/SuppressingFireAI.h"

#include <utility>

#include "ai/ActionTags.h"
#include "ai/EnemyCharacter.h"
#include "combat/PlayerCharacter.h"
#include "combat/equipment/Gun.h"
#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/math/Numbers.h"
#include "engine/random/Random.h"
#include "grid/GridCell.h"
#include "grid/LineHelper.h"
#include "mission/GameRecording.h"
#include "mission/RecEventFakeTracer.h"
#include "mission/RecEventPlayVoice.h"

// A null list becomes an empty one, so the loops below can dereference suppressedCells without a
// check. Single entries may still be null and are tested each time.
SuppressingFireAI::SuppressingFireAI(Character& dude, float angleRotatingTo_,
                                     std::shared_ptr<std::vector<GridCell*>> suppressedCells_,
                                     float timeBetweenShots_, GridCell* cellLeaningInto_)
    : character(&dude),
      cellLeaningInto(cellLeaningInto_ ? cellLeaningInto_ : dude.MyGridCell()),
      timeBetweenShots(timeBetweenShots_),
      angleRotatingTo(angleRotatingTo_),
      suppressedCells(suppressedCells_ ? std::move(suppressedCells_)
                                       : std::make_shared<std::vector<GridCell*>>()) {
    ableToShoot = false;
    engine::Log::Info(dude.gameObject()->name() + " is rotating to " +
                      engine::Numbers::Format(angleRotatingTo));
}

void SuppressingFireAI::beginRound() {
    Character* c = character.get();
    if (!c) return;
    c->body.isDefusing = false;
    if (auto* pc = dynamic_cast<PlayerCharacter*>(c)) {
        ++pc->specialActionsPerformed;
        ActionTags::Schedule(ActionTags::kSpecialAction);
    }
    CharacterAI::beginRound();
    // Set after the base call so that this value stands, whatever the base does with the flag. The
    // volleys do not depend on it: they call the gun directly.
    ableToShoot = false;
    timer = timeBetweenShots;
    GameRecording::AddEvent(std::make_unique<RecEventPlayVoice>(c->look.voiceType + "Suppressing", 1.f,
                                                                engine::Random::Game().Range(0.2f, 1.f)));
}

void SuppressingFireAI::nextFrameTick() {
    Character* c = character.get();
    if (!c) return;
    const float dt = GameRecording::recordingDeltaTime;
    // The timer also runs during the turn. If turning takes longer than timeBetweenShots, the
    // first volley comes on the first tick after it.
    timer -= dt;
    if (isRotating) {
        // This difference is not folded: 359.9 against 0.1 reads as 359.8 and enters the turning
        // branch, where the folded check ends the turn in the same tick. The else branch serves a
        // soldier who already faces the right way.
        if (engine::Mathf::Abs(c->sight.directionOfView - angleRotatingTo) >= 0.5f) {
            c->sight.desiredDirectionOfView = angleRotatingTo;
            c->sight.directionOfView = engine::Mathf::Repeat(
                engine::Mathf::LerpAngle(c->sight.directionOfView, angleRotatingTo, 5 * dt), 360.f);
            if (engine::Mathf::Abs(engine::Mathf::DeltaAngle(c->sight.directionOfView, angleRotatingTo)) <
                0.5f) {
                applySuppression();
                isRotating = false;
            }
        } else {
            applySuppression();
            isRotating = false;
        }
        // Tracers and volleys wait for the tick after the suppression is laid.
        return;
    }
    spawnFakeTracers();
    // A character without a record counts as level 1 and so fires no volleys.
    const int32_t level = c->record.myInfo ? c->record.myInfo->level : 1;
    if (level < 5 || timer > 0) return;
    // Restarted from the full interval, not from the overshoot, so volleys are at least
    // timeBetweenShots apart.
    timer = timeBetweenShots;
    volley();
}

void SuppressingFireAI::volley() {
    Character* c = character.get();
    Gun* gun = c ? c->gear.myGun.get() : nullptr;
    if (!gun || !cellLeaningInto) return;
    // One shot per occupied cell, at its first occupant. Half cover as seen from the lean cell
    // spares a target from a distance of 2 upwards; nearer than that only the fudged half cover
    // check can spare him.
    for (GridCell* cell : *suppressedCells) {
        if (!cell || cell->occupants.empty()) continue;
        if (GridCell::LinearDistanceBetweenCells(*cell, *cellLeaningInto) >= 2 &&
            cell->hasHalfCoverFromCell(*cellLeaningInto))
            continue;
        Character* first = cell->occupants.front().get();
        if (!first || !first->isEnemy() || first->checkHasFudgedHalfCover(*cellLeaningInto)) continue;
        gun->fireAtTarget(*first);
    }
}

void SuppressingFireAI::applySuppression() {
    Character* c = character.get();
    GridCell* own = c ? c->MyGridCell() : nullptr;
    if (!c || !own || !cellLeaningInto) return;
    engine::Log::Info(c->gameObject()->name() + " is suppressing");
    // Fire through the one closed door in front of him, if any.
    for (GridCell* cell : c->adjacentCells()) {
        // The loop stops at the first closed door within view, so at most one door is opened. It
        // runs before the cells are suppressed.
        if (!cell || !cell->isDoorClosed()) continue;
        const float angle = own->angleToFaceCell(*cell);
        if (c->isAngleOutOfView(angle)) continue;
        cell->openDoor(LineHelper::isSecondaryDoorDirection(angle), 5, c);
        break;
    }
    for (GridCell* cell : *suppressedCells) {
        if (!cell) continue;
        // The lean cell identifies the source, and endAction passes the same cell to take the
        // suppression back. Changing cellLeaningInto or the list in between would leave
        // suppression behind.
        cell->applySuppression(*cellLeaningInto);
        if (cell->occupants.empty()) continue;
        if (Character* first = cell->occupants.front().get(); first && first->isEnemy()) first->shotAt(*c);
    }
    c->body.isShooting = true;
    applied_ = true;
}

void SuppressingFireAI::spawnFakeTracers() {
    Character* c = character.get();
    if (!c) return;
    const float now = GameRecording::VirtualTotalTime();
    // Limits the tracers to one per 0.2 s of virtual time, however short the ticks are.
    if (now - lastTracerTime < kTracerInterval) return;
    lastTracerTime = now;
    GameRecording::AddEvent(std::make_unique<RecEventFakeTracer>(*c));
}

void SuppressingFireAI::endAction() {
    // Clearing applied_ along with the release means a second call, for example at the turn's end
    // after a death, does not release the cells twice.
    if (takingAction && applied_) {
        for (GridCell* cell : *suppressedCells)
            if (cell) cell->unapplySuppression(*cellLeaningInto);
        applied_ = false;
    }
    if (Character* c = character.get()) c->body.isShooting = false;
    CharacterAI::endAction();
}

void SuppressingFireAI::endTurn() {
    CharacterAI::endTurn();
    endAction();
}

void SuppressingFireAI::onDeath() {
    CharacterAI::onDeath();
    endAction();
}
