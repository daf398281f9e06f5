#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "engine/tween/Easing.h"

namespace engine {

// Identifies one running tween; 0 is never used.
using TweenId = uint64_t;

// What a tween drives; stopping by kind leaves the object's other tweens running.
enum class TweenKind { Value, Color, Position, Rotation, Scale, Shake };

// What a tween does when its time is up: end (and report completion), start over, or run back.
enum class LoopType { None, Loop, PingPong };

// How a tween runs. Written with designated initialisers:
//   Tween::MoveTo(panel, target, {.time = 0.3f, .ease = Ease::EaseOutQuad, .ignoreTimeScale = true,
//                                 .isLocal = true});
struct TweenOptions {
    float time = 1.0f;   // seconds for one pass; 0 or less finishes on the first step
    float delay = 0.0f;  // seconds before the first step
    Ease ease = Easing::kDefault;
    LoopType loop = LoopType::None;
    bool ignoreTimeScale = false;        // run on real (unscaled) time
    bool isLocal = false;                // position and rotation tweens: local instead of world coordinates
    std::string name{};                  // optional, for Tween::StopByName
    std::function<void()> onComplete{};  // after the last step of a tween that ends (never for loops)
};

// The per-frame moves toward a target (Tween::MoveUpdate and its kin).
struct StepOptions {
    // Seconds over which the remaining distance shrinks to a millionth (to a thousandth in half of it);
    // 0 or less reaches the target at once.
    float time = 1.0f;
    bool isLocal = false;
    bool ignoreTimeScale = false;
};

}  // namespace engine
