#pragma once
#include <cstdint>
#include <vector>

#include "combat/equipment/EquipmentPiece.h"
#include "engine/core/Object.h"

// A wearable piece: uniform, vest, helmet or face gear.
class Gear : public EquipmentPiece {
public:
    // Armour points: a worn vest's and helmet's points raise the wearer's maximum health and armour. The
    // dressing sets it from the catalogue.
    int32_t health = 0;
    // The skinned meshes made on the body for this piece; destroyed when the piece is replaced.
    std::vector<engine::Ref<engine::Object>> meshes;

    template <class S, class V>
    static void VisitFields(S& s, V& visit) {
        EquipmentPiece::VisitFields(s, visit);
        visit("health", s.health);
    }
};
