/*
 * Keeps a screen piece registered with one soldier's record and, optionally, with the squad
 * selection, remembering what is linked so that repeated calls neither double a link nor leave one
 * behind.
 */
#include "menus/touch/squad/RurozSquaddieLink.h"

#include "campaign/RurozData.h"
#include "campaign/RurozSaveDataSquaddie.h"
#include "shell/PlayerValues.h"

// Only the squad is remembered, so calls must keep passing the same soldier. Going from squad 2 to
// 5 unlinks from 2 first, then links to 5.
void RurozSquaddieLink::Follow(IRefreshable* piece, int soldier, bool on) {
    const int selected = PlayerValues::CurrentlySelectedSquadIndex();
    if (squad_ != -1 && (!on || squad_ != selected)) {
        if (RurozSaveDataSquaddie* old = record(soldier)) old->RemoveRefreshLink(piece);
        squad_ = -1;
    }
    if (!on || squad_ == selected) return;
    if (RurozSaveDataSquaddie* now = RurozData::Instance()->GetSquaddie(selected, soldier)) {
        now->AddRefreshLink(piece);
        squad_ = selected;
    }
}

void RurozSquaddieLink::FollowSelection(IRefreshable* piece, bool on) {
    RurozSaveDataItem* selected = RurozData::Instance()->GetSave("SelectedSquad");
    if (!selected || on == followsSelection_) return;
    if (on)
        selected->AddRefreshLink(piece);
    else
        selected->RemoveRefreshLink(piece);
    followsSelection_ = on;
}

RurozSaveDataSquaddie* RurozSquaddieLink::record(int soldier) const {
    return squad_ == -1 ? nullptr : RurozData::Instance()->GetSquaddie(squad_, soldier);
}
