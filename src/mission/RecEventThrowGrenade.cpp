#include "mission/RecEventThrowGrenade.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "campaign/AchievementManager.h"
#include "combat/Character.h"
#include "combat/equipment/Grenade.h"
#include "engine/random/Random.h"
#include "engine/time/Time.h"
#include "grid/GridCell.h"
#include "mission/PlaybackShow.h"

RecEventThrowGrenade::RecEventThrowGrenade() = default;

void RecEventThrowGrenade::start() {
    grenadeSpawned = false;
    hasEnded = false;
    tossStartTime = 0;
    animateOnThisFrame = engine::Time::frameCount() + 1;
    Character* who = thrower.get();
    Grenade* grenade = thrownGrenade.get();
    if (hasAudio && who && grenade) {
        const char* line = grenade->behavior == Grenade::GrenadeBehavior::Flashbang ? "Flashbang" : "Fragout";
        PlaybackShow::Effect& e =
            PlaybackShow::add(PlaybackShow::Cue::Voice, who->voiceType + line, startPos);
        e.delay = engine::Random::Cosmetic().Range(0.2f, 1.0f);
    }
}

void RecEventThrowGrenade::tick() {
    float t = PlaybackShow::playbackSeconds;
    Character* who = thrower.get();
    Grenade* grenade = thrownGrenade.get();
    engine::Object* body = grenade ? grenade->gameObject() : nullptr;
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
        startPos = who && who->grenadeHandle ? who->grenadeHandle->transform().position()
                                             : body->transform().position();
        body->transform().setPosition(startPos);
        endPos = targetCell ? targetCell->position() : startPos;
        if (grenade->isNightvane) body->transform().LookAt(endPos);
    }
    if (tossStartTime != 0) {
        float u = std::clamp(t - tossStartTime, 0.0f, 1.0f);
        engine::Vector3 at = engine::Vector3::Lerp(startPos, endPos, u) +
                             engine::Vector3{0, maxHeight * std::sin(std::numbers::pi_v<float> * u), 0};
        body->transform().setPosition(at);
        if (t - tossStartTime < 1 && !grenade->isNightvane)
            body->transform().Rotate(randRotation * engine::Time::deltaTime());
    }
    if (t >= timeToExplode) {
        engine::Vector3 at = body->transform().position();
        body->SetActive(false);
        bool crossover = who && who->isNightvane;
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
