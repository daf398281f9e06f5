#include "ai/orders/GhostMove.h"

#include "ai/controllers/MoveAlongCurvedPathAI.h"
#include "combat/PlayerCharacter.h"

GhostMove::GhostMove(PlayerCharacter& person) : PathTactic(person) {
    person.tacticVariation = Character::TacticVariation::Ghost;
}

GhostMove::GhostMove(PlayerCharacter& person, GridCell* secondCell, float secondRot)
    : PathTactic(person, secondCell, secondRot) {
    person.tacticVariation = Character::TacticVariation::Ghost;
}

GhostMove::GhostMove(const GhostMove& old) : PathTactic(old, true) {
    if (PlayerCharacter* soldier = person()) soldier->tacticVariation = Character::TacticVariation::Ghost;
}

void GhostMove::assignAI() {
    if (MoveAlongCurvedPathAI* mover = assignSprinter(false, 1)) mover->isGhost = true;
}

void GhostMove::execute() {
    specialAction();
    clearVisuals();
}
