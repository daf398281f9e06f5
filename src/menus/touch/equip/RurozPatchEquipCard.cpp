/*
 * Puts a card's preset patch into the soldier's first slot without opening a list. OnClick adds
 * the step back to equipPatch, which can also be called alone to stay on the panel.
 */
#include "menus/touch/equip/RurozPatchEquipCard.h"

#include "campaign/RurozData.h"
#include "campaign/RurozSaveDataSquaddie.h"
#include "engine/ui/Button.h"
#include "menus/touch/RurozUISlider.h"
#include "shell/PlayerValues.h"

void RurozPatchEquipCard::Awake() {
    if (auto* button = GetComponent<engine::Button>())
        button->onClick.push_back([self = engine::Ref<RurozPatchEquipCard>(this)](engine::Button&) {
            if (self) self->OnClick();
        });
}

void RurozPatchEquipCard::equipPatch() {
    RurozSaveDataSquaddie* s =
        RurozData::Instance()->GetSquaddie(PlayerValues::CurrentlySelectedSquadIndex(), soldierID);
    if (!s) return;
    // Negative ids are all stored as -1, the one value for an empty slot: -5 becomes -1, while 0
    // stays 0.
    s->patchID = patchID < 0 ? -1 : patchID;
    s->Save();
    s->RefreshLinks();
}

void RurozPatchEquipCard::OnClick() {
    RurozUISlider* root = RurozUISlider::Instance();
    if (!enabled() || (root && !root->NotScrolling())) return;
    equipPatch();
    if (root) root->TabBack();
}
