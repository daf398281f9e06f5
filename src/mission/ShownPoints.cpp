/*
 * Works out world positions on a character, each falling back to a coarser one when a part is
 * absent: muzzle to head, head to a fixed height over the position, position to the origin.
 */
#include "mission/ShownPoints.h"

#include "combat/Character.h"
#include "combat/equipment/Gun.h"
#include "engine/core/Object.h"
#include "engine/random/Random.h"

namespace ShownPoints {

engine::Vector3 position(const Character& c) {
    return c.gameObject() ? c.gameObject()->transform().position() : engine::Vector3::zero();
}

engine::Vector3 tickerPoint(const Character& c) {
    // Range is drawn anew on each call, so two numbers raised over the same character in one
    // moment land at different points, between 2 and 2.5 above him.
    engine::Random& r = engine::Random::Cosmetic();
    float a = r.Range(-0.5f, 0.5f);
    float b = r.Range(2.0f, 2.5f);
    float d = r.Range(-0.5f, 0.5f);
    return position(c) + engine::Vector3{a, b, d};
}

engine::Vector3 headPoint(const Character& c) {
    if (c.look.headCenter) return c.look.headCenter->transform().position();
    return position(c) + engine::Vector3{0, 1.6f, 0};
}

engine::Vector3 muzzlePoint(const Character& c) {
    if (Gun* gun = c.gear.myGun.get()) {
        if (gun->muzzleFlashPosition) return gun->muzzleFlashPosition->transform().position();
        if (gun->muzzleFlash) return gun->muzzleFlash->transform().position();
    }
    return headPoint(c);
}

}  // namespace ShownPoints
