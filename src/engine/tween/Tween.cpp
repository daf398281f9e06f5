/*
 * Animates objects in two ways. The functions that return a TweenId build callbacks, one to record
 * the starting value where it is needed and one to apply a progress fraction, and hand them to the
 * shared Tweener. The Update functions register nothing: each call moves the object part of the
 * way, so the caller repeats them every frame. Stopping, pausing and querying go through
 * Tweener::Existing and do nothing, or report zero or false, when it gives null.
 */
#include "engine/tween/Tween.h"

#include <cmath>
#include <memory>

#include "engine/core/Object.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweener.h"

namespace engine {
namespace {

// Remaining distance after `time` seconds of per-frame steps: a millionth.
constexpr float kStepDecay = 13.815511f;  // ln(1e6)

// Interpolation that lands exactly on `b` at t = 1, whatever the rounding of a + (b - a).
float LerpTo(float a, float b, float t) {
    // With a = 1e8 and b = 1, b - a rounds to -1e8 and the sum would end at 0 instead of 1.
    return t >= 1.0f ? b : a + (b - a) * t;
}
Vector3 LerpTo(Vector3 a, Vector3 b, float t) {
    return {LerpTo(a.x, b.x, t), LerpTo(a.y, b.y, t), LerpTo(a.z, b.z, t)};
}
Color LerpTo(Color a, Color b, float t) {
    return {LerpTo(a.r, b.r, t), LerpTo(a.g, b.g, t), LerpTo(a.b, b.b, t), LerpTo(a.a, b.a, t)};
}
Quaternion SlerpTo(Quaternion a, Quaternion b, float t) {
    return t >= 1.0f ? b : Quaternion::Slerp(a, b, t);
}

// A tween must read and write with the same `local` flag, or a start taken in one space would be
// applied in the other.
Vector3 ReadPosition(const Object& o, bool local) {
    return local ? o.transform().localPosition() : o.transform().position();
}
void WritePosition(Object& o, bool local, Vector3 p) {
    if (local) {
        o.transform().setLocalPosition(p);
    } else {
        o.transform().setPosition(p);
    }
}
Quaternion ReadRotation(const Object& o, bool local) {
    return local ? o.transform().localRotation() : o.transform().rotation();
}
void WriteRotation(Object& o, bool local, Quaternion q) {
    if (local) {
        o.transform().setLocalRotation(q);
    } else {
        o.transform().setRotation(q);
    }
}

// Shakes draw from their own stream seeded by the tween, so they never disturb the game's generator.
class ShakeNoise {
public:
    explicit ShakeNoise(uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ULL + 1) {}
    // A SplitMix64 step: the state moves by a fixed amount and a mixed copy of it is the output,
    // so equal seeds give equal sequences.
    float NextSigned() {  // in [-1, 1]
        uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        z ^= z >> 31;
        // The top 24 bits fit a float exactly. Dividing by 2^23 gives 0 to just under 2, so
        // 8388608 becomes 0 and the largest value stays just below 1.
        return float(z >> 40) / float(1 << 23) - 1.0f;
    }

private:
    uint64_t state_;
};

}  // namespace

TweenId Tween::ValueTo(Object& owner, float from, float to, TweenOptions options,
                       std::function<void(float)> onUpdate) {
    // Both ends are known at the call, so there is no start to record and the first callback stays
    // null. An empty onUpdate is allowed and skipped.
    auto apply = [from, to, onUpdate = std::move(onUpdate)](Object&, float eased, float) {
        if (onUpdate) onUpdate(LerpTo(from, to, eased));
    };
    return Tweener::Instance().Add(owner, TweenKind::Value, std::move(options), {nullptr, std::move(apply)});
}

TweenId Tween::ColorTo(Object& owner, Color from, Color to, TweenOptions options,
                       std::function<void(Color)> onUpdate) {
    auto apply = [from, to, onUpdate = std::move(onUpdate)](Object&, float eased, float) {
        if (onUpdate) onUpdate(LerpTo(from, to, eased));
    };
    return Tweener::Instance().Add(owner, TweenKind::Color, std::move(options), {nullptr, std::move(apply)});
}

TweenId Tween::MoveTo(Object& object, Vector3 target, TweenOptions options) {
    // Read before options is moved into Add, since its contents should not be relied on
    // afterwards.
    bool local = options.isLocal;
    // The two callbacks share this value through the pointer: the first writes it and the second
    // reads it. Captured by value, each would have its own copy. The first must therefore run
    // before the second.
    auto start = std::make_shared<Vector3>();
    return Tweener::Instance().Add(object, TweenKind::Position, std::move(options),
                                   {[start, local](Object& o) { *start = ReadPosition(o, local); },
                                    [start, target, local](Object& o, float eased, float) {
                                        WritePosition(o, local, LerpTo(*start, target, eased));
                                    }});
}

TweenId Tween::RotateTo(Object& object, Vector3 eulerTarget, TweenOptions options) {
    // A quaternion keeps only the final orientation, so whole turns in the angles are lost;
    // RotateBy keeps them.
    return RotateTo(object, Quaternion::Euler(eulerTarget), std::move(options));
}

TweenId Tween::RotateTo(Object& object, Quaternion target, TweenOptions options) {
    bool local = options.isLocal;
    auto start = std::make_shared<Quaternion>();
    return Tweener::Instance().Add(object, TweenKind::Rotation, std::move(options),
                                   {[start, local](Object& o) { *start = ReadRotation(o, local); },
                                    [start, target, local](Object& o, float eased, float) {
                                        WriteRotation(o, local, SlerpTo(*start, target, eased));
                                    }});
}

TweenId Tween::RotateBy(Object& object, Vector3 turns, TweenOptions options) {
    bool local = options.isLocal;
    auto start = std::make_shared<Quaternion>();
    return Tweener::Instance().Add(object, TweenKind::Rotation, std::move(options),
                                   {[start, local](Object& o) { *start = ReadRotation(o, local); },
                                    [start, turns, local](Object& o, float eased, float) {
                                        // The angle is scaled before it becomes a quaternion, so
                                        // several turns play out in full: turns.y = 2 at eased =
                                        // 0.25 is 180 degrees. Multiplying on the right turns the
                                        // object about its own starting axes.
                                        WriteRotation(o, local,
                                                      *start * Quaternion::Euler(turns * (360.0f * eased)));
                                    }});
}

// Works on the local scale whatever options.isLocal says.
TweenId Tween::ScaleTo(Object& object, Vector3 target, TweenOptions options) {
    auto start = std::make_shared<Vector3>();
    return Tweener::Instance().Add(object, TweenKind::Scale, std::move(options),
                                   {[start](Object& o) { *start = o.transform().localScale(); },
                                    [start, target](Object& o, float eased, float) {
                                        o.transform().setLocalScale(LerpTo(*start, target, eased));
                                    }});
}

TweenId Tween::ShakePosition(Object& object, Vector3 amount, TweenOptions options) {
    bool local = options.isLocal;
    struct State {
        Vector3 start;
        ShakeNoise noise{0};
    };
    // Shared so that the noise can still be replaced after the callbacks have been handed over.
    auto state = std::make_shared<State>();
    Tweener& tweener = Tweener::Instance();
    TweenId id = tweener.Add(
        object, TweenKind::Shake, std::move(options),
        {[state, local](Object& o) { state->start = ReadPosition(o, local); },
         [state, amount, local](Object& o, float, float linear) {
             // The shake fades with linear progress and ignores the ease curve: an amount of 2 at
             // linear = 0.75 gives an offset of at most 0.5.
             float fade = 1.0f - linear;
             // Braces evaluate left to right, so x, y and z take their draws in a fixed order and
             // a seed repeats the same shake.
             Vector3 offset{state->noise.NextSigned() * amount.x, state->noise.NextSigned() * amount.y,
                            state->noise.NextSigned() * amount.z};
             // Offsets are added to the recorded start, not to the current position, so they do
             // not pile up, and the last write restores the start exactly.
             WritePosition(o, local, fade > 0 ? state->start + offset * fade : state->start);
         }});
    // The id that serves as the seed exists only once Add has returned.
    state->noise = ShakeNoise(id);
    return id;
}

float Tween::StepFraction(const StepOptions& options) {
    // A time of zero, below zero or NaN makes the step cover the whole distance at once.
    if (!(options.time > 0)) return 1.0f;
    float dt = options.ignoreTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime();
    // Exponential decay makes the result independent of the frame rate, as two half steps leave
    // the same remainder as one full step. With time = 1 and dt = 1/60, exp(-0.230) leaves 0.794,
    // so this step covers about 0.206 of the distance.
    return 1.0f - std::exp(-kStepDecay * dt / options.time);
}

void Tween::MoveUpdate(Object& object, Vector3 target, const StepOptions& options) {
    // The current value is read afresh on each call, so the target may change between calls, and
    // the motion slows as it gets closer.
    Vector3 current = ReadPosition(object, options.isLocal);
    WritePosition(object, options.isLocal, LerpTo(current, target, StepFraction(options)));
}

void Tween::RotateUpdate(Object& object, Vector3 eulerTarget, const StepOptions& options) {
    Quaternion current = ReadRotation(object, options.isLocal);
    WriteRotation(object, options.isLocal,
                  SlerpTo(current, Quaternion::Euler(eulerTarget), StepFraction(options)));
}

void Tween::ScaleUpdate(Object& object, Vector3 target, const StepOptions& options) {
    Vector3 current = object.transform().localScale();
    object.transform().setLocalScale(LerpTo(current, target, StepFraction(options)));
}

// The result is the Tweener's own count, or 0 without one.
int Tween::Stop(const Object& object) {
    Tweener* t = Tweener::Existing();
    return t ? t->Stop(object) : 0;
}

int Tween::Stop(const Object& object, TweenKind kind) {
    Tweener* t = Tweener::Existing();
    return t ? t->Stop(object, kind) : 0;
}

void Tween::Stop(TweenId id) {
    if (Tweener* t = Tweener::Existing()) t->Stop(id);
}

int Tween::StopByName(const std::string& name) {
    Tweener* t = Tweener::Existing();
    return t ? t->StopByName(name) : 0;
}

void Tween::Pause(const Object& object) {
    if (Tweener* t = Tweener::Existing()) t->Pause(object);
}

void Tween::Resume(const Object& object) {
    if (Tweener* t = Tweener::Existing()) t->Resume(object);
}

bool Tween::IsRunning(TweenId id) {
    Tweener* t = Tweener::Existing();
    return t && t->IsRunning(id);
}

int Tween::Count(const Object& object) {
    Tweener* t = Tweener::Existing();
    return t ? t->Count(object) : 0;
}

}  // namespace engine
