#pragma once
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "campaign/RurozListDataWeapon.h"

class Character;
class EquipmentPiece;

// The catalogue stat bonuses of a character's equipment, multiplied in by bonus type. The product over a
// type is that of (1 + bonusPercentage) over every bonus of the type on every piece of the character's
// allEquipment list, in list order (1 when there is none; pieces without a bonus list are skipped). A
// character without a list keeps its ratings (the integer operations return their input, the factors are 1).
class EquipmentBonuses {
public:
    using StatBonus = RurozListDataWeapon::EquipmentStatBonus;
    using Match = std::function<bool(const StatBonus&)>;

    EquipmentBonuses() = delete;

    // The stat bonuses an equipment piece carries; none for a piece without a list. The equipment piece
    // holds the list itself (EquipmentPiece::statBonuses) once the pieces carry their catalogue bonuses;
    // until then no piece has one.
    static const std::vector<StatBonus>* BonusesOf(const EquipmentPiece& piece);
    // The product over `type` of the given bonus lists, counting the bonuses `match` accepts.
    static float Product(const std::vector<const std::vector<StatBonus>*>& lists, std::string_view type,
                         const Match& match = {});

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
