#include "ai/orders/MoveHalfSpeed.h"

#include "combat/PlayerCharacter.h"

MoveHalfSpeed::MoveHalfSpeed(PlayerCharacter& person) : PathTactic(person) {}

MoveHalfSpeed::MoveHalfSpeed(PlayerCharacter& person, GridCell* secondCell, float secondRot)
    : PathTactic(person, secondCell, secondRot) {}

MoveHalfSpeed::MoveHalfSpeed(const MoveHalfSpeed& old) : PathTactic(old, true) {}

void MoveHalfSpeed::assignAI() {
    assignMover(false, true, 0.5f);
}

void MoveHalfSpeed::execute() {
    clearVisuals();
}
