/*
 * Lets a catalogue entry be bought and worn. OnPurchase checks the balance, delivers the entry as
 * a custom gun, an inventory item or a stored counter, and then takes the silver. OnEquip writes
 * the entry into a soldier record and exchanges it with the piece worn before. Both reach the
 * records through the shared RurozData instance, use GetCategory to file inventory items, and save
 * everything at the end of a completed run.
 */
#include "campaign/RurozListDataItem.h"

#include "campaign/EnumField.h"
#include "campaign/MenuLinks.h"
#include "campaign/RurozData.h"
#include "campaign/RurozListDataWeapon.h"
#include "campaign/RurozSaveDataGuns.h"
#include "campaign/RurozSaveDataInventory.h"
#include "campaign/RurozSaveDataSquad.h"
#include "campaign/RurozSaveDataSquaddie.h"
#include "engine/audio/AudioController.h"
#include "engine/core/Object.h"
#include "engine/log/Log.h"
#include "shell/PlayerValues.h"
#include "shell/ZiruvOrava.h"

using engine::Log;

namespace {

// Converts 0..255 channels to 0..1 with full opacity; 51 becomes 0.2.
constexpr engine::Color Palette(int r, int g, int b) {
    return engine::Color(float(r) / 255.f, float(g) / 255.f, float(b) / 255.f, 1.f);
}

}  // namespace

// The position in this table is the colour number passed to a purchase, so reordering it changes
// the colour a given number stands for.
const std::array<engine::Color, 10> RurozListDataItem::colors = {
    Palette(79, 103, 75),   Palette(190, 182, 132), Palette(183, 79, 79),   Palette(132, 171, 190),
    Palette(255, 0, 255),   Palette(0, 255, 255),   Palette(255, 255, 255), Palette(255, 255, 255),
    Palette(255, 255, 255), Palette(255, 255, 255),
};

bool RurozListDataItem::HiddenObject() const {
    // The tests run in order of rank. This flag hides the entry whatever else is set, and a patch
    // then depends on its lock value alone, so its star threshold is not consulted. For other
    // entries the threshold hides only when the flag asks for it: with 20 stars required, 15 hide
    // the entry and 20 show it.
    if (!visibleOnFallowby) return true;
    if (isPatch) return ZiruvOrava::GetInt(iapLock, 0) == 0;
    return invisibleBeforeStarThreshold && PlayerValues::totalStars < starsRequired;
}

std::string RurozListDataItem::GetCategory() const {
    // An explicit category wins over the parent object's name. An entry with neither gets an empty
    // category, which OnEquip does not recognise.
    if (!altCategory.empty()) return altCategory;
    engine::Object* holder = gameObject();
    if (!holder || !holder->parent()) return "";
    return holder->parent()->name();
}

bool RurozListDataItem::OnPurchase(int aColor, bool) {
    RurozData* hub = RurozData::Instance();
    engine::Object* holder = gameObject();
    std::string objectName = holder ? holder->name() : name;
    // No purchase takes the balance below 0, whichever screen asked for it.
    const int price = SilverCostWithAccessories();
    // A balance equal to the price is enough: 100 silver buys an entry costing 100 and leaves 0.
    if (hub->Silver() < price) {
        Log::Info("purchase refused: " + objectName + " costs " + std::to_string(price) +
                  ", the balance is " + std::to_string(hub->Silver()));
        return false;
    }
    if (personalPlayerPref.empty()) {
        if (isGun) {
            addGun(aColor);
        } else {
            RurozSaveDataInventory* inventory = hub->CreateInventoryObject();
            // An owned entry that may not be bought twice would take the silver and add nothing.
            if (inventory->HasItem(objectName) > 0 && !multiPurchase) {
                Log::Info("purchase refused: " + objectName + " is owned and cannot be bought again");
                return false;
            }
            inventory->AddItem(objectName, GetCategory(), 0);
        }
        // Silver is taken after the refusals above, so a refused purchase leaves the balance as it
        // was.
        hub->Silver(hub->Silver() - price);
        PlayerValues::totalVirtPurchases(PlayerValues::totalVirtPurchases() + 1);
    } else {
        // These goods are counted in a stored value instead of the inventory. Each purchase adds
        // settingsStoreQty: 3 held and a quantity of 5 make 8. The purchase total kept for the
        // other goods is not raised here.
        std::string key = "savItem_" + personalPlayerPref;
        ZiruvOrava::SetInt(key, ZiruvOrava::GetInt(key, 0) + settingsStoreQty);
        hub->Silver(hub->Silver() - price);
    }
    MenuLinks::HeaderBarChanged();
    RefreshLinks();
    hub->SaveAll();
    return true;
}

void RurozListDataItem::OnEquip(int aSoldier, int aConsumableSlot, bool useCurrentlyViewingSquad,
                                const std::optional<std::string>& variant) {
    Log::Info(name + " !!!!");
    RurozData* hub = RurozData::Instance();
    int squad =
        useCurrentlyViewingSquad ? MenuLinks::ViewingSquad() : PlayerValues::CurrentlySelectedSquadIndex();
    RurozSaveDataSquaddie* s = hub->GetSquaddie(squad, aSoldier);
    // The soldier record receives the variant when one is given, else the entry's own name.
    std::string v = variant.value_or(name);
    std::string prev;
    std::string c = GetCategory();
    Log::Info("sdfsdfsd" + c);
    // Leaving here comes before any change, so neither the inventory nor the save is touched when
    // the soldier does not exist.
    if (!s) {
        Log::Warning("no soldier record " + std::to_string(aSoldier) + " in squad " + std::to_string(squad) +
                     " to equip " + name);
        return;
    }
    // Slot numbers from the caller start at 1: slot 1 writes invSlot0, and every other number
    // writes invSlot1.
    if (c == "Consumables") {
        if (v == "None") v = "";
        // Slot consumables are not owned goods (the mission's end charges each one used), so the one
        // replaced is not given back: giving it back would make an item nobody bought.
        (aConsumableSlot == 1 ? s->invSlot0 : s->invSlot1) = v;
    } else if (c == "Patches") {
        // Patches are kept by number and leave prev unset, so no old patch goes back to the
        // inventory.
        s->patchID = patchID;
    } else if (c == "GearHelmets") {
        // The worn piece is noted before it is overwritten, because it is returned to the
        // inventory further down. The other clothing branches do the same.
        prev = s->helmet;
        s->helmet = v;
        s->alternateHelmet = "";
    } else if (c == "GearUniforms") {
        prev = s->uniform;
        s->uniform = v;
        s->alternateUniform = "";
    } else if (c == "GearVests") {
        prev = s->vest;
        s->vest = v;
    } else if (c == "GearFacegear") {
        prev = s->facegear;
        s->facegear = v;
        s->alternateFacegear = "";
    } else {
        // An unknown category ends here, before the inventory exchange and the save.
        Log::Info("didnt equip nothin'");
        return;
    }
    if (c != "Consumables") engine::AudioController::Play("EquipGear");
    if (RurozSaveDataItem* selected = hub->GetSave("SelectedSquad")) selected->RefreshLinks();
    RurozSaveDataInventory* inventory = hub->CreateInventoryObject();
    inventory->Remove(name);
    // The old piece is filed under the new one's category, which fits because both occupied the
    // same place on the soldier. With nothing worn, or "None", there is nothing to give back.
    if (!prev.empty() && prev != "None") {
        Log::Info("unequipping " + prev);
        inventory->AddItem(prev, c, 0);
    }
    hub->SaveAll();
}

engine::UiAtlas* RurozListDataItem::getIconAtlas() const {
    return MenuLinks::IconAtlas(myAtlas);
}

// Creates the custom gun and then colours it. A paletteColor from 0 to 9 picks an entry of
// `colors`; any other number, such as -1, leaves the body colour as the gun record has it.
void RurozListDataItem::addGun(int paletteColor) {
    auto* weapon = dynamic_cast<RurozListDataWeapon*>(this);
    auto* guns = dynamic_cast<RurozSaveDataGuns*>(RurozData::Instance()->GetSave("GunDatabase"));
    if (!weapon || !guns) {
        Log::Error("cannot create a custom gun from " + name + ": not a gun entry or no gun record");
        return;
    }
    std::string objectName = gameObject() ? gameObject()->name() : name;
    int32_t made = 0;
    // A weapon without a preset base gun is recorded from its own stats, with its object name as
    // both ids. A preset weapon keeps its authored parts and base id, and only originalGunId is
    // set: object X with base Y gives original X, base Y. That id is written into the catalogue
    // entry's own includedParts.
    if (weapon->includedParts.baseGunId.empty()) {
        RurozGunSaveInfo gunTemplate;
        gunTemplate.accuracy = weapon->accuracy;
        gunTemplate.noise = weapon->noise;
        gunTemplate.damage = weapon->damage;
        gunTemplate.fireDelay = weapon->fireDelay;
        gunTemplate.originalGunId = objectName;
        gunTemplate.baseGunId = objectName;
        made = guns->Add(gunTemplate, "", true, 0);
    } else {
        weapon->includedParts.originalGunId = objectName;
        made = guns->Add(weapon->includedParts, weapon->name, true, 0);
    }
    // A gun bought in a palette colour has its body in that colour.
    if (paletteColor >= 0 && size_t(paletteColor) < colors.size())
        if (RurozGunSaveInfo* gun = RurozSaveDataGuns::GunSave().Find(made))
            gun->baseGunColor = engine::Color::ToInt(colors[size_t(paletteColor)]);
}

// Reads the fields shared by all entries; the attachment and gear readers call this first and then
// add their own.
void RurozListDataItem::ReadFields(RurozListDataItem& d, const engine::FieldReader& f) {
    f.Read("name", d.name);
    f.Read("description", d.description);
    f.Read("icon", d.icon);
    EnumField::Read(f, "myAtlas", d.myAtlas, {"none", "gun", "consumables", "gear", "gear2", "patches"});
    f.Read("silverCost", d.silverCost);
    f.Read("starsRequired", d.starsRequired);
    f.Read("invisibleBeforeStarThreshold", d.invisibleBeforeStarThreshold);
    f.Read("visibleOnFallowby", d.visibleOnFallowby);
    f.Read("fallowbyContentSet", d.fallowbyContentSet);
    f.Read("hiddenFromMarketplace", d.hiddenFromMarketplace);
    f.Read("isNightvane", d.isNightvane);
    f.Read("isPatch", d.isPatch);
    f.Read("patchID", d.patchID);
    f.Read("iapLock", d.iapLock);
    f.Read("isGun", d.isGun);
    f.Read("globalConsumable", d.globalConsumable);
    f.Read("multiPurchase", d.multiPurchase);
    f.Read("personalPlayerPref", d.personalPlayerPref);
    f.Read("settingsStoreQty", d.settingsStoreQty);
    f.Read("altCategory", d.altCategory);
    f.Read("count", d.count);
    f.Read("previewResourceString", d.previewResourceString);
    f.Read("previewPosition", d.previewPosition);
    f.Read("previewPositionMultiplier", d.previewPositionMultiplier);
    f.Read("previewScale", d.previewScale);
    f.Read("previewScaleMultiplier", d.previewScaleMultiplier);
    f.Read("previewSquadImage", d.previewSquadImage);
    f.Read("iconScaleMultiplier", d.iconScaleMultiplier);
}
