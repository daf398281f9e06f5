#include "menus/touch/RurozHeaderBar.h"

#include "campaign/RurozData.h"
#include "campaign/RurozSaveDataMissions.h"
#include "engine/core/ResetRegistry.h"
#include "shell/PlayerValues.h"

namespace {
engine::Ref<RurozHeaderBar>& Bar() {
    static engine::Ref<RurozHeaderBar> bar;
    return bar;
}
}  // namespace

engine::Ref<RurozHeaderBar>& RurozHeaderBar::instance() {
    return Bar();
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

namespace {
const engine::ResetRegistration kReset{"RurozHeaderBar.instance", engine::ResetScope::Scene,
                                       [] { Bar().reset(); }};
}  // namespace
