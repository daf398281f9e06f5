#include "mission/RecEventSurpriseShotParticles.h"

#include "combat/Character.h"
#include "engine/random/Random.h"
#include "mission/PlaybackShow.h"
#include "mission/ShownPoints.h"

RecEventSurpriseShotParticles::RecEventSurpriseShotParticles(Character& shooter, Character& victim)
    : shooter(&shooter), victim(&victim) {}

void RecEventSurpriseShotParticles::execute() {
    Character* from = shooter.get();
    Character* to = victim.get();
    if (!from || !to) return;
    engine::Vector3 muzzle = ShownPoints::muzzlePoint(*from);
    engine::Vector3 d = ShownPoints::headPoint(*to) - muzzle;
    engine::Random& r = engine::Random::Cosmetic();
    float a = r.Range(0.99f, 1.01f);
    float b = r.Range(0.99f, 1.01f);
    float c = r.Range(0.99f, 1.01f);
    // The presentation shows an impact at every hit along the line, a little past the victim.
    PlaybackShow::Effect& ray = PlaybackShow::add(PlaybackShow::Cue::ShotRay, "", muzzle);
    ray.direction = {d.x * a, d.y * b, d.z * c};
    ray.length = from->distanceFromCharacter(*to) + 3;
    ray.destroyOnReplay = true;
}
