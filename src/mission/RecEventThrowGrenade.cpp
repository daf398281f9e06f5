/*
 * Plays a grenade throw against the playback clock: pose, release from the hand, a one-second arc
 * and the explosion. start resets the run's state and tick drives the rest, with grenadeSpawned
 * making the release happen once and a nonzero tossStartTime switching on the flight. The trail is
 * begun at release, extended on each flight tick and switched off at the explosion.
 */
#include "mission/RecEventThrowGrenade.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "campaign/AchievementManager.h"
#include "combat/Character.h"
#include "combat/equipment/Grenade.h"
#include "engine/core/Object.h"
#include "engine/random/Random.h"
#include "engine/render/LineRenderer.h"
#include "engine/time/Time.h"
#include "grid/GridCell.h"
#include "mission/PlaybackShow.h"

RecEventThrowGrenade::RecEventThrowGrenade() = default;

namespace {
// Points the flight trail keeps behind the grenade.
constexpr size_t kTrailPoints = 24;
}  // namespace

// Reuses the grenade's trail if it has one, and stores a newly made one on the grenade so that a
// later throw finds it.
void RecEventThrowGrenade::startTrail(Grenade& grenade) {
    engine::LineRenderer* trail = grenade.lineRenderer.get();
    if (!trail) {
        // A grenade model without its own trail gets a thin one; it lives on the grenade's body, which
        // playback already shows and hides.
        engine::Object* holder = engine::Object::Create("GrenadeTrail", grenade.gameObject());
        trail = holder->AddComponent<engine::LineRenderer>();
        trail->startWidth = 0.05f;
        trail->endWidth = 0.01f;
        trail->startColor = {1, 1, 1, 0.8f};
        trail->endColor = {1, 1, 1, 0};
        grenade.lineRenderer = trail;
    }
    // Replacing the points with the start alone drops what an earlier run left behind.
    trail->SetPositions({startPos});
    trail->setEnabled(true);
}

void RecEventThrowGrenade::extendTrail(Grenade& grenade, engine::Vector3 at) {
    engine::LineRenderer* trail = grenade.lineRenderer.get();
    if (!trail || !trail->enabled()) return;
    std::vector<engine::Vector3> points = trail->positions();
    // The newest point goes first, so the wide, opaque start of the line sits at the grenade and
    // trimming to 24 drops the oldest points.
    points.insert(points.begin(), at);
    if (points.size() > kTrailPoints) points.resize(kTrailPoints);
    trail->SetPositions(std::move(points));
}

// Resets the record so it can run again, and queues the thrower's call if it has audio.
void RecEventThrowGrenade::start() {
    grenadeSpawned = false;
    hasEnded = false;
    tossStartTime = 0;
    // The throw pose waits for the next frame; tick compares for equality, so it is set on that
    // frame only.
    animateOnThisFrame = engine::Time::frameCount() + 1;
    Character* who = thrower.get();
    Grenade* grenade = thrownGrenade.get();
    if (hasAudio && who && grenade) {
        const char* line = grenade->behavior == Grenade::GrenadeBehavior::Flashbang ? "Flashbang" : "Fragout";
        PlaybackShow::Effect& e =
            PlaybackShow::add(PlaybackShow::Cue::Voice, who->look.voiceType + line, startPos);
        e.delay = engine::Random::Cosmetic().Range(0.2f, 1.0f);
    }
}

void RecEventThrowGrenade::tick() {
    float t = PlaybackShow::playbackSeconds;
    Character* who = thrower.get();
    Grenade* grenade = thrownGrenade.get();
    engine::Object* body = grenade ? grenade->gameObject() : nullptr;
    // Enemies use 5 at any distance; others use 5 beyond 6 and 6 up to and including it. This
    // comes before the early exit below, so a thrower who never releases still takes the pose.
    if (engine::Time::frameCount() == animateOnThisFrame && who)
        PlaybackShow::lookOf(*who).overrideMode = who->isEnemy() || distanceToTarget > 6 ? 5 : 6;
    // A thrower who fell before the release never lets go: the grenade is not seen.
    if (!canActuallyThrowGrenade || !body) {
        if (body) body->SetActive(false);
        hasEnded = true;
        return;
    }
    if (!grenadeSpawned && t >= releaseTime) {
        body->SetActive(true);
        grenadeSpawned = true;
        AchievementManager::grenade();
        tossStartTime = t;
        if (!grenade->isNightvane) randRotation = engine::Random::Cosmetic().insideUnitSphere() * 60.0f;
        // The flight starts from the hand as shown at release, replacing the stored startPos;
        // without a hand it starts where the body is.
        startPos = who && who->look.grenadeHandle ? who->look.grenadeHandle->transform().position()
                                                  : body->transform().position();
        body->transform().setPosition(startPos);
        // Without a target cell the grenade rises and comes back down on the same spot.
        endPos = targetCell ? targetCell->position() : startPos;
        startTrail(*grenade);
        if (grenade->isNightvane) body->transform().LookAt(endPos);
    }
    // Zero means not released yet.
    if (tossStartTime != 0) {
        float u = std::clamp(t - tossStartTime, 0.0f, 1.0f);
        // The sine adds height to the straight path: nothing at u = 0, the full maxHeight at u =
        // 0.5 and nothing again at u = 1. Since u stops at 1, the grenade then rests at endPos
        // until it explodes.
        engine::Vector3 at = engine::Vector3::Lerp(startPos, endPos, u) +
                             engine::Vector3{0, maxHeight * std::sin(std::numbers::pi_v<float> * u), 0};
        body->transform().setPosition(at);
        extendTrail(*grenade, at);
        // Spin stops with the flight; scaling by the frame time keeps its speed independent of the
        // frame rate.
        if (t - tossStartTime < 1 && !grenade->isNightvane)
            body->transform().Rotate(randRotation * engine::Time::deltaTime());
    }
    if (t >= timeToExplode) {
        // The position is read before the body is hidden, and the effects play where the grenade
        // is shown.
        engine::Vector3 at = body->transform().position();
        body->SetActive(false);
        if (engine::LineRenderer* trail = grenade->lineRenderer.get()) trail->setEnabled(false);
        // The explosion's variant follows the thrower's look, whereas the spin and aim above
        // follow the grenade's own flag.
        bool crossover = who && who->look.isNightvane;
        if (grenade->behavior == Grenade::GrenadeBehavior::Frag) {
            PlaybackShow::add(PlaybackShow::Cue::Particle, crossover ? "nightvaneFrag" : "frag", at)
                .destroyOnReplay = true;
            PlaybackShow::add(PlaybackShow::Cue::Sound, crossover ? "NightvaneExplosion" : "FragExplosion",
                              at);
        } else {
            PlaybackShow::add(PlaybackShow::Cue::Particle, "flashbang", at);
            PlaybackShow::add(PlaybackShow::Cue::Sound, "Flashbang", at);
        }
        hasEnded = true;
    }
}
