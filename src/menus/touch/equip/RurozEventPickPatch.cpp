/*
 * Lets the player choose a patch for one of a soldier's two patch slots. The card list is filled
 * through callbacks: GetPatchData marks the patches the soldier cannot take, and
 * OnConsumableSelect handles the pick. ConsumableSelectInternal tests the same rules again before
 * it writes, so the record does not depend on the list blocking a marked card. In both slots -1
 * means no patch.
 */
#include "menus/touch/equip/RurozEventPickPatch.h"

#include <map>

#include "campaign/RurozData.h"
#include "campaign/RurozListDataItem.h"
#include "campaign/RurozSaveDataSquaddie.h"
#include "engine/audio/AudioController.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "menus/touch/RurozUISlider.h"
#include "menus/touch/equip/RurozPickerText.h"
#include "menus/touch/items/RurozItemListCustom.h"
#include "menus/touch/squad/RurozSoldierPreview.h"
#include "platform_sdk/Hublane.h"
#include "shell/PlayerValues.h"

namespace {

// The class patches say what they do on their cards.
const std::map<std::string, std::string>& ClassPatchTexts() {
    // The keys are entry names and must match them exactly; a patch not found here keeps the
    // description from its localised card.
    static const std::map<std::string, std::string> texts = {
        {"ZedezuerPatchIAP", "Reclass to Zedezuer\nor +25% Explosives"},
        {"DirectActionPatchIAP", "Reclass to Direct Action\nor +25% Intimidation"},
        {"FTLPatchIAP", "Reclass to Fireteam\nLeader\nor +25% Leadership"},
        {"IntelligencePatchIAP", "Reclass to Intelligence\nor +25% Intuition"},
        {"MedicPatchIAP", "Reclass to Medic\nor +25% First Aid"},
        {"WeaponsSergeantPatchIAP", "Reclass to Weapons\nSergeant\nor +25% Proficiency"}};
    return texts;
}

RurozSaveDataSquaddie* Soldier(int id) {
    return RurozData::Instance()->GetSquaddie(PlayerValues::CurrentlySelectedSquadIndex(), id);
}

}  // namespace

void RurozEventPickPatch::Awake() {
    if (auto* button = GetComponent<engine::Button>())
        button->onClick.push_back([self = engine::Ref<RurozEventPickPatch>(this)](engine::Button&) {
            if (self) self->OnClick();
        });
}

void RurozEventPickPatch::OnClick() {
    RurozUISlider* root = RurozUISlider::Instance();
    if (!enabled() || (root && !root->NotScrolling())) return;
    refreshList();
    // refreshList only logs when there is no list, so `list` is tested again before its object is
    // used.
    if (root && list) root->ScrollTo(RurozPickerText::PanelOf(*list->gameObject()));
}

void RurozEventPickPatch::refreshList() {
    RurozItemListCustom* target = list.get();
    if (!target) {
        engine::Log::Warning("the patch picker of soldier " + std::to_string(soldierID) +
                             " has no card list");
        return;
    }
    engine::Ref<RurozEventPickPatch> self(this);
    target->ShowEntries(
        [self](std::vector<RurozListDataItem*>& data, std::vector<RurozCardDisplayData>& display) {
            if (self) self->GetPatchData(data, display);
        },
        [self](RurozListDataItem* entry) {
            if (self) self->OnConsumableSelect(entry);
        });
}

void RurozEventPickPatch::GetPatchData(std::vector<RurozListDataItem*>& data,
                                       std::vector<RurozCardDisplayData>& display) const {
    data.push_back(nullptr);
    display.push_back(RurozPickerText::NoneCard(blankAtlas));
    std::vector<RurozListDataItem*>* category = RurozData::Instance()->GetCategory("Patches");
    if (!category) return;
    RurozSaveDataSquaddie* s = Soldier(soldierID);
    for (RurozListDataItem* entry : *category) {
        if (entry->HiddenObject()) continue;
        RurozCardDisplayData card = RurozPickerText::Card(*entry);
        auto fixed = ClassPatchTexts().find(entry->name);
        if (fixed != ClassPatchTexts().end()) card.shortDescription = fixed->second;
        // `other` is the slot this picker does not fill, so a class patch may replace the class
        // patch in its own slot. Picking for the second slot with patchID 3 in the first, entry 5
        // is blocked because both lie in 2 to 7; entry 9 is not. Without a soldier record `other`
        // is -1, which is no class patch.
        int other = s ? (isPatch2 ? s->patchID : s->patchID2) : -1;
        if (isClassPatch(entry->patchID) && isClassPatch(other)) {
            card.unavailableString = "ALREADY EQUIPPED\nA CLASS PATCH";
            card.silverCost = entry->silverCost;
        } else if (s && s->hasPatch(entry->patchID)) {
            card.unavailableString = "EQUIPPED";
            card.silverCost = entry->silverCost;
        } else {
            card.silverCost = card.shortDescription.empty() ? 0 : entry->silverCost;
        }
        data.push_back(entry);
        display.push_back(card);
    }
}

void RurozEventPickPatch::OnConsumableSelect(RurozListDataItem* aData) {
    RurozSaveDataSquaddie* s = Soldier(soldierID);
    // Without a record nothing happens, and the menu stays on the list.
    if (!s) return;
    for (RurozSoldierPreview* preview : engine::World::FindObjectsOfType<RurozSoldierPreview>())
        if (preview->soldierID == soldierID) preview->startCheckingOutGear();
    // Only a real patch has rules to pass. "None" has a null entry and falls through to the
    // clearing below.
    if (aData) {
        ConsumableSelectInternal(*aData, *s);
        return;
    }
    (isPatch2 ? s->patchID2 : s->patchID) = -1;
    engine::AudioController::Play("EquipGear");
    s->RefreshLinks();
    s->Save();
    if (RurozUISlider* root = RurozUISlider::Instance()) root->TabBack();
}

bool RurozEventPickPatch::ConsumableSelectInternal(RurozListDataItem& dataItem,
                                                   RurozSaveDataSquaddie& squaddie) {
    // A patch worn in either slot is refused, so picking the one already in this slot also returns
    // false and leaves the menu in place.
    if (squaddie.hasPatch(dataItem.patchID)) return false;
    if (dataItem.fallowbyContentSet > 0)
        Hublane::Event("{hublane:event.equipexpansionpatch:equips any patch that is part of the expansion}");
    int other = isPatch2 ? squaddie.patchID : squaddie.patchID2;
    if (isClassPatch(dataItem.patchID) && isClassPatch(other)) return false;
    (isPatch2 ? squaddie.patchID2 : squaddie.patchID) = dataItem.patchID;
    engine::AudioController::Play("EquipGear");
    squaddie.RefreshLinks();
    squaddie.Save();
    if (RurozUISlider* root = RurozUISlider::Instance()) root->TabBack();
    return true;
}
