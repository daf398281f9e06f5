/*
 * Lets a button scroll to its panel only when there is a part of type ofType to work with, and
 * otherwise shows a message. A part counts if it lies in the inventory or is already fitted to the
 * gun numbered customGunNumber.
 */
#include "menus/touch/RurozJumpIfAttachments.h"

#include "campaign/RurozData.h"
#include "campaign/RurozSaveDataGuns.h"
#include "campaign/RurozSaveDataInventory.h"
#include "engine/ui/Button.h"
#include "menus/touch/RurozMessageBox.h"
#include "menus/touch/RurozUISlider.h"
#include "shell/LocStrings.h"

namespace {
// Maps an attachment type to the gun's field for that slot; an empty id means nothing is fitted.
const std::string& FittedPart(const RurozGunSaveInfo& gun, RurozListDataAttachment::AttachmentType type) {
    switch (type) {
        case RurozListDataAttachment::Grip:
            return gun.gripId;
        case RurozListDataAttachment::Optic:
            return gun.sightsId;
        case RurozListDataAttachment::Suppressor:
            return gun.suppId;
        case RurozListDataAttachment::IRDevice:
            return gun.irId;
        case RurozListDataAttachment::Trigger:
            return gun.triggerId;
        case RurozListDataAttachment::Light:
            return gun.lightId;
        case RurozListDataAttachment::GasSystem:
            return gun.gasId;
    }
    // The function returns a reference, so the empty fallback must outlive the call.
    static const std::string none;
    return none;
}
}  // namespace

void RurozJumpIfAttachments::Awake() {
    if (auto* button = GetComponent<engine::Button>())
        button->onClick.push_back([self = engine::Ref<RurozJumpIfAttachments>(this)](engine::Button&) {
            if (self) self->OnClick();
        });
}

bool RurozJumpIfAttachments::HasPartToFit() const {
    RurozData* hub = RurozData::Instance();
    for (const std::string& id : hub->CreateInventoryObject()->GetCategory("Attachments")) {
        auto* part = dynamic_cast<RurozListDataAttachment*>(hub->Get("Attachments", id, false));
        // An id that yields no attachment entry fails the cast and is passed over.
        if (part && part->attachmentType == ofType) return true;
    }
    // With no spare part left, one already on the gun still opens the panel, so it can be reached
    // there. No saved gun under this number counts as nothing fitted.
    const RurozGunSaveInfo* gun = RurozSaveDataGuns::GunSave().Find(customGunNumber);
    return gun && !FittedPart(*gun, ofType).empty();
}

void RurozJumpIfAttachments::OnClick() {
    RurozUISlider* root = RurozUISlider::Instance();
    // Clicks are dropped while the component is disabled or the slider is still moving, so a
    // second scroll cannot start mid-way.
    if (!enabled() || !root || !root->NotScrolling()) return;
    if (HasPartToFit()) {
        root->ScrollTo(panelName);
        return;
    }
    std::string ok = LocStrings::strings["ok"];
    RurozMessageBox::ShowPanel(LocStrings::strings["noAttachment"],
                               LocStrings::strings["youHaveNoAttachments"], RurozMsg::OKOnly, "", ok, "", ok);
}
