#pragma once
#include <memory>

#include "combat/CharacterAI.h"
#include "engine/core/Handle.h"

class Character;
class CharacterPlacementPath;
class CurvedPath;
class GridCell;

// Walks a character to a free cell beside a target cell, finding the way itself and finding another when
// the way is held; the medic's stabilize order uses it to reach a fallen team-mate and revive him when his
// action ends beside him.
class MoveNextToCellAI : public CharacterAI {
public:
    // Kept apart from the other movers' timer: one "Moving" line a second from this kind.
    static float lastMovingVoTime;

    // Finds the route from the character's cell now (at the order's confirmation).
    MoveNextToCellAI(Character& dude, GridCell* target);

    GridCell* targetCell = nullptr;
    std::shared_ptr<CharacterPlacementPath> pathToFollow;
    std::shared_ptr<CurvedPath> curvedPath;
    engine::Ref<Character> character;
    bool waitingToMove = false;
    bool onlyRotating = false;
    float angleRotatingTo = 0;
    float curvedPathMoveSpeed = 0;
    bool revivingCharacter = false;
    engine::Ref<Character> characterToRevive;

    void nextFrameTick() override;
    void beginRound() override;
    void endAction() override;
    bool isHeldWaitingToMove() const override { return waitingToMove; }

    // The shortest route within the character's 5 s reach to a passable cell beside the target, facing the
    // target at its end; where none is in reach, turning toward the target on the spot.
    void findNewPath();

private:
    bool blocked(GridCell& ahead);
    // Returns true when the controller's tick ends here (arrived, or staying beside a fallen target).
    bool advance(float rememberedView);
    void waitHere();
    void changeCell(GridCell* current);
    void rotateOnTheSpot();
    void takeCover(GridCell& own);
    void reviveTarget();
    bool mayShoot() const;
};
