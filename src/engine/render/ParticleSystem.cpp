/*
 * Emits, ages and moves particles. Update and Simulate both advance the system through Step, which
 * ages the living particles, emits new ones through EmitOne and then moves the clock. Play, Stop,
 * Pause and Clear only change the flags, clock, emission debt and particle list that Step and
 * Update read.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/random/Random.h"
#include "engine/time/Time.h"

namespace engine {
namespace {
constexpr float kGravity = 9.81f;
// Limits Simulate only; Update passes its whole frame time as one step.
constexpr float kMaxStep = 0.02f;
}  // namespace

template <class Fn>
void ParticleSystem::ForSelfAndChildren(bool withChildren, Fn fn) {
    fn(*this);
    if (!withChildren || !gameObject()) return;
    for (ParticleSystem* child : gameObject()->GetComponentsInChildren<ParticleSystem>(true))
        if (child != this) fn(*child);
}

void ParticleSystem::OnEnable() {
    // Children are left to their own playOnAwake.
    if (playOnAwake) Play(false);
}

void ParticleSystem::Update() {
    // A stopped system keeps stepping until its last particle has died.
    if (paused_ || (!playing_ && particles_.empty())) return;
    float dt = useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
    Step(dt * playbackSpeed);
}

void ParticleSystem::Play(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& s) {
        // A paused system still counts as playing, so Play resumes it without resetting the clock.
        if (!s.playing_) {
            s.time_ = 0.0f;
            s.emitDebt_ = 0.0f;
        }
        s.playing_ = true;
        s.paused_ = false;
    });
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
    ForSelfAndChildren(withChildren, [behavior](ParticleSystem& s) {
        s.playing_ = false;
        s.paused_ = false;
        s.time_ = 0.0f;
        if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) s.particles_.clear();
    });
}

void ParticleSystem::Pause(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& s) { s.paused_ = true; });
}

void ParticleSystem::Clear(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& s) {
        s.particles_.clear();
        s.emitDebt_ = 0.0f;
    });
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) EmitOne();
}

void ParticleSystem::Simulate(float seconds, bool withChildren, bool restart) {
    ForSelfAndChildren(withChildren, [seconds, restart](ParticleSystem& s) {
        if (restart) {
            s.particles_.clear();
            s.time_ = 0.0f;
            s.emitDebt_ = 0.0f;
        }
        s.playing_ = true;
        // Equal steps of at most kMaxStep: a counted loop, so rounding never adds a sliver of a step.
        float total = std::max(0.0f, seconds) * s.playbackSpeed;
        // A total of 0.05 gives 3 steps of about 0.0167. The small slack keeps 0.1 at 5 steps
        // despite rounding, and the minimum of 1 covers totals so tiny that the slack would leave
        // none.
        int steps = total > 0.0f ? std::max(1, int(std::ceil(total / kMaxStep - 1e-3f))) : 0;
        for (int i = 0; i < steps; ++i) s.Step(total / float(steps));
        // Keeps Update from moving on from the simulated state until Play is called.
        s.paused_ = true;
    });
}

bool ParticleSystem::IsAlive(bool withChildren) const {
    if (isEmitting() || !particles_.empty()) return true;
    if (!withChildren || !gameObject()) return false;
    for (ParticleSystem* child : gameObject()->GetComponentsInChildren<ParticleSystem>(true))
        if (child != this && (child->isEmitting() || !child->particles_.empty())) return true;
    return false;
}

int ParticleSystem::GetParticles(std::vector<Particle>& out) const {
    out.assign(particles_.begin(), particles_.end());
    return particleCount();
}

void ParticleSystem::SetParticles(const std::vector<Particle>& particles, int count) {
    // A negative count means all. With 10 particles, count 8 and maxParticles 5, 5 are kept.
    size_t n = count < 0 ? particles.size() : std::min(particles.size(), size_t(count));
    n = std::min(n, size_t(std::max(0, maxParticles)));
    particles_.assign(particles.begin(), particles.begin() + std::ptrdiff_t(n));
}

void ParticleSystem::EmitOne() {
    if (particleCount() >= maxParticles) return;
    Particle p;
    p.position = Random::Cosmetic().insideUnitSphere() * shapeRadius;
    // Taken before the move to world space, while the position is still an offset from the centre.
    // A radius of 0 gives no direction, so a random one is used.
    Vector3 direction = p.position.normalized();
    if (direction == Vector3::zero()) direction = Random::Cosmetic().onUnitSphere();
    p.velocity = direction * startSpeed;
    // Converted once at birth, so later moves of the object do not drag the particle along.
    if (simulationSpace == ParticleSystemSimulationSpace::World && gameObject()) {
        const Transform& t = gameObject()->transform();
        p.position = t.TransformPoint(p.position);
        p.velocity = t.TransformDirection(p.velocity);
    }
    p.startSize = startSize;
    p.startColor = startColor.ToColor32();
    p.startLifetime = startLifetime;
    p.remainingLifetime = startLifetime;
    particles_.push_back(p);
}

void ParticleSystem::Step(float dt) {
    if (dt <= 0.0f) return;
    // Age and move in place, keeping the survivors in order.
    size_t kept = 0;
    for (size_t i = 0; i < particles_.size(); ++i) {
        Particle& p = particles_[i];
        // Infinity minus dt is still infinity, which keeps such particles alive.
        p.remainingLifetime -= dt;
        if (p.remainingLifetime <= 0.0f) continue;
        p.velocity.y -= kGravity * gravityModifier * dt;
        p.position += p.velocity * dt;
        // Until the first particle dies every survivor is already in place.
        if (kept != i) particles_[kept] = p;
        ++kept;
    }
    particles_.resize(kept);

    // New particles come after the ageing loop, so they start with their full lifetime.
    if (isEmitting()) {
        // A one-shot system emits only up to its end: with duration 1, time_ 0.9 and dt 0.2, just
        // 0.1 s counts. This needs the clock from before the step.
        float emitting = loop ? dt : std::min(dt, duration - time_);
        emitDebt_ += rateOverTime * emitting;
        // The slack absorbs rounding in the sum, so 10 per second for 2 s gives 20 and not 19.
        while (emitDebt_ >= 1.0f - 1e-3f) {
            // The debt is paid even when EmitOne refuses because the system is full, so no burst
            // follows once there is room.
            emitDebt_ -= 1.0f;
            EmitOne();
        }
    }
    if (!playing_) return;
    time_ += dt;
    if (loop) {
        // The remainder carries over: 1.95 + 0.1 with duration 2 gives 0.05. The check avoids fmod
        // by zero, which gives NaN.
        if (duration > 0.0f) time_ = std::fmod(time_, duration);
    } else if (time_ >= duration) {
        time_ = duration;
        // A finished one-shot counts as playing until its last particle is gone.
        if (particles_.empty()) playing_ = false;
    }
}

}  // namespace engine
