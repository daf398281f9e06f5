#pragma once
#include <functional>

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/tween/TweenOptions.h"

namespace engine {

class Object;

// The tween operations the game calls. Each starts a tween owned by `object` on the process's Tweener and
// returns its id; see Tweener.h for ownership and timing. Targets are read when the first step runs, after
// the delay, so a delayed move starts from wherever the object is by then.
class Tween {
public:
    Tween() = delete;

    // A number from `from` to `to`, handed to onUpdate at every step (the last one gets exactly `to`).
    static TweenId ValueTo(Object& owner, float from, float to, TweenOptions options,
                           std::function<void(float)> onUpdate);
    // A colour, channel by channel, for widgets and materials that apply it themselves.
    static TweenId ColorTo(Object& owner, Color from, Color to, TweenOptions options,
                           std::function<void(Color)> onUpdate);

    // Position (world, or local with options.isLocal) to `target`.
    static TweenId MoveTo(Object& object, Vector3 target, TweenOptions options);
    // Rotation to a pose, along the shorter way round.
    static TweenId RotateTo(Object& object, Vector3 eulerTarget, TweenOptions options);
    static TweenId RotateTo(Object& object, Quaternion target, TweenOptions options);
    // Turns about the object's own axes by fractions of a full turn (0.5 = 180 degrees); more than one
    // turn spins that many times.
    static TweenId RotateBy(Object& object, Vector3 turns, TweenOptions options);
    // Local scale to `target`.
    static TweenId ScaleTo(Object& object, Vector3 target, TweenOptions options);
    // Jolts the position by up to `amount` on each axis, fading linearly to nothing (the ease is not
    // used); the object ends where it started.
    static TweenId ShakePosition(Object& object, Vector3 amount, TweenOptions options);

    // One damped step toward a target, for code that calls it every frame; nothing is kept between calls.
    static void MoveUpdate(Object& object, Vector3 target, const StepOptions& options = {});
    static void RotateUpdate(Object& object, Vector3 eulerTarget, const StepOptions& options = {});
    static void ScaleUpdate(Object& object, Vector3 target, const StepOptions& options = {});
    // The share of the remaining distance such a step covers this frame.
    static float StepFraction(const StepOptions& options);

    // Stopping reports no completion. All of these are safe when no tween runs.
    static int Stop(const Object& object);
    static int Stop(const Object& object, TweenKind kind);
    static void Stop(TweenId id);
    static int StopByName(const std::string& name);
    static void Pause(const Object& object);
    static void Resume(const Object& object);
    static bool IsRunning(TweenId id);
    static int Count(const Object& object);
};

}  // namespace engine
