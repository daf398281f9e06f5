#pragma once
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"
#include "planning/Choice.h"

class Character;
class GridCell;
class PlayerCharacter;

// The tool of the surprise shot: the visible enemy the soldier fires at. The first living, visible enemy
// in the battle's order is taken by default; pressing another enemy picks him.
class ChooseSurprise : public Choice {
public:
    explicit ChooseSurprise(PlayerCharacter& shooter);
    // Re-planning: the old target stays the target (and is shown at once), even if lost from sight since.
    explicit ChooseSurprise(ChooseSurprise& oldChoice);

    engine::Ref<PlayerCharacter> character;
    engine::Ref<Character> targetCharacter;
    // The battle's target icon over the target: whether it shows and where.
    bool targetIconShown = false;
    engine::Vector3 targetIconPosition;

    void checkChoice() override;
    void choiceConfirmed(bool confirmAudio) override;
    void choiceCanceled() override;
    bool legalToConfirm() override { return targetCharacter.get() != nullptr; }

    void findDefaultGuyToSnipe();
    void selectTarget(Character& target);
    void selectTarget(GridCell& cell);
    void showTargetIcon() const;
    // Gives back the claim this tool's confirm made (a copy of the order re-plans the soldier).
    void releaseClaim();

private:
    void chooseForSniper();
    // The enemy under the pointer: his own collider, or else the first occupant of the cell under the hit
    // point when that is an enemy who is not hidden. `byCollider` tells which.
    Character* pointedEnemy(bool& byCollider) const;
    GridCell* claimedOwnCell_ = nullptr;
};
