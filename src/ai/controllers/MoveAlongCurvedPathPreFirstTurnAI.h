#pragma once
#include <memory>

#include "combat/CharacterAI.h"
#include "engine/core/Handle.h"

class Character;
class CharacterPlacementPath;
class CurvedPath;

// An enemy's patrol walked live while the first turn is planned, before anything is simulated: the route
// of the turn's patrol, advanced once a frame rather than once a recording's tick, moving the visible body
// (the simulation body follows it). Nothing holds him back: no waiting, no noise, no suppression.
class MoveAlongCurvedPathPreFirstTurnAI : public CharacterAI {
public:
    // The walk's step each frame (one frame of the reproducible clock), so that it never depends on how
    // long a frame took to draw; nothing while the game is stopped (time scale 0).
    static constexpr float kPlanningStep = 1.0f / 60.0f;

    MoveAlongCurvedPathPreFirstTurnAI(Character& dude, std::shared_ptr<CharacterPlacementPath> path,
                                      std::shared_ptr<CurvedPath> curve, bool halfSpeed, float speedFactor);

    std::shared_ptr<CharacterPlacementPath> pathToFollow;
    std::shared_ptr<CurvedPath> curvedPath;
    engine::Ref<Character> character;
    bool onlyRotating = false;
    float angleRotatingTo = 0;
    // The fraction of the spline covered per second.
    float curvedPathMoveSpeed = 0;
    bool isHalfSpeed = false;

    // One frame of the walk.
    void nextFrameTick() override;
    void beginRound() override;
    void endAction() override;
};
