#pragma once
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "combat/equipment/EquipmentPiece.h"

class Character;

// The catalogue stat bonuses of a character's equipment, multiplied in by bonus type: the product over a
// type is EquipmentPiece::StatBonusProduct over the character's allEquipment list, in list order (1 when no
// piece has one). A character without a list keeps its ratings (the integer operations return their input,
// the factors are 1).
class EquipmentBonuses {
public:
    using Match = EquipmentPiece::BonusFilter;

    EquipmentBonuses() = delete;

    static int32_t ModifiedEvasion(const Character& c, int32_t currEvasion);
    static int32_t ModifiedAccuracy(const Character& c, int32_t currAccuracy);
    static int32_t ModifiedReaction(const Character& c, int32_t currReaction);
    static int32_t ModifiedSpeed(const Character& c, int32_t currSpeed);
    // Only "SkillBoost" bonuses for the record's own class (not the class a patch gives) count.
    static int32_t SkillBoost(const Character& c, int32_t spc);
    static float ModifiedCritHitChance(const Character& c);
    static float ModifiedCritHitDamage(const Character& c);
    static float ModifiedGunTypeAccuracy(const Character& c);
    // Then x 1.25 for the matching gun-type patch: 23 on a rifle, 26 on a submachine gun, 22 on a sniper.
    static float ModifiedGunTypeDamage(const Character& c);
    // 1 unless the character's order is suppression.
    static float SuppressionDamageModifier(const Character& c);
    static float SuppressionWidthModifier(const Character& c);
    static float MedpackHealModifier(const Character& c);
    static float GrenadeRadiusModifier(const Character& c);
    static float GrenadeDamageModifier(const Character& c);
    static float ZedezuChargeDamageModifier(const Character& c);

private:
    static float ProductFor(const Character& c, std::string_view type, const Match& match = {});
    static int32_t Scaled(const Character& c, int32_t value, std::string_view type, const Match& match = {});
};
