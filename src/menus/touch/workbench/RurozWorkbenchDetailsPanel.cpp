/*
 * Shows one custom gun on the workbench and writes the player's choice of parts and colours into
 * that gun's save record. SetData binds the panel to a record and rebuilds the preview model and
 * the slot cards; RefreshGun then copies parts and colours from the record to the preview and
 * recomputes the stats. SetIcon and SetColor change the record as well as what is shown. The
 * record is looked up by number whenever it is needed, not kept as a pointer. A part change saves
 * at once, while a colour change only marks a save that runs later.
 */
#include "menus/touch/workbench/RurozWorkbenchDetailsPanel.h"

#include <cmath>

#include "campaign/RurozData.h"
#include "campaign/RurozGunSaveInfo.h"
#include "campaign/RurozListDataWeapon.h"
#include "campaign/RurozSaveDataGuns.h"
#include "campaign/RurozSaveDataInventory.h"
#include "combat/equipment/Gun.h"
#include "engine/core/Object.h"
#include "engine/core/ResetRegistry.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiAtlas.h"
#include "engine/ui/Widget.h"
#include "menus/touch/RurozHelper.h"
#include "menus/touch/RurozJumpIfAttachments.h"
#include "menus/touch/RurozUISlider.h"
#include "menus/touch/preview/RurozPreviewModel.h"
#include "menus/touch/squad/RurozColorpicker.h"
#include "menus/touch/workbench/RurozFullscreenView.h"
#include "platform_sdk/Hublane.h"

using engine::Object;
using AType = RurozListDataAttachment::AttachmentType;
using Type = EquipmentPiece::EquipmentType;

// Indexed by the numeric value of the attachment type, as kSlotTags is, so the order must follow
// that enum. The texts are also the names of the card objects looked up under the panel; a text
// without a matching object leaves its card untouched.
const std::array<const char*, 7> RurozWorkbenchDetailsPanel::kCardNames = {
    "Grips", "Optics", "Suppressors", "IR Devices", "Triggers", "Lights", "Mods"};

namespace {

// The "Attachments" category, fetched once: the catalogue is authored data and does not change while
// the game runs.
std::vector<RurozListDataItem*>*& AttachmentCache() {
    static std::vector<RurozListDataItem*>* cache = nullptr;
    return cache;
}
// Counts the saves made through this class, over all its instances.
int& SaveCounter() {
    static int count = 0;
    return count;
}
// Drops the pointer without freeing the list, so the next lookup fetches the category again.
const engine::ResetRegistration kReset{"RurozWorkbenchDetailsPanel", engine::ResetScope::Process, [] {
                                           AttachmentCache() = nullptr;
                                           SaveCounter() = 0;
                                       }};

const std::array<const char*, 7> kSlotTags = {
    "{hublane:event.addgrip:player attaches a grip to a weapon}",
    "{hublane:event.addsight:player attaches a sight to a weapon}",
    "{hublane:event.addsuppressors:player attaches suppressors to a weapon}",
    "{hublane:event.addirlasers:player attaches IR lasers to a weapon}",
    "{hublane:event.addtriggers:player attaches triggers to a weapon}",
    "{hublane:event.addflashlight:player attaches a flashlight to a weapon}",
    "{hublane:event.addgassystems:player attaches gas systems to a weapon}"};
// Indexed by the number of filled slots minus one: with three slots filled, entry 2 is sent.
const std::array<const char*, 7> kCountTags = {
    "{hublane:event.add1attachment:adds 1st attachment to a single weapon}",
    "{hublane:event.add2attachment:adds 2nd attachment to a single weapon}",
    "{hublane:event.add3attachment:adds 3rd attachment to a single weapon}",
    "{hublane:event.add4attachment:adds 4th attachment to a single weapon}",
    "{hublane:event.add5attachment:adds 5th attachment to a single weapon}",
    "{hublane:event.add6attachment:adds 6th attachment to a single weapon}",
    "{hublane:event.add7attachment:adds 7th attachment to a single weapon}"};

// The preview piece each slot's part takes.
Type PieceOf(AType slot) {
    switch (slot) {
        case AType::Grip:
            return Type::Grip;
        case AType::Optic:
            return Type::SightsOptics;
        case AType::Suppressor:
            return Type::Muzzle;
        case AType::IRDevice:
            return Type::UpperRail;
        case AType::Trigger:
            return Type::Trigger;
        case AType::Light:
            return Type::SideRail;
        case AType::GasSystem:
            return Type::GasSystem;
    }
    return Type::Grip;
}

// Asks the catalogue entry of the base gun, not the save record; SetData disables the card of a
// slot that is not offered.
bool SlotOffered(const RurozListDataWeapon& gun, AType slot) {
    switch (slot) {
        case AType::Grip:
            return gun.gripSlot;
        case AType::Optic:
            return gun.opticSlot;
        case AType::Suppressor:
            return gun.suppressorSlot;
        case AType::IRDevice:
            return gun.irSlot;
        case AType::Trigger:
            return gun.triggerSlot;
        case AType::Light:
            return gun.lightSlot;
        case AType::GasSystem:
            return gun.gasSystemSlot;
    }
    return false;
}

// Trigger and gas-system parts are mounted by their stored id and never coloured.
bool Colourless(AType slot) {
    return slot == AType::Trigger || slot == AType::GasSystem;
}

}  // namespace

// Searches inactive objects too, so the panel is found while it is hidden.
RurozWorkbenchDetailsPanel* RurozWorkbenchDetailsPanel::Find() {
    Object* o = Object::FindIncludingInactive(kPanelName);
    return o ? o->GetComponent<RurozWorkbenchDetailsPanel>() : nullptr;
}

bool RurozWorkbenchDetailsPanel::Open(RurozListDataWeapon* aBaseWeapon, int32_t aGunNumber) {
    RurozWorkbenchDetailsPanel* bench = Find();
    if (!bench) {
        engine::Log::Error("the workbench is not in this scene");
        return false;
    }
    // Binding comes before scrolling, so a gun that cannot be shown leaves the menu where it is.
    if (!bench->SetData(aBaseWeapon, aGunNumber)) return false;
    if (RurozUISlider* root = RurozUISlider::Instance()) root->ScrollTo(kPanelName);
    return true;
}

// A negative number means that no gun is bound. The result can be null for an unknown number as
// well, so callers check it before use.
RurozGunSaveInfo* RurozWorkbenchDetailsPanel::customGun() const {
    return customGunNumber < 0 ? nullptr : RurozSaveDataGuns::GunSave().Find(customGunNumber);
}

Gun* RurozWorkbenchDetailsPanel::previewGun() const {
    return previewObj ? previewObj->GetComponent<Gun>() : nullptr;
}

int RurozWorkbenchDetailsPanel::saveCount() {
    return SaveCounter();
}

Object* RurozWorkbenchDetailsPanel::Child(const std::string& name) const {
    return RurozHelper::GetChild(gameObject(), name);
}

// Returns a pointer into the record, so callers both read and write the slot through it. It is
// null only for a value outside the listed types, which is why loops over the seven known slots
// dereference it unchecked.
std::string* RurozWorkbenchDetailsPanel::IdField(RurozGunSaveInfo& gun, AType type) {
    switch (type) {
        case AType::Grip:
            return &gun.gripId;
        case AType::Optic:
            return &gun.sightsId;
        case AType::Suppressor:
            return &gun.suppId;
        case AType::IRDevice:
            return &gun.irId;
        case AType::Trigger:
            return &gun.triggerId;
        case AType::Light:
            return &gun.lightId;
        case AType::GasSystem:
            return &gun.gasId;
    }
    return nullptr;
}

// Null means the record keeps no colour for that piece, as for a trigger or gas system. SetColor
// then still paints the preview but stores nothing.
int32_t* RurozWorkbenchDetailsPanel::ColorField(RurozGunSaveInfo& gun, Type type) {
    switch (type) {
        case Type::Gun:
            return &gun.baseGunColor;
        case Type::Grip:
            return &gun.gripColor;
        case Type::SightsOptics:
            return &gun.sightsColor;
        case Type::UpperRail:
            return &gun.irColor;
        case Type::Muzzle:
            return &gun.suppColor;
        case Type::SideRail:
            return &gun.lightColor;
        default:
            return nullptr;
    }
}

// Translates a part's stored internal id into the name of its catalogue object, the key that the
// inventory and the icon lookups here use. The first match wins; an empty or unknown id gives an
// empty string.
std::string RurozWorkbenchDetailsPanel::GetDataFromAttachmentID(const std::string& aID) {
    // A null result is not remembered as an answer: the next call tries to fetch the category
    // again.
    if (!AttachmentCache()) AttachmentCache() = RurozData::Instance()->GetCategory("Attachments");
    if (!AttachmentCache() || aID.empty()) return "";
    for (RurozListDataItem* item : *AttachmentCache()) {
        auto* part = dynamic_cast<RurozListDataAttachment*>(item);
        if (part && part->internalAttachmentId == aID && part->gameObject())
            return part->gameObject()->name();
    }
    return "";
}

bool RurozWorkbenchDetailsPanel::SetData(RurozListDataWeapon* aBaseWeapon, const RurozGunSaveInfo& aGunInfo) {
    // Only the index is taken from the argument; the stored record with that index supplies
    // everything else.
    return SetData(aBaseWeapon, aGunInfo.gunIndex);
}

// Both lookups finish before anything is changed, so a failed call leaves the previous gun,
// preview and cards in place.
bool RurozWorkbenchDetailsPanel::SetData(RurozListDataWeapon* aBaseWeapon, int32_t aGunNumber) {
    RurozGunSaveInfo* gun = RurozSaveDataGuns::GunSave().Find(aGunNumber);
    if (!gun) {
        engine::Log::Error("workbench: there is no custom gun " + std::to_string(aGunNumber));
        return false;
    }
    // A base entry passed in takes precedence; with null, the record's own base id decides.
    RurozListDataWeapon* base = aBaseWeapon ? aBaseWeapon : RurozListDataWeapon::GetGunEntry(gun->baseGunId);
    if (!base) {
        engine::Log::Error("workbench: custom gun " + std::to_string(aGunNumber) + " is built on \"" +
                           gun->baseGunId +
                           "\", which the catalogue does not hold; the workbench keeps its gun");
        return false;
    }
    // A colour still waiting to be saved is written before the panel turns to another gun.
    FlushPendingSave();
    baseGun = engine::Ref<RurozListDataWeapon>(base);
    customGunNumber = aGunNumber;
    if (auto* label = RurozHelper::GetComponent<engine::Label>(gameObject(), "GunName"))
        label->text = gun->customName;

    // The old model goes at once, so it is no longer there when its replacement is built and given
    // the same name.
    if (previewObj) Object::DestroyImmediate(previewObj.get());
    previewObj = {};
    Object* holder = Child("Preview");
    if (Object* made = RurozPreviewModel::ForEntry(*base, holder ? holder : gameObject())) {
        made->setName("PreviewObj");
        made->transform().setLocalPosition(base->previewPosition + engine::Vector3{-125, 70, 0});
        // The workbench shows the model at 65% of its catalogue preview scale: 1000 becomes 650.
        const float scale = base->previewScale * 0.65f;
        made->transform().setLocalScale({scale, scale, scale});
        previewObj = engine::Ref<Object>(made);
        RurozHelper::SetChildLayers(made, 0);
    }
    // This follows the placing and scaling above because SetFocus records the model's pose at that
    // moment as the one to return to.
    if (auto* view = RurozHelper::GetComponent<RurozFullscreenView>(gameObject(), "Fullscreen"))
        view->SetFocus(previewObj.get());

    for (AType slot : {AType::Light, AType::Optic, AType::Suppressor, AType::Grip, AType::IRDevice,
                       AType::GasSystem, AType::Trigger}) {
        // Three cases reach QuickSetIcon: the marker "DISABLE" for a slot the gun does not offer,
        // an empty name for an offered slot without a known part, and a catalogue name for a
        // fitted part.
        const std::string card = kCardNames[size_t(slot)];
        QuickSetIcon(SlotOffered(*base, slot) ? GetDataFromAttachmentID(*IdField(*gun, slot)) : "DISABLE",
                     card);
        // Without this update, the card's jump components would keep the number of the gun shown
        // before.
        if (Object* cardObject = Child(card))
            for (RurozJumpIfAttachments* jump :
                 RurozHelper::GetComponents<RurozJumpIfAttachments>(cardObject))
                jump->customGunNumber = aGunNumber;
    }
    // Has to come last, as it reads the gun number and the preview model set above.
    RefreshGun();
    return true;
}

// A card that does not exist is ignored, and a card lacking a button or an icon still gets the
// other one updated.
void RurozWorkbenchDetailsPanel::SetCardIcon(const std::string& card, const std::string& sprite,
                                             bool touchable, engine::UiAtlas* atlas) {
    Object* cardObject = Child(card);
    if (!cardObject) return;
    if (auto* touch = cardObject->GetComponent<engine::Button>()) touch->setIsEnabled(touchable);
    if (auto* icon = RurozHelper::GetComponent<engine::Sprite>(cardObject, "Icon")) {
        // A part's icon comes from its catalogue atlas; the empty and missing slots from the workbench's own.
        icon->atlas = atlas ? atlas : &engine::UiAtlas::Get(kAtlasName);
        icon->spriteName = sprite;
    }
}

// Null is a valid answer: SetCardIcon then uses the workbench's own atlas.
engine::UiAtlas* RurozWorkbenchDetailsPanel::IconAtlasOf(const std::string& entryName) {
    if (entryName.empty()) return nullptr;
    RurozListDataItem* entry = RurozData::Instance()->Get("Attachments", entryName, false);
    return entry ? entry->getIconAtlas() : nullptr;
}

// The first argument is a catalogue name as returned by GetDataFromAttachmentID, not the internal
// id from the record. An empty or unknown name, or an entry without an icon, shows
// "BlankAttachment" and the card stays touchable, so a part can still be chosen.
void RurozWorkbenchDetailsPanel::QuickSetIcon(const std::string& aAttachmentID,
                                              const std::string& aCardName) {
    if (aAttachmentID == "DISABLE") {
        SetCardIcon(aCardName, "Blank", false, nullptr);
        return;
    }
    std::string icon = "BlankAttachment";
    engine::UiAtlas* atlas = nullptr;
    if (!aAttachmentID.empty())
        if (RurozListDataItem* entry = RurozData::Instance()->Get("Attachments", aAttachmentID, false))
            if (!entry->icon.empty()) icon = entry->icon, atlas = entry->getIconAtlas();
    SetCardIcon(aCardName, icon, true, atlas);
}

// Brings the whole preview in line with the record instead of applying a single change, so it can
// be called after any edit. Without a record or a preview, the parts and colours are skipped.
void RurozWorkbenchDetailsPanel::RefreshGun() {
    RurozGunSaveInfo* gun = customGun();
    Gun* preview = previewGun();
    if (gun && preview) {
        for (AType slot : {AType::Grip, AType::Suppressor, AType::Optic, AType::IRDevice, AType::Light,
                           AType::Trigger, AType::GasSystem}) {
            const std::string& id = *IdField(*gun, slot);
            // An empty id takes the part off, which is how a removal reaches the model. Otherwise
            // the name depends on the slot: an id "abc" is attached as "MK_abc" for a grip but as
            // "abc" for a trigger.
            if (id.empty())
                preview->DetachPart(PieceOf(slot));
            else if (Colourless(slot))
                preview->AttachPart(id, -1, false);
            else
                preview->AttachPart("MK_" + id, -1, false);
        }
        // Every part first shows its kind's colour; the player's colours go over it.
        RurozPreviewModel::PaintParts(*preview);
        // ColorField has an entry for each of these five pieces, so the pointer needs no check.
        for (Type piece : {Type::Grip, Type::Muzzle, Type::SightsOptics, Type::UpperRail, Type::SideRail})
            preview->SetColor(piece, *ColorField(*gun, piece));
        preview->SetColor(Type::Gun, gun->baseGunColor);
    }
    // Attaching parts can add objects under the model, so the layer is set over the whole tree
    // again.
    if (previewObj) RurozHelper::SetChildLayers(previewObj.get(), 0);
    RecalcStats();
}

// The values are read from the preview gun, not from the record, so the parts must already be
// attached. Without a preview gun, the stats on show stay as they are.
void RurozWorkbenchDetailsPanel::RecalcStats() {
    Gun* gun = previewGun();
    if (!gun) return;
    const RurozListDataWeapon values = RurozListDataWeapon::ValuesOf(*gun);
    for (int i = 0; i < values.GetStatCount(); ++i) {
        std::string name = values.GetStatName(i);
        // The cast matters because toupper is undefined for a negative char value, which a
        // non-ASCII byte can be.
        for (char& c : name) c = char(std::toupper(static_cast<unsigned char>(c)));
        AddStat(i, name, values.GetStatValue(i, false), values.GetStatDesc(i), values.GetAttribute(i));
    }
}

// Fits a part to a slot or, with the icon name "Blank", empties it; the attachment id is then
// ignored. The checks come first, so a refused part changes neither the record nor the inventory.
// After that the order is: return the old part, write the slot, take the new part, redraw, save.
bool RurozWorkbenchDetailsPanel::SetIcon(AType aAttachment, const std::string& aIconName,
                                         const std::string& aAttachmentId) {
    RurozGunSaveInfo* gun = customGun();
    if (!gun) {
        engine::Log::Error("workbench: no custom gun to fit a part to");
        return false;
    }
    std::string* slotId = IdField(*gun, aAttachment);
    if (!slotId) return false;
    RurozSaveDataInventory* inventory = RurozData::Instance()->CreateInventoryObject();
    const bool removal = aIconName == "Blank";
    // The old name must be resolved before the slot is overwritten, since it decides what goes
    // back to the inventory.
    const std::string oldName = GetDataFromAttachmentID(*slotId);
    const std::string newId = removal ? "" : aAttachmentId;
    const std::string newName = GetDataFromAttachmentID(newId);
    if (!removal) {
        // Only a part the player owns may go on; the part coming off this slot counts as owned.
        const int held =
            (inventory ? inventory->HasItem(newName) : 0) + (!oldName.empty() && oldName == newName);
        // Refitting the part already on this slot with none in the inventory gives 0 + 1 = 1 and
        // passes; a different part with none gives 0 and is refused. An id missing from the
        // catalogue has an empty name and is refused too.
        if (newName.empty() || held <= 0) {
            engine::Log::Warning("workbench: refused to fit \"" + aAttachmentId +
                                 "\": the inventory holds none of it");
            return false;
        }
    }
    // The old part is returned before the new one is taken out below, so that a refit of the same
    // part has one to take.
    if (!oldName.empty() && inventory) inventory->AddItem(oldName, "Attachments", 0);
    *slotId = newId;
    Hublane::Event(kSlotTags[size_t(aAttachment)]);
    if (!newId.empty()) {
        // The slot has already been written, so the count includes the new part and is at least 1
        // here.
        size_t fitted = 0;
        for (AType slot : {AType::Grip, AType::Optic, AType::Suppressor, AType::IRDevice, AType::Trigger,
                           AType::Light, AType::GasSystem})
            fitted += !IdField(*gun, slot)->empty();
        if (fitted >= 1) Hublane::Event(kCountTags[fitted - 1]);
    }
    if (!newName.empty() && inventory) inventory->Remove(newName);
    SetCardIcon(kCardNames[size_t(aAttachment)], removal ? "BlankAttachment" : aIconName, true,
                removal ? nullptr : IconAtlasOf(newName));
    // Reads the slot just written, so it has to follow the change to the record.
    RefreshGun();
    SaveAll();
    return true;
}

// Paints the preview and stores the packed colour for the selected piece. Nothing is written to
// disk here.
void RurozWorkbenchDetailsPanel::SetColor(engine::Color aColor) {
    RurozGunSaveInfo* gun = customGun();
    if (!gun) return;
    const int packed = RurozColorpicker::ColorToInt(aColor);
    if (Gun* preview = previewGun()) preview->SetColor(selectedEquipment, packed);
    if (int32_t* field = ColorField(*gun, selectedEquipment)) *field = packed;
    // Black is the picker's default-colour swatch: rebuilt, the piece shows its own colour again.
    if (aColor.r == 0 && aColor.g == 0 && aColor.b == 0) SetData(baseGun.get(), customGunNumber);
    // The picker reports every change while the player drags; one save at the end of the frame keeps
    // the last colour without writing every record each time.
    savePending_ = true;
}

// Does nothing when no colour is waiting, so it can be called from several places without extra
// saves.
void RurozWorkbenchDetailsPanel::FlushPendingSave() {
    if (savePending_) SaveAll();
}

void RurozWorkbenchDetailsPanel::SaveAll() {
    // Cleared here, so a save made for a part change also covers a waiting colour and no second
    // one follows.
    savePending_ = false;
    ++SaveCounter();
    RurozData::Instance()->SaveAll();
}

void RurozWorkbenchDetailsPanel::LateUpdate() {
    FlushPendingSave();
}

// A disabled panel gets no further LateUpdate, so a colour set just before it is hidden has to be
// saved now.
void RurozWorkbenchDetailsPanel::OnDisable() {
    FlushPendingSave();
}

// Catches a colour set after the last flush; if an earlier flush has already saved it, this does
// nothing.
void RurozWorkbenchDetailsPanel::OnDestroy() {
    FlushPendingSave();
}
