#pragma once
#include <cstdint>
#include <memory>

#include "combat/equipment/EquipmentPiece.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"
#include "engine/render/LineRenderer.h"

// The data of a thrown grenade, read by the throw controllers, the throw tools and throw playback.
class Grenade : public EquipmentPiece {
public:
    enum class GrenadeBehavior : int32_t { Frag = 0, Flashbang = 1 };

    GrenadeBehavior behavior = GrenadeBehavior::Frag;
    // Blast radii in cells.
    int32_t outerEffectRadius = 6;
    int32_t innerEffectRadius = 3;
    // Damage of a frag grenade within the outer radius.
    int32_t outerBaseDamage = 25;
    // A grenade of the crossover content pack (its own effects in playback).
    bool isNightvane = false;
    // The trail shown while the thrown grenade flies in playback; may be none.
    engine::Ref<engine::LineRenderer> lineRenderer;

    // The simulated grenade in flight: where the throw controller has it this tick (the playback's grenade
    // is a separate visual). Not authored.
    engine::Vector3 simulatedPosition{0, 0, 0};
    bool inFlight = false;

    // A two-grenade throw copies the grenade it holds, whatever types the running program registered.
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<Grenade>(*this); }

    // Puts the simulated grenade `t` (clamped to 0..1) of the way from the release point to the landing
    // point; the flight lasts one second of turn time.
    void fly(const engine::Vector3& from, const engine::Vector3& to, float t) {
        t = t < 0 ? 0 : (t > 1 ? 1 : t);
        simulatedPosition = from + (to - from) * t;
        inFlight = true;
    }

    template <class S, class V>
    static void VisitFields(S& s, V& visit) {
        EquipmentPiece::VisitFields(s, visit);
        visit("behavior", s.behavior);
        visit("outerEffectRadius", s.outerEffectRadius);
        visit("innerEffectRadius", s.innerEffectRadius);
        visit("outerBaseDamage", s.outerBaseDamage);
        visit("isNightvane", s.isNightvane);
    }
};
