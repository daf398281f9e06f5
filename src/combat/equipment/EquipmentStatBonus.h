#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "combat/CharacterInfo.h"
#include "combat/equipment/GunTypes.h"
#include "engine/core/FieldReader.h"

// A rating bonus authored on a catalogue gun, gun part or piece of clothing; an equipment piece carries the
// list of its catalogue entry, and the equipment bonus rules multiply the matching ones into a rating.
struct EquipmentStatBonus {
    std::string bonusType;  // "AccuracyBoost", "GunTypeDamage", "SkillBoost", ...
    // A fraction: 0.1 is +10 %.
    float bonusPercentage = 0.f;
    // For "SkillBoost": the class whose skill it raises.
    CharacterInfo::EnumeratedSpec bonusForSpec = CharacterInfo::EnumeratedSpec::FireteamLeader;
    // For "GunTypeAccuracy" and "GunTypeDamage": the kind of gun it favours.
    GunTypes::gunType bonusForGunType = GunTypes::assault;

    // "(MEDIC ONLY)" and the like for a skill boost; "" for any other bonus.
    std::string Disclaimer() const;
    // Replaces `out` by the list under `key`, when the member is present; a member that is not a list is
    // logged and leaves `out` as it was.
    static void ReadList(const engine::FieldReader& f, const std::string& key,
                         std::vector<EquipmentStatBonus>& out);
};
