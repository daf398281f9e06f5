#pragma once
#include <cstdint>

#include "combat/equipment/EquipmentPiece.h"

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
