#include "menus/touch/squad/RurozFirstRecruitment.h"

#include <algorithm>

#include "campaign/RurozData.h"
#include "campaign/RurozListDataSquad.h"
#include "campaign/RurozSaveDataSquad.h"
#include "campaign/RurozSaveDataSquaddie.h"
#include "combat/NameGenerator.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "menus/touch/RurozHeaderBar.h"
#include "menus/touch/RurozUISlider.h"
#include "menus/touch/squad/RurozSquadCreationData.h"
#include "shell/PlayerValues.h"

void RurozFirstRecruitment::Awake() {
    if (auto* button = GetComponent<engine::Button>())
        button->onClick.push_back([self = engine::Ref<RurozFirstRecruitment>(this)](engine::Button&) {
            if (self) self->Recruit();
        });
}

int RurozFirstRecruitment::SquadToRecruit() {
    int squad = RurozSquadCreationData::squadIndex;
    return squad >= 1 && squad <= PlayerValues::numTotalTeams ? squad : 1;
}

void RurozFirstRecruitment::Recruit() {
    RurozUISlider* root = RurozUISlider::Instance();
    if (root && !root->NotScrolling()) return;
    int squadNumber = SquadToRecruit();
    RurozData* hub = RurozData::Instance();
    auto* squad = dynamic_cast<RurozSaveDataSquad*>(hub->GetSave("Squad" + std::to_string(squadNumber)));
    if (!squad) {
        engine::Log::Warning("recruitment: no record Squad" + std::to_string(squadNumber));
        return;
    }
    // The recruits drawn when the recruitment started (or now, when it was entered some other way) are
    // enlisted as they stand.
    if (RurozSquadCreationData::squadIndex != squadNumber) RurozSquadCreationData::startCreation(squadNumber);
    RurozSquadCreationData::createSquad();
    if (RurozHeaderBar* bar = RurozHeaderBar::Instance()) bar->SetNavButtonsEnabled(true);
    // The recruitment is over: nothing of it stays on the back stack.
    if (root) root->TabHome();
}
