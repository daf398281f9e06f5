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
    statusEffects.clear();
    if (!virtuaMan) {
        std::string name = gameObject() ? gameObject()->name() : std::string("enemy");
        ownVirtualBody_ = engine::Object::Create("virtua " + name);
        if (gameObject()) ownVirtualBody_->transform().setPosition(gameObject()->transform().position());
        virtuaMan = ownVirtualBody_;
    }
    if (!isPooled) setupGridCoordinates();
    if (!myGun && !defaultGun.empty()) LoadGun(defaultGun);
    angleOfView = SaveGame::outerViewCone;
    rigidVisionConeAngle = SaveGame::innerViewCone;
    setHealthFromRatingAndGear();
    maxPathDistance = Statistics::validMovementDistance(float(ModifiedSpeed()));
    myAlignment = alignment::enemy;
    initialized = true;
    stopLeaning();
    timeSoldiersInRange = {};
    if (myPatrolInfo) myPatrolInfo->Init(*this);
}

void EnemyCharacter::OnDestroy() {
    Character::OnDestroy();
    if (engine::Object* body = ownVirtualBody_.get()) engine::Object::Destroy(body);
}

bool EnemyCharacter::runFrameTick() {
    if (isHidden && doesntRevealWithRoom) return false;
    const float dt = GameRecording::recordingDeltaTime;
    if (GameRecording::currRoundTime < 4.5f && isAlerted && isPursuer && (!myAI || !myAI->takingAction)) {
        timeToNextRePersual -= dt;
        if (timeToNextRePersual <= 0) assignPursuitAI();
    }
    if (isMarksman && !rotatingToFaceGuy && !personShootingAt &&
        std::fabs(engine::Mathf::DeltaAngle(directionOfView, desiredDirectionOfView)) > 1.0f)
        directionOfView = engine::Mathf::Repeat(
            engine::Mathf::LerpAngle(directionOfView, desiredDirectionOfView, 5 * dt), 360);
    if (myGun) myGun->timeToNextShot -= dt;
    if (waitingToRunFromGrenade) {
        timeToRunFromGrenade -= dt;
        if (timeToRunFromGrenade <= 0) {
            waitingToRunFromGrenade = false;
            if (grenadeCell) chooseAIToAvoidGrenade(*grenadeCell, grenadeRadius);
        }
    }
    CharacterAI* ai = myAI.get();
    if (!ai) {
        // The simulated body stands where the model stands.
        if (engine::Object* body = virtuaMan.get())
            body->transform().setPosition(gameObject()->transform().position());
        return false;
    }
    if (ai->takingAction)
        ai->nextFrameTick();
    else
        ai->doneNextFrameTick();
    return myAI && myAI->takingAction;
}
