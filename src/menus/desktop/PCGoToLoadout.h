#pragma once
#include "engine/core/Component.h"

// Opens the loadout page on soldier `soldierIndex` (1..4) of the viewed squad.
class PCGoToLoadout : public engine::Component {
public:
    int soldierIndex = 1;

    void OnClick();
    static void Register();
};
