#include "ai/orders/Sprint.h"

#include "ai/controllers/MoveAlongCurvedPathAI.h"
#include "combat/PlayerCharacter.h"

Sprint::Sprint(PlayerCharacter& person) : PathTactic(person) {
    person.tacticVariation = Character::TacticVariation::Sprint;
}

Sprint::Sprint(PlayerCharacter& person, GridCell* secondCell, float secondRot)
    : PathTactic(person, secondCell, secondRot) {
    person.tacticVariation = Character::TacticVariation::Sprint;
}

Sprint::Sprint(const Sprint& old) : PathTactic(old, true), speedFactor(old.speedFactor) {}

void Sprint::assignAI() {
    assignSprinter(true, speedFactor);
}

void Sprint::execute() {
    specialAction();
    clearVisuals();
}
