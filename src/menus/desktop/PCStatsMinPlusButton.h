#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "menus/desktop/PCSoldierStatsPage.h"
#include "shell/HoldRepeat.h"

// A rating's plus or minus button on the stats page: a click steps once on release; held, it steps after
// 0.25 s and then ever faster (each wait 0.9 of the last).
class PCStatsMinPlusButton : public engine::Component, public HoldRepeat {
public:
    AttributeEnum statType = AttributeEnum::accuracy;
    bool isPlus = true;
    engine::Ref<PCSoldierStatsPage> statsPage;

    void OnPress(bool pressed);
    static void Register();

protected:
    void Update() override;

private:
    void Step();
};
