#include "ai/orders/TutorialPath.h"

#include "combat/PlayerCharacter.h"

TutorialPath::TutorialPath(PlayerCharacter& person) : PathTactic(person) {}

TutorialPath::TutorialPath(PlayerCharacter& person, GridCell* secondCell, float secondRot)
    : PathTactic(person, secondCell, secondRot) {}

void TutorialPath::assignAI() {
    assignMover(false);
}

void TutorialPath::execute() {
    clearVisuals();
}
