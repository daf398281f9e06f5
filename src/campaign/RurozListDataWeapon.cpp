/*
 * Turns a gun entry's numbers into menu texts and bar fills, prices it with its parts and hands it
 * to a soldier. The stat methods share one row order: accuracy, noise, damage, rate of fire,
 * range. The rate of fire row is worked out from the delay between shots, so a smaller number is
 * faster and its bar is inverted. ValuesOf copies a built gun into a detached entry so that the
 * same stat methods can describe it, and GetGunEntry finds the catalogue entry for an id.
 */
#include "campaign/RurozListDataWeapon.h"

#include "campaign/EnumField.h"
#include "campaign/MenuLinks.h"
#include "campaign/RurozData.h"
#include "campaign/RurozListData.h"
#include "campaign/RurozSaveDataSquaddie.h"
#include "campaign/StatText.h"
#include "engine/core/Object.h"
#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "shell/LocStrings.h"
#include "shell/PlayerValues.h"

using engine::Mathf;

namespace {

const char* const kAttributes[] = {"accuracy", "noise", "damage", "rateOfFire", "range"};

bool ValidRow(int i) {
    return i >= 0 && i < 5;
}

}  // namespace

// Adds the silver cost of the seven part slots to the gun's own. An empty slot or a part not found
// in "Attachments" adds nothing: a gun at 1000 with sights at 200 and a suppressor at 150 comes to
// 1350.
int RurozListDataWeapon::SilverCostWithAccessories() const {
    int cost = silverCost;
    const RurozGunSaveInfo& p = includedParts;
    for (const std::string* id :
         {&p.gasId, &p.gripId, &p.irId, &p.lightId, &p.sightsId, &p.suppId, &p.triggerId}) {
        if (id->empty()) continue;
        if (RurozListDataItem* part = RurozData::Instance()->Get("Attachments", *id, true))
            cost += part->silverCost;
    }
    return cost;
}

std::string RurozListDataWeapon::GetStatName(int aIndex) const {
    return ValidRow(aIndex) ? LocStrings::strings[kAttributes[aIndex]] : "Error";
}

std::string RurozListDataWeapon::GetAttribute(int aIndex) const {
    return ValidRow(aIndex) ? kAttributes[aIndex] : "Error";
}

std::string RurozListDataWeapon::GetStatDesc(int aIndex) const {
    switch (aIndex) {
        case 0:
            // The sign is dropped here, while GetStatDescPC puts it in front: an accuracy of -5
            // reads as 5 in this text and as -5 in the other.
            return StatText::Rounded(float(accuracy < 0 ? -accuracy : accuracy));
        case 1:
            // The text scales noise by 12 but the bar divides the raw value by 3, so noise 1.5
            // reads as 18 and fills half the bar.
            return noise < 0.f ? "0" : StatText::Rounded(noise * 12.f);
        case 2:
            return damage < 0.f ? "0" : StatText::Rounded(damage);
        case 3: {
            std::string units = LocStrings::strings["rateOfFireUnits"];
            std::string text = StatText::Rounded(fireDelay) + " " + units;
            // Delays under 0.01 get a fixed text. The test after this one runs last, so for a
            // modified gun it replaces this text too.
            if (fireDelay < 0.01f) text = ".01  " + units;
            // A modified gun shown against its stock values gives the bare number.
            if (usesBaseStats && fireDelay != baseFireDelay) text = StatText::Rounded(fireDelay);
            return text;
        }
        case 4:
            return StatText::Number(range) + " " + LocStrings::strings["rangeUnits"];
        default:
            return "";
    }
}

std::string RurozListDataWeapon::GetStatDescPC(int aIndex) const {
    switch (aIndex) {
        case 0:
            return (accuracy >= 0 ? "+" : "-") +
                   StatText::Rounded(float(accuracy < 0 ? -accuracy : accuracy));
        case 1:
        case 2:
            return GetStatDesc(aIndex);
        case 3:
            return fireDelay < 0.01f ? ".01 " : StatText::Rounded(fireDelay);
        case 4:
            return StatText::Number(range) + LocStrings::strings["rangeUnits"];
        default:
            return "";
    }
}

float RurozListDataWeapon::GetStatValue(int aIndex, bool) const {
    switch (aIndex) {
        case 0:
            // Maps accuracy from -30 to 90 onto an empty to full bar: 30 gives 60 / 120 = 0.5.
            return Mathf::Clamp01(float(accuracy + 30) / 120.f);
        case 1:
            return Mathf::Clamp01(noise / 3.f);
        case 2:
            // Damage of 25 or less leaves the bar empty and 165 or more fills it; 95 gives 70 /
            // 140 = 0.5.
            return Mathf::Clamp01((damage - 25.f) / 140.f);
        case 3:
            // Inverted so that a fast gun has the longer bar: delay 0 fills it, 0.95 gives half,
            // and 1.9 or more leaves it empty.
            return 1.f - Mathf::Clamp01(fireDelay / 1.9f);
        case 4:
            return Mathf::Clamp01(range / 60.f);
        default:
            return 0.f;
    }
}

void RurozListDataWeapon::OnEquip(int aSoldier, int, bool useCurrentlyViewingSquad,
                                  const std::optional<std::string>&) {
    // Soldiers are numbered from 1, so a lower number ends the call before any record is touched
    // or the base step runs.
    if (aSoldier < 1) return;
    int squad =
        useCurrentlyViewingSquad ? MenuLinks::ViewingSquad() : PlayerValues::CurrentlySelectedSquadIndex();
    auto* s = dynamic_cast<RurozSaveDataSquaddie*>(
        RurozData::Instance()->GetSave("Sq" + std::to_string(squad) + "Squaddie" + std::to_string(aSoldier)));
    if (s) {
        // Stores the object name because GetGunEntry matches on it; an entry without an object
        // falls back to its name field.
        s->gun = gameObject() ? gameObject()->name() : name;
        // RurozSaveDataGuns::GunIdInUse compares this number to tell whether a custom gun is
        // carried, so it has to be written together with the gun name.
        s->gunId = includedParts.gunIndex;
        s->RefreshLinks();
    }
    RurozListDataItem::OnEquip(aSoldier, 0, false, std::nullopt);
}

std::string RurozListDataWeapon::myAttachmentString() const {
    return includedParts.baseGunId.empty() ? "" : includedParts.attachmentsListed();
}

RurozListDataWeapon* RurozListDataWeapon::GetGunEntry(const std::string& id) {
    RurozData* hub = RurozData::Instance();
    // The order decides between equal ids: a weapon in "Guns" wins over one in "Premium". A
    // matching object that is not a weapon is passed over and the search goes on. Callers must be
    // ready for null when neither list has the id.
    for (const char* category : {"Guns", "Premium"}) {
        if (RurozListData* list = hub->GetRurozListData(category))
            for (RurozListDataItem* item : list->data)
                if (item->gameObject() && item->gameObject()->name() == id)
                    if (auto* weapon = dynamic_cast<RurozListDataWeapon*>(item)) return weapon;
    }
    engine::Log::Info("Could not find data item: Guns\\" + id);
    return nullptr;
}

void RurozListDataWeapon::ReadFields(RurozListDataWeapon& w, const engine::FieldReader& f) {
    RurozListDataItem::ReadFields(w, f);
    EnumField::Read(f, "myType", w.myType, {"assault", "shotgun", "pistol", "sniper"});
    // Without this field the parts keep their defaults.
    if (const nlohmann::json* parts = f.Raw("includedParts"))
        RurozGunSaveInfo::ReadFields(w.includedParts, engine::FieldReader(*parts, "includedParts"));
    f.Read("suppressorSlot", w.suppressorSlot);
    f.Read("triggerSlot", w.triggerSlot);
    f.Read("gripSlot", w.gripSlot);
    f.Read("opticSlot", w.opticSlot);
    f.Read("irSlot", w.irSlot);
    f.Read("lightSlot", w.lightSlot);
    f.Read("gasSystemSlot", w.gasSystemSlot);
    f.Read("accuracy", w.accuracy);
    f.Read("noise", w.noise);
    f.Read("damage", w.damage);
    f.Read("range", w.range);
    f.Read("fireDelay", w.fireDelay);
    f.Read("baseAccuracy", w.baseAccuracy);
    f.Read("baseWeight", w.baseWeight);
    f.Read("baseNoise", w.baseNoise);
    f.Read("baseDamage", w.baseDamage);
    f.Read("baseFireDelay", w.baseFireDelay);
    f.Read("usesBaseStats", w.usesBaseStats);
    EquipmentStatBonus::ReadList(f, "statBonuses", w.statBonuses);
}

RurozListDataWeapon RurozListDataWeapon::ValuesOf(const Gun& gun) {
    RurozListDataWeapon values;
    // Makes GetStatDesc compare the delay with its base, so a gun whose parts changed the delay
    // shows the bare number without units. The base and current values below must therefore come
    // from the same gun.
    values.usesBaseStats = true;
    values.baseAccuracy = gun.accuracy;
    values.baseDamage = gun.power;
    values.baseFireDelay = gun.timeBetweenShots;
    values.baseNoise = gun.noise;
    values.baseWeight = gun.speedImpact;
    values.accuracy = gun.ModifiedAccuracy();
    values.damage = gun.ModifiedPower();
    values.fireDelay = gun.ModifiedTimeBetweenShots();
    values.noise = gun.ModifiedNoiseUnmultiplied();
    // Range is copied unmodified and has no base counterpart in the entry.
    values.range = gun.range;
    return values;
}
