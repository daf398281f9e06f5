/*
 * Reads lists of stat bonuses from authored JSON and words the class restriction that a skill
 * boost shows.
 */
#include "combat/equipment/EquipmentStatBonus.h"

#include "campaign/EnumField.h"
#include "engine/log/Log.h"
#include "engine/math/Numbers.h"
#include "shell/LocStrings.h"

std::string EquipmentStatBonus::Disclaimer() const {
    if (bonusType != "SkillBoost") return "";
    return "(" +
           engine::Numbers::ToUpperInvariant(
               LocStrings::strings[CharacterInfo::SpecNameFromInt(int(bonusForSpec))]) +
           " ONLY)";
}

void EquipmentStatBonus::ReadList(const engine::FieldReader& f, const std::string& key,
                                  std::vector<EquipmentStatBonus>& out) {
    const nlohmann::json* list = f.Raw(key);
    if (!list) return;
    if (!list->is_array()) {
        engine::Log::Warning("field " + key + " is not a list of stat bonuses");
        return;
    }
    // Cleared only once the member is known to be a list, so an absent or malformed one keeps the
    // caller's earlier entries, while an empty list does empty them.
    out.clear();
    for (const nlohmann::json& entry : *list) {
        engine::FieldReader e(entry, key);
        // A new bonus for each entry, so nothing carries over from the entry before it.
        EquipmentStatBonus bonus;
        e.Read("bonusType", bonus.bonusType);
        e.Read("bonusPercentage", bonus.bonusPercentage);
        EnumField::Read(
            e, "bonusForSpec", bonus.bonusForSpec,
            {"FireteamLeader", "WeaponsSergeant", "Zedezuer", "Medic", "DirectAction", "Intelligence"});
        EnumField::Read(e, "bonusForGunType", bonus.bonusForGunType,
                        {"assault", "shotgun", "pistol", "sniper"});
        out.push_back(bonus);
    }
}
