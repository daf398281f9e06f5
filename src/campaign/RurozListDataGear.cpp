/*
 * Describes clothing through two stat rows, speed at index 0 and health at index 1, and reads its
 * record with the colour variants. Only GetStatCount looks at the gear type; the other stat
 * methods answer for both indices on any gear, so callers must keep to the count.
 */
#include "campaign/RurozListDataGear.h"

#include <cmath>

#include "campaign/EnumField.h"
#include "campaign/StatText.h"
#include "engine/math/Mathf.h"
#include "shell/LocStrings.h"

using engine::Mathf;

int RurozListDataGear::GetStatCount() const {
    return gearType == Helmet || gearType == Vest ? 2 : 0;
}

std::string RurozListDataGear::GetAttribute(int aIndex) const {
    return aIndex == 0 ? "speed" : aIndex == 1 ? "health" : "Error";
}

std::string RurozListDataGear::GetStatName(int aIndex) const {
    std::string attribute = GetAttribute(aIndex);
    return attribute == "Error" ? attribute : LocStrings::strings[attribute];
}

std::string RurozListDataGear::GetStatDesc(int aIndex) const {
    if (aIndex == 0) {
        // Metres per second: the speed change times 0.2, shown to two decimals.
        float r = Mathf::Round(speedImpact * 20.f);
        // The sign is written separately and the number made positive, or a minus would appear
        // twice. A speedImpact of -1.5 gives r = -30, hence a minus and 0.3.
        return (speedImpact >= 0.f ? "+" : "-") + StatText::Number(std::fabs(r / 100.f)) + " m/s";
    }
    if (aIndex == 1) return StatText::Signed(health);
    return "";
}

std::string RurozListDataGear::GetStatDescPC(int aIndex) const {
    if (aIndex == 0) {
        float r = Mathf::Round(speedImpact * 20.f);
        return (speedImpact >= 0.f ? "+" : "-") + StatText::Number(std::fabs(r / 100.f)) + "m/s";
    }
    return GetStatDesc(aIndex);
}

// The raw flag has no effect here; the result is a clamped 0..1. Speed runs from -3 to 1.25, so no
// change gives about 0.71, and health of 50 gives 0.5.
float RurozListDataGear::GetStatValue(int aIndex, bool) const {
    if (aIndex == 0) return Mathf::Clamp01((speedImpact + 3.f) / 4.25f);
    if (aIndex == 1) return Mathf::Clamp01(health / 100.f);
    return 0.f;
}

void RurozListDataGear::ReadFields(RurozListDataGear& g, const engine::FieldReader& f) {
    RurozListDataItem::ReadFields(g, f);
    f.Read("speedImpact", g.speedImpact);
    f.Read("health", g.health);
    EnumField::Read(f, "gearType", g.gearType, {"Helmet", "Uniform", "Vest", "Facegear"});
    f.Read("hasAlternateVariants", g.hasAlternateVariants);
    // A list in the record replaces the variants held so far; without one they stay as they are.
    if (const nlohmann::json* variants = f.Raw("variantData"); variants && variants->is_array()) {
        g.variantData.clear();
        for (const nlohmann::json& v : *variants) {
            engine::FieldReader vf(v, "variantData");
            // A fresh variant for each element keeps one element's fields from carrying over into
            // the next.
            VariantData variant;
            vf.Read("prefab", variant.prefab);
            vf.Read("swatchSpriteName", variant.swatchSpriteName);
            vf.Read("swatchColor", variant.swatchColor);
            g.variantData.push_back(variant);
        }
    }
    RurozListDataWeapon::EquipmentStatBonus::ReadList(f, "statBonuses", g.statBonuses);
}
