/*
 * Turns one stored shooter into a set of playback cues: flash, tracer, gun sound and shot ray. The
 * muzzle point and direction are worked out when the record executes, so they follow the shooter
 * as he stands then. A missing gun drops the gun's own flash and the sound but keeps the other
 * cues.
 */
#include "mission/RecEventFakeTracer.h"

#include "combat/Character.h"
#include "combat/equipment/Gun.h"
#include "engine/core/Object.h"
#include "engine/random/Random.h"
#include "mission/PlaybackShow.h"
#include "mission/ShownPoints.h"
#include "shell/VykExtensions.h"

RecEventFakeTracer::RecEventFakeTracer(Character& shooter) : shooter(&shooter) {}

void RecEventFakeTracer::execute() {
    Character* from = shooter.get();
    if (!from) return;
    Gun* gun = from->gear.myGun.get();
    bool crossover = gun && gun->isNightvane;
    engine::Vector3 muzzle = ShownPoints::muzzlePoint(*from);
    if (gun) gun->fakeMuzzleFlash();
    PlaybackShow::add(PlaybackShow::Cue::MuzzleFlash, "", muzzle).on = engine::Ref<Character>(from);
    engine::Vector3 forward =
        from->gameObject() ? from->gameObject()->transform().forward() : engine::Vector3::forward();
    // The offset is at most 0.2 long against a unit forward, so the shot strays by about 11.5
    // degrees at most; dir is not normalized.
    engine::Vector3 dir = forward + engine::Random::Cosmetic().insideUnitSphere() * 0.2f;
    // The tracer runs on the real-time clock, so it flies even while the turn's playback slows down.
    PlaybackShow::Effect& tracer = PlaybackShow::add(
        PlaybackShow::Cue::Tracer, crossover ? "tracerBulletNightvane" : "tracerBullet", muzzle);
    tracer.direction = dir;
    tracer.length = 2;
    tracer.realTime = true;
    if (gun) PlaybackShow::add(PlaybackShow::Cue::Sound, gun->GunSound(), muzzle);
    PlaybackShow::Effect& ray = PlaybackShow::add(PlaybackShow::Cue::ShotRay, "", muzzle);
    // The ray shares the tracer's direction, so both follow one line.
    ray.direction = dir;
    ray.destroyOnReplay = true;
    // Only a passed roll gives the ray a ricochet name, volume and delay; otherwise its name stays
    // empty.
    if (VykExtensions::Chance(1, 12)) {
        ray.name = crossover ? "NightvaneRicochet" : "BulletRicochet";
        ray.volume = 0.7f;
        ray.delay = 0.15f;
    }
}
