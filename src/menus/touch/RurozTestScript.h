#pragma once
#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"

// A development tour of the menu: from its creation, every 5 s a jump to the next of a fixed list of panels,
// then the office level's scene loaded directly. It is placed in no scene; a tour cannot be restarted.
class RurozTestScript : public engine::Component {
public:
    static constexpr float kStepSeconds = 5;
    static constexpr const char* kPanels[] = {"MarketPanel",         "MarketWeaponsPanel",
                                              "GunDetailsTabPanel0", "GunDetailsTabPanel11",
                                              "CampaignPanel",       "KabulMissionsTabPanel1"};
    static constexpr const char* kScene = "SCN_OFF_BLD_01";

protected:
    void Awake() override;

private:
    engine::Coroutine Tour();
};
