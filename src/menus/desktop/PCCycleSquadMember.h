#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class PCSoldierStatsPage;

// The previous or next soldier of the squad on the stats page.
class PCCycleSquadMember : public engine::Component {
public:
    engine::Ref<PCSoldierStatsPage> statsPage;
    bool forward = true;

    void OnClick();
    static void Register();
};
