#include "menus/touch/RurozHeaderBar.h"

#include "campaign/RurozData.h"
#include "campaign/RurozSaveDataMissions.h"
#include "shell/PlayerValues.h"

engine::Ref<RurozHeaderBar>& RurozHeaderBar::instance() {
    static engine::Ref<RurozHeaderBar> bar;
    return bar;
}

void RurozHeaderBar::Awake() {
    instance() = this;
    UpdateBar();
}

void RurozHeaderBar::UpdateBar() {
    RurozData* hub = RurozData::Instance();
    Silver(hub->Silver());
    if (RurozSaveDataMissions* missions = hub->CreateMissionObject())
        PlayerValues::totalStars = missions->GetTotalStars();
}
