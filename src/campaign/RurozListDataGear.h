#pragma once
#include <string>
#include <vector>

#include "campaign/RurozListDataItem.h"
#include "campaign/RurozListDataWeapon.h"
#include "engine/math/Color.h"

// Clothing of the catalogue ("GearHelmets", "GearVests", "GearUniforms", "GearFacegear"): its speed and
// armour, its colour variants and its stat bonuses. Helmets and vests show speed and health rows.
class RurozListDataGear : public RurozListDataItem {
public:
    enum GearType { Helmet = 0, Uniform = 1, Vest = 2, Facegear = 3 };

    // One colour variant: the model template a soldier record names when the variant is worn, and its
    // swatch.
    struct VariantData {
        std::string prefab;
        std::string swatchSpriteName;
        engine::Color swatchColor = engine::Color::white();
    };

    float speedImpact = 0.f;
    float health = 0.f;
    GearType gearType = Helmet;
    bool hasAlternateVariants = false;
    std::vector<VariantData> variantData;
    std::vector<RurozListDataWeapon::EquipmentStatBonus> statBonuses;

    int GetStatCount() const override;
    std::string GetStatName(int aIndex) const override;
    std::string GetAttribute(int aIndex) const override;
    std::string GetStatDesc(int aIndex) const override;
    std::string GetStatDescPC(int aIndex) const override;
    float GetStatValue(int aIndex, bool rawValue) const override;

    static void ReadFields(RurozListDataGear& g, const engine::FieldReader& f);
};
