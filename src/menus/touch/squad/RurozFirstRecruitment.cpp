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
    if (!NameGenerator::namesLoaded) NameGenerator::LoadNames();
    // The recruits start as the catalogue describes the squad: its level, ratings, gun and clothing,
    // one class a soldier.
    auto* entry = dynamic_cast<RurozListDataSquad*>(hub->Get("Squads", "Squad" + std::to_string(squadNumber), false));
    for (int k = 1; k <= 4; ++k) {
        RurozSaveDataSquaddie* soldier = hub->GetSquaddie(squadNumber, k);
        if (!soldier) continue;
        soldier->squadID = squadNumber;
        soldier->soldierID = k;
        if (soldier->firstName.empty()) {
            soldier->firstName = NameGenerator::GetFirstName();
            soldier->lastName = NameGenerator::GetLastName();
            soldier->name = soldier->firstName + " " + soldier->lastName;
        }
        soldier->specID = k - 1;
        if (!entry) continue;
        soldier->level = std::max(1, entry->startingLevel);
        soldier->accuracy = entry->defaultAccuracy;
        soldier->reaction = entry->defaultReaction;
        soldier->health = entry->defaultHealth;
        soldier->speed = entry->defaultSpeed;
        soldier->evasion = entry->defaultEvasion;
        soldier->special = entry->defaultSpecial;
        soldier->gun = entry->defaultGun;
        soldier->uniform = entry->defaultUniform;
        soldier->vest = entry->defaultVest;
        soldier->helmet = entry->defaultHelmet;
    }
    squad->isCreated = true;
    PlayerValues::CurrentlySelectedSquadIndex(squadNumber);
    if (auto* selected = dynamic_cast<RurozSaveDataSquad*>(hub->GetSave("SelectedSquad")))
        selected->SquadIndex = squadNumber;
    RurozSquadCreationData::squadIndex = -1;
    hub->SaveAll();
    if (RurozHeaderBar* bar = RurozHeaderBar::Instance()) bar->SetNavButtonsEnabled(true);
    // The recruitment is over: nothing of it stays on the back stack.
    if (root) root->TabHome();
}
