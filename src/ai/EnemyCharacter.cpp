#include "ai/EnemyCharacter.h"

#include <cmath>

#include "combat/CharacterAI.h"
#include "combat/equipment/Gun.h"
#include "engine/core/Object.h"
#include "engine/math/Mathf.h"
#include "mission/GameRecording.h"

void EnemyCharacter::chooseAItoMoveOutOfSuppression() {
    if (isMarksman) return;
    isAlerted = true;
}

bool EnemyCharacter::runFrameTick() {
    if (isHidden && doesntRevealWithRoom) return false;
    const float dt = GameRecording::recordingDeltaTime;
    if (isMarksman && !rotatingToFaceGuy && !personShootingAt &&
        std::fabs(engine::Mathf::DeltaAngle(directionOfView, desiredDirectionOfView)) > 1.0f)
        directionOfView = engine::Mathf::Repeat(
            engine::Mathf::LerpAngle(directionOfView, desiredDirectionOfView, 5 * dt), 360);
    if (myGun) myGun->timeToNextShot -= dt;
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
