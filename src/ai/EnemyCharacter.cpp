/*
 * Sets an enemy up for battle, advances it tick by tick and cleans up its simulation body. A tick
 * runs the timers first, which can start a pursuit or a grenade dodge, and then steps the
 * controller held in orders.myAI.
 */
#include "ai/EnemyCharacter.h"

#include <cmath>

#include "combat/CharacterAI.h"
#include "combat/Statistics.h"
#include "combat/equipment/Gun.h"
#include "combat/equipment/Helmet.h"
#include "combat/equipment/TorsoWear.h"
#include "engine/core/Object.h"
#include "engine/math/Mathf.h"
#include "mission/GameRecording.h"
#include "shell/SaveGame.h"

void EnemyCharacter::Init() {
    status.statusEffects.clear();
    // A body assigned beforehand is kept, and ownVirtualBody_ stays empty, so OnDestroy destroys
    // only a body made here.
    if (!place.virtuaMan) {
        std::string name = gameObject() ? gameObject()->name() : std::string("enemy");
        ownVirtualBody_ = engine::Object::Create("virtua " + name);
        if (gameObject()) ownVirtualBody_->transform().setPosition(gameObject()->transform().position());
        place.virtuaMan = ownVirtualBody_;
    }
    if (!life.isPooled) setupGridCoordinates();
    if (!gear.myGun && !gear.defaultGun.empty()) LoadGun(gear.defaultGun);
    sight.angleOfView = SaveGame::outerViewCone;
    sight.rigidVisionConeAngle = SaveGame::innerViewCone;
    setHealthFromRatingAndGear();
    place.maxPathDistance = Statistics::validMovementDistance(float(ModifiedSpeed()));
    record.myAlignment = alignment::enemy;
    look.initialized = true;
    stopLeaning();
    timeSoldiersInRange = {};
    if (myPatrolInfo) myPatrolInfo->Init(*this);
}

void EnemyCharacter::OnDestroy() {
    Character::OnDestroy();
    if (engine::Object* body = ownVirtualBody_.get()) engine::Object::Destroy(body);
}

bool EnemyCharacter::runFrameTick() {
    // This skips the whole tick, so the timers below stand still as well.
    if (look.isHidden && doesntRevealWithRoom) return false;
    const float dt = GameRecording::recordingDeltaTime;
    // The countdown runs only early in the round and while no controller is acting; otherwise it
    // pauses at its value.
    if (GameRecording::currRoundTime < 4.5f && isAlerted && isPursuer &&
        (!orders.myAI || !orders.myAI->takingAction)) {
        timeToNextRePersual -= dt;
        if (timeToNextRePersual <= 0) assignPursuitAI();
    }
    // Eases the short way round and stops within one degree. From 359 toward 19 with dt 0.02, a
    // tenth of the 20 degrees gives 361, which Repeat wraps to 1.
    if (isMarksman && !aim.rotatingToFaceGuy && !aim.personShootingAt &&
        std::fabs(engine::Mathf::DeltaAngle(sight.directionOfView, sight.desiredDirectionOfView)) > 1.0f)
        sight.directionOfView = engine::Mathf::Repeat(
            engine::Mathf::LerpAngle(sight.directionOfView, sight.desiredDirectionOfView, 5 * dt), 360);
    if (gear.myGun) gear.myGun->timeToNextShot -= dt;
    if (waitingToRunFromGrenade) {
        timeToRunFromGrenade -= dt;
        if (timeToRunFromGrenade <= 0) {
            // Cleared before the dodge is chosen, so one wait triggers one attempt; without a
            // grenade cell it simply ends.
            waitingToRunFromGrenade = false;
            if (grenadeCell) chooseAIToAvoidGrenade(*grenadeCell, grenadeRadius);
        }
    }
    // Read after the timers, so a controller they assigned is stepped in this same tick.
    CharacterAI* ai = orders.myAI.get();
    if (!ai) {
        // The simulated body stands where the model stands.
        if (engine::Object* body = place.virtuaMan.get())
            body->transform().setPosition(gameObject()->transform().position());
        return false;
    }
    if (ai->takingAction)
        ai->nextFrameTick();
    else
        ai->doneNextFrameTick();
    // Reads orders.myAI again instead of the local pointer, because the step may have ended or
    // replaced the controller.
    return orders.myAI && orders.myAI->takingAction;
}
