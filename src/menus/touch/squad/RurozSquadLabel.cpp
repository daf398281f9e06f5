/*
 * Shows the selected squad's team name and flag. Start links the label to the "SelectedSquad" save
 * item and draws it, OnEnable redraws it after that, and OnDestroy removes the link. The flag is
 * found or created beside the label, under the same parent.
 */
#include "menus/touch/squad/RurozSquadLabel.h"

#include "campaign/RurozData.h"
#include "campaign/RurozSaveDataSquad.h"
#include "engine/core/Object.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "menus/touch/RurozHelper.h"
#include "shell/PlayerValues.h"

using engine::Object;

// Squads 1 to 3, and any number not listed, get the US flag. Squad 6 gives "GermanFlag", or
// "GermanFlagSlim" when slim.
std::string RurozSquadLabel::FlagSprite(int squad, bool slim) {
    std::string flag;
    switch (squad) {
        case 4:
            flag = "CanadianFlag";
            break;
        case 5:
            flag = "UKFlag";
            break;
        case 6:
            flag = "GermanFlag";
            break;
        case 7:
            flag = "RussianFlag";
            break;
        case 8:
            flag = "NightvaneFlag";
            break;
        default:
            flag = "USFlag";
            break;
    }
    return slim ? flag + "Slim" : flag;
}

engine::Color RurozSquadLabel::FlagTint(int squad) {
    return squad == 6 || squad == 7 ? engine::Color(1, 1, 1, 0.5f) : engine::Color::white();
}

void RurozSquadLabel::Start() {
    if (RurozSaveDataItem* selected = RurozData::Instance()->GetSave("SelectedSquad"))
        selected->AddRefreshLink(this);
    started_ = true;
    Refresh();
}

void RurozSquadLabel::OnEnable() {
    // Before Start has run this does nothing; Start does the first drawing itself.
    if (started_) Refresh();
}

void RurozSquadLabel::OnDestroy() {
    if (!started_) return;
    // Without this the save item would keep a link to a destroyed label.
    if (RurozSaveDataItem* selected = RurozData::Instance()->GetSave("SelectedSquad"))
        selected->RemoveRefreshLink(this);
}

void RurozSquadLabel::Refresh() {
    const int squad = PlayerValues::CurrentlySelectedSquadIndex();
    const std::string key = "Squad" + std::to_string(squad);
    if (RurozData::Instance()->Get("Squads", key, false))
        if (auto* record = dynamic_cast<RurozSaveDataSquad*>(RurozData::Instance()->GetSave(key)))
            if (auto* label = GetComponent<engine::Label>()) label->text = record->teamName;

    Object* parent = gameObject()->parent();
    if (!parent) return;
    Object* flag = parent->FindDescendant("FlagSprite");
    // Created at most once per parent: later refreshes find it by name, so labels under one parent
    // share it.
    if (!flag) {
        Object* place = parent->FindDescendant("Background");
        if (!place) place = parent->FindDescendant("TeamData");
        flag = Object::Create("FlagSprite", parent);
        auto* sprite = flag->AddComponent<engine::Sprite>();
        sprite->depth = 1;
        if (place) {
            flag->transform().setLocalPosition(place->transform().localPosition());
            flag->transform().setLocalScale(place->transform().localScale());
            if (auto* from = place->GetComponent<engine::Sprite>())
                sprite->pivot = from->pivot, sprite->atlas = from->atlas;
        }
    }
    if (auto* sprite = flag->GetComponent<engine::Sprite>()) {
        const std::string& own = gameObject()->name();
        // Only objects named "Label" or "Squads" get the full flag; any other name gets the slim
        // one.
        sprite->spriteName = FlagSprite(squad, own != "Label" && own != "Squads");
        sprite->color = FlagTint(squad);
    }
}
