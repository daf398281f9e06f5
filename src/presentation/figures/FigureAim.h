#pragma once
#include <optional>

#include "engine/math/Vector3.h"

class ArmSolver;
class Character;

// Points a character's gun: while his gun is up or firing the gun arm reaches for the one he shoots at when
// that one stands in front of him, else straight ahead along his facing (a target out of reach gives the
// straight arm pointing at it); otherwise the hand rests low in front. The gun hangs in the gun hand and
// the support arm holds its fore grip; a soldier slings it while his hands are busy. Reads only what the
// character shows; writes looks.
class FigureAim {
public:
    // How far the elbow target moves toward a new pose per frame, in the figure's units.
    static constexpr float kElbowStep = 0.5f;
    // Where the gun hand rests when the character does not aim: low in front of the chest (figure space).
    static constexpr engine::Vector3 kRestReach{0.12f, 1.0f, 0.35f};

    // The world point the gun aims at, or none when the character is not aiming (or is not shown alive).
    static std::optional<engine::Vector3> AimPoint(const Character& c);
    // One frame: the reach target, the gun in the hand, a soldier's elbow pose, then both arms solved.
    static void Update(Character& c);
    // Hangs the loaded gun in the gun hand, drawn in gun-metal colours, once it is loaded.
    static void HoldGun(Character& c);
    // A soldier's frame of the gun and the elbow: the gun eased toward its mount, the elbow toward the door
    // stack's or his stance's pose (left to an override or breach pose), the gun slung while his hands are
    // busy. Whether the gun arm is solved this frame (not while an override pose or defusing moves it).
    static bool SoldierArmAndGun(Character& c, ArmSolver& gunArm);
    // Moves the arm's elbow target toward `pose` (figure space) by at most `step`.
    static void MoveElbowToward(ArmSolver& arm, engine::Vector3 pose, float step);
};
