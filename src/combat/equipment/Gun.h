#pragma once
#include <cstdint>

#include "combat/equipment/EquipmentPiece.h"

// The component of a gun model. So far only its type, which the catalogue and the custom guns record.
class Gun : public EquipmentPiece {
public:
    // The member names are also used as text in string-table keys.
    enum gunType : int32_t { assault = 0, shotgun = 1, pistol = 2, sniper = 3 };

    gunType myType = assault;
    // An assault-type gun that counts as a sub-machine gun for the bonuses by gun type.
    bool isSmg = false;
    // Added to the holder's accuracy rating.
    int32_t accuracy = 0;
    // Cells; the holder's sight distance.
    float range = 50;
};
