#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class PCMarketplacePage;
class PCSoldierStatsPage;

// The previous or next soldier of the squad on the stats page, the loadout page, or both.
class PCCycleSquadMember : public engine::Component {
public:
    engine::Ref<PCMarketplacePage> marketplace;
    engine::Ref<PCSoldierStatsPage> statsPage;
    bool forward = true;

    void OnClick();
    static void Register();
};
