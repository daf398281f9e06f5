#pragma once
#include "engine/core/Component.h"

// A card that puts one fixed patch in a soldier's first patch slot (a negative id empties it).
class RurozPatchEquipCard : public engine::Component {
public:
    int soldierID = 1;
    int patchID = -1;

    // Puts the patch on, saves, and goes back a step.
    void OnClick();
    // Puts the patch on and saves, staying on the panel.
    void equipPatch();

protected:
    void Awake() override;
};
