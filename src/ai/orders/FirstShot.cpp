#include "ai/orders/FirstShot.h"

#include "ai/controllers/MoveAlongCurvedPathAI.h"
#include "combat/PlayerCharacter.h"

FirstShot::FirstShot(PlayerCharacter& person) : PathTactic(person) {
    person.tacticVariation = Character::TacticVariation::FirstShot;
}

FirstShot::FirstShot(PlayerCharacter& person, GridCell* secondCell, float secondRot)
    : PathTactic(person, secondCell, secondRot) {
    person.tacticVariation = Character::TacticVariation::FirstShot;
}

FirstShot::FirstShot(const FirstShot& old) : PathTactic(old, true) {}

void FirstShot::assignAI() {
    if (MoveAlongCurvedPathAI* mover = assignMover()) mover->isFirstShot = true;
}

void FirstShot::execute() {
    specialAction();
    clearVisuals();
}
