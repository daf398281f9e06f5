/*
 * Places one ping particle at whichever target the record holds. Each constructor sets one Ref and
 * leaves the other empty, which is how execute tells them apart.
 */
#include "mission/RecEventLookoutPing.h"

#include "combat/Character.h"
#include "engine/core/Object.h"
#include "mission/Bomb.h"
#include "mission/PlaybackShow.h"
#include "mission/ShownPoints.h"

RecEventLookoutPing::RecEventLookoutPing(Character& seen) : seenGuy(&seen) {}

RecEventLookoutPing::RecEventLookoutPing(Bomb& seen) : seenBomb(&seen) {}

void RecEventLookoutPing::execute() {
    engine::Vector3 at;
    // The bomb is tried first; if neither Ref yields an object, no ping is added.
    if (Bomb* bomb = seenBomb.get())
        at = bomb->gameObject() ? bomb->gameObject()->transform().position() : engine::Vector3::zero();
    else if (Character* guy = seenGuy.get())
        at = ShownPoints::position(*guy);
    else
        return;
    PlaybackShow::add(PlaybackShow::Cue::Particle, "uavMan", at).destroyOnReplay = true;
}
