#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/render/Particle.h"

namespace engine {

enum class ParticleSystemSimulationSpace { Local, World };
enum class ParticleSystemStopBehavior { StopEmittingAndClear, StopEmitting };

// A CPU particle simulation: particles are born inside a sphere of `shapeRadius`, fly outwards at
// `startSpeed`, fall with gravity times `gravityModifier` and die after `startLifetime` seconds. It
// draws from the engine's uniform generator only, so a seeded run repeats exactly. A
// ParticleSystemRenderer on the same object draws the particles as camera-facing squares.
//
// States: playing (emitting while the loop or the duration lasts), paused (frozen), stopped. After
// Stop the particles already out live on until they die; the system is alive while it emits or has
// particles. With playOnAwake it starts playing whenever its object becomes active. Play, Stop, Pause, Clear
// and Simulate also act on child systems unless told otherwise.
class ParticleSystem : public Component {
public:
    float duration = 5.0f;
    bool loop = true;
    bool playOnAwake = true;
    float startLifetime = 5.0f;
    float startSpeed = 5.0f;
    float startSize = 1.0f;
    Color startColor = Color::white();
    float gravityModifier = 0.0f;
    int maxParticles = 1000;
    float playbackSpeed = 1.0f;
    bool useUnscaledTime = false;
    ParticleSystemSimulationSpace simulationSpace = ParticleSystemSimulationSpace::Local;
    bool emissionEnabled = true;
    float rateOverTime = 10.0f;  // particles per second while emitting
    float shapeRadius = 1.0f;

    void Play(bool withChildren = true);
    void Stop(bool withChildren = true,
              ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
    void Pause(bool withChildren = true);
    void Clear(bool withChildren = true);
    // Adds `count` particles at once, playing or not (up to maxParticles).
    void Emit(int count);
    // Advances by `seconds` at once (in steps of at most 1/50 s, so the result does not depend on how the
    // time is cut) and leaves the system paused, as a system driven by hand is. With `restart` it first
    // clears and rewinds.
    void Simulate(float seconds, bool withChildren = true, bool restart = true);

    bool isPlaying() const { return playing_ && !paused_; }
    bool isPaused() const { return paused_; }
    bool isStopped() const { return !playing_ && !paused_; }
    bool isEmitting() const { return playing_ && emissionEnabled && (loop || time_ < duration); }
    bool IsAlive(bool withChildren = true) const;
    // Seconds into the current cycle.
    float time() const { return time_; }
    int particleCount() const { return int(particles_.size()); }
    const std::vector<Particle>& particles() const { return particles_; }
    // Copies the particles into `out` (resized to fit) and returns their number.
    int GetParticles(std::vector<Particle>& out) const;
    // Replaces the particles by the first `count` of `particles` (all when negative), up to maxParticles.
    void SetParticles(const std::vector<Particle>& particles, int count = -1);

    ParticleSystem() = default;
    ParticleSystem(const ParticleSystem& other) = default;
    std::unique_ptr<Component> Clone() const override { return std::make_unique<ParticleSystem>(*this); }

protected:
    void OnEnable() override;
    void Update() override;

private:
    template <class Fn>
    void ForSelfAndChildren(bool withChildren, Fn fn);
    void Step(float dt);
    void EmitOne();

    std::vector<Particle> particles_;
    bool playing_ = false;
    bool paused_ = false;
    float time_ = 0.0f;
    float emitDebt_ = 0.0f;  // fractional particles owed by the emission rate

public:
    // The authored fields (see engine/core/FieldTable.h).
    template <class S, class V>
    static void VisitFields(S& s, V& visit) {
        visit("duration", s.duration);
        visit("loop", s.loop);
        visit("playOnAwake", s.playOnAwake);
        visit("startLifetime", s.startLifetime);
        visit("startSpeed", s.startSpeed);
        visit("startSize", s.startSize);
        visit("startColor", s.startColor);
        visit("gravityModifier", s.gravityModifier);
        visit("maxParticles", s.maxParticles);
        visit("playbackSpeed", s.playbackSpeed);
        visit("useUnscaledTime", s.useUnscaledTime);
        visit("simulationSpace", s.simulationSpace);
        visit("emissionEnabled", s.emissionEnabled);
        visit("rateOverTime", s.rateOverTime);
        visit("shapeRadius", s.shapeRadius);
    }
};

}  // namespace engine
