#pragma once
#include <string>
#include <vector>

#include "campaign/RurozGunSaveInfo.h"
#include "campaign/RurozListDataItem.h"
#include "combat/CharacterInfo.h"
#include "combat/equipment/EquipmentStatBonus.h"
#include "combat/equipment/Gun.h"

// A gun of the catalogue ("Guns", "Premium"): its type, stats, part slots, the parts that come with it
// and its stat bonuses. Buying it creates a custom gun rather than an inventory item.
class RurozListDataWeapon : public RurozListDataItem {
public:
    // The bonus type moved to the equipment; the catalogue keeps its old name for it.
    using EquipmentStatBonus = ::EquipmentStatBonus;

    Gun::gunType myType = Gun::assault;
    RurozGunSaveInfo includedParts;
    bool suppressorSlot = false;
    bool triggerSlot = false;
    bool gripSlot = false;
    bool opticSlot = false;
    bool irSlot = false;
    bool lightSlot = false;
    bool gasSystemSlot = false;
    int32_t accuracy = 0;
    float noise = 0.f;
    float damage = 0.f;
    float range = 50.f;
    float fireDelay = 0.f;
    int32_t baseAccuracy = 0;
    float baseWeight = 0.f;
    float baseNoise = 0.f;
    float baseDamage = 0.f;
    float baseFireDelay = 0.f;
    bool usesBaseStats = false;
    std::vector<EquipmentStatBonus> statBonuses;

    // The price with the included parts.
    int SilverCostWithAccessories() const override;
    int GetStatCount() const override { return 5; }
    std::string GetStatName(int aIndex) const override;
    std::string GetAttribute(int aIndex) const override;
    std::string GetStatDesc(int aIndex) const override;
    std::string GetStatDescPC(int aIndex) const override;
    float GetStatValue(int aIndex, bool rawValue) const override;
    // Puts this gun into the hands of soldier `aSoldier` (1..4).
    void OnEquip(int aSoldier, int aConsumableSlot, bool useCurrentlyViewingSquad,
                 const std::optional<std::string>& variant) override;

    std::string myAttachmentString() const;

    // An entry holding a built gun's values: its own as the base, with its parts' changes as the stats, so
    // the rows read exactly as a catalogue gun's would.
    static RurozListDataWeapon ValuesOf(const Gun& gun);

    // The gun entry of a custom gun's base: looked up in "Guns", then in "Premium".
    static RurozListDataWeapon* GetGunEntry(const std::string& id);

    static void ReadFields(RurozListDataWeapon& w, const engine::FieldReader& f);
};
