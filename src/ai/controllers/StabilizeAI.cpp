/*
 * Heals one downed character by another at a fixed moment in the turn and keeps the healer turned
 * toward him. beginRound fixes the facing and raises isFiddling; nextFrameTick then compares the
 * round time with healTime, heals once and lowers isFiddling again. Both return early when either
 * character is gone.
 */
#include "ai/controllers/StabilizeAI.h"

#include <cmath>
#include <memory>

#include "combat/PlayerCharacter.h"
#include "engine/math/Mathf.h"
#include "grid/GridCell.h"
#include "mission/GameManager.h"
#include "mission/GameRecording.h"
#include "mission/RecEventRevive.h"

StabilizeAI::StabilizeAI(PlayerCharacter& caster_, Character& patient)
    : caster(&caster_), affectedCharacter(&patient) {}

void StabilizeAI::beginRound() {
    PlayerCharacter* c = caster.get();
    Character* patient = affectedCharacter.get();
    if (!c || !patient) return;
    CharacterAI::beginRound();
    ableToShoot = false;
    c->body.isDefusing = false;
    GameManager::ScheduleLogEvent(
        "{hublane:event.specialaction:a soldier uses any special (class-specific) action}", 1);
    healTime = 3;
    GridCell* from = c->MyGridCell();
    GridCell* to = patient->MyGridCell();
    // Taken once per turn. Without both cells the caster's present facing becomes the goal, so he
    // does not turn.
    angleToFace = from && to ? from->angleToFaceCell(*to) : c->sight.directionOfView;
    c->body.isFiddling = true;
}

void StabilizeAI::nextFrameTick() {
    PlayerCharacter* c = caster.get();
    Character* patient = affectedCharacter.get();
    if (!c || !patient) return;
    // beginRound leaves healed alone, so a controller that has healed once does not heal again in
    // a later turn.
    if (GameRecording::currRoundTime >= healTime && !ableToShoot && !healed) {
        ++c->specialActionsPerformed;
        // A maximum of 90 gives 45.
        const int32_t amount = engine::Mathf::RoundToInt(0.5f * float(patient->life.maxHealth));
        patient->healDamage(amount);
        GameRecording::AddEvent(std::make_unique<RecEventRevive>(*patient, amount));
        ableToShoot = true;
        healed = true;
        c->body.isFiddling = false;
    }
    c->sight.desiredDirectionOfView = angleToFace;
    // DeltaAngle folds the difference, so 359.5 and 0.2 count as 0.7 apart and the turn stops
    // there.
    if (std::fabs(engine::Mathf::DeltaAngle(c->sight.directionOfView, angleToFace)) > 1.0f)
        c->sight.directionOfView = Character::WrapFacing(engine::Mathf::LerpAngle(
            c->sight.directionOfView, angleToFace, 5 * GameRecording::recordingDeltaTime));
}
