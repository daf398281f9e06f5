#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "combat/CharacterAI.h"
#include "engine/core/Handle.h"

class Character;
class CharacterPlacementPath;
class CurvedPath;
class GridCell;

// Walks a character along a planned route during the simulated turn, one step of its spline per tick: every
// soldier's move order (walk, half speed, sprint, ghost, first shot, draw fire, morale boost, hold, wedging
// a door) and every enemy move. It waits while the cell ahead is held or newly suppressed, turns on the
// spot when the route is a single cell, opens a door it faces and takes cover when it arrives, and carries
// the turn-long effects of the special moves.
//
// Build it with the route and its spline, then set the special move's flags before the turn begins.
class MoveAlongCurvedPathAI : public CharacterAI {
public:
    // Game time at which any mover of this kind last started his "Moving" line; one line a second at most.
    static float lastMovingVoTime;

    MoveAlongCurvedPathAI(Character& dude, std::shared_ptr<CharacterPlacementPath> path,
                          std::shared_ptr<CurvedPath> curve);
    MoveAlongCurvedPathAI(Character& dude, std::shared_ptr<CharacterPlacementPath> path,
                          std::shared_ptr<CurvedPath> curve, bool isMoraleBoost);
    MoveAlongCurvedPathAI(Character& dude, std::shared_ptr<CharacterPlacementPath> path,
                          std::shared_ptr<CurvedPath> curve, bool isMoraleBoost, bool halfSpeed,
                          float speedFactor);
    // The sprint form: the factor applies only when sprinting (a ghost walks at the base speed).
    MoveAlongCurvedPathAI(Character& dude, std::shared_ptr<CharacterPlacementPath> path,
                          std::shared_ptr<CurvedPath> curve, bool sprinting, float speedFactor);

    // The placements still ahead; the first is the cell the character stands on.
    std::shared_ptr<CharacterPlacementPath> pathToFollow;
    std::shared_ptr<CurvedPath> curvedPath;
    engine::Ref<Character> character;
    bool waitingToMove = false;
    bool onlyRotating = false;
    float angleRotatingTo = 0;
    // The fraction of the spline covered per second.
    float curvedPathMoveSpeed = 0;
    float moveSpeedFactor = 1;
    bool isSprinting = false;
    bool isHalfSpeed = false;
    bool alsoMoraleBoost = false;
    // After arriving the character turns to the route's final facing.
    bool useFinalRotation = false;
    bool isGhost = false;
    bool isDrawingFire = false;
    bool isFirstShot = false;
    bool isWedgeMan = false;
    bool isWedging = false;
    GridCell* doorToWedge = nullptr;
    GridCell* cellToWedgeFrom = nullptr;
    // The wedge man's last distance to the centre of his wedging cell.
    float distFromCurrCell = 2;
    int32_t oldAngleOfView = 0;
    float timeToWedge = 0.5f;
    bool doneRotatingToFinal = false;

    void nextFrameTick() override;
    void doneNextFrameTick() override;
    void beginRound() override;
    void endAction() override;
    void endTurn() override;
    void onDeath() override;
    void undoTurnEffects() override;
    bool isHeldWaitingToMove() const override { return waitingToMove; }

    // Rescales the walking speed from the current factor to a new one.
    void changeSpeedFactor(float newSpeedFactor);

private:
    // What beginRound changed on the character for this turn, undone once at its end.
    struct TurnEffects {
        bool firstShot = false;
        bool ghost = false;
        bool ghostOffRecorded = false;
        bool moraleBoost = false;
        bool modes = false;
    };
    TurnEffects applied_;

    void setSpeed(float factor);
    void startMoraleBoost();
    // Whether the way to the cell ahead is free this tick.
    enum class Way { Advance, Wait };
    Way wayAhead(GridCell& current, GridCell* ahead);
    bool blockedBy(Character& occupant, GridCell& ahead) const;
    // A step from `current`, the cell he stands on. Returns true when the action ended on this tick.
    bool advance(GridCell& current, float rememberedView);
    void waitHere();
    void changeCell(GridCell* current);
    void rotateOnTheSpot();
    bool stopAtBomb(GridCell& current);
    void takeDefusingPlace(GridCell& current);
    // At a bomb that touches his cell a soldier takes up defusing; true when he did.
    bool defuseAdjacentBomb(GridCell& own);
    void openFacedDoor(GridCell& own);
    void takeCover(GridCell& own);
    void startMovingVoice();
    void startWedging();
    void updateWedging();
    void recordGhostOff();
};
