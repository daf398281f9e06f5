/*
 * Turns the stat bonuses of a character's equipment into factors and scaled ratings. Nearly every
 * public function names a bonus type and passes through ProductFor, either directly for a float
 * factor or through Scaled for a rounded integer rating. Class and gun-type bonuses add a filter
 * built from the character's record or held gun. The functions only read the character and keep no
 * state, so a result reflects the gear at the moment of the call.
 */
#include "combat/EquipmentBonuses.h"

#include "combat/Character.h"
#include "combat/equipment/Gun.h"
#include "engine/math/Mathf.h"

float EquipmentBonuses::ProductFor(const Character& c, std::string_view type, const Match& match) {
    if (!c.gear.allEquipment) return 1;
    // StatBonusProduct's fold, read straight off the list: this runs for several ratings every shot.
    float product = 1.f;
    // References that no longer lead to a piece are skipped and leave the product as it was.
    for (const engine::Ref<EquipmentPiece>& ref : *c.gear.allEquipment)
        if (const EquipmentPiece* piece = ref.get())
            product = piece->MultiplyStatBonuses(product, type, match);
    return product;
}

int32_t EquipmentBonuses::Scaled(const Character& c, int32_t value, std::string_view type,
                                 const Match& match) {
    if (!c.gear.allEquipment) return value;
    // Rounding happens once, after all factors are multiplied: a rating of 40 with two bonuses of
    // 1.1 gives 40 x 1.21 = 48.4, so 48.
    return engine::Mathf::RoundToInt(float(value) * ProductFor(c, type, match));
}

int32_t EquipmentBonuses::ModifiedEvasion(const Character& c, int32_t v) {
    return Scaled(c, v, "EvasionBoost");
}
int32_t EquipmentBonuses::ModifiedAccuracy(const Character& c, int32_t v) {
    return Scaled(c, v, "AccuracyBoost");
}
int32_t EquipmentBonuses::ModifiedReaction(const Character& c, int32_t v) {
    return Scaled(c, v, "ReactionBoost");
}
int32_t EquipmentBonuses::ModifiedSpeed(const Character& c, int32_t v) {
    return Scaled(c, v, "SpeedBoost");
}

int32_t EquipmentBonuses::SkillBoost(const Character& c, int32_t spc) {
    // Without a record there is no class to compare, so the filter turns down every bonus.
    if (!c.record.myInfo)
        return Scaled(c, spc, "SkillBoost", [](const EquipmentStatBonus&) { return false; });
    return Scaled(c, spc, "SkillBoost", EquipmentPiece::ForSpec(c.record.myInfo->enumeratedSpec));
}

float EquipmentBonuses::ModifiedCritHitChance(const Character& c) {
    return ProductFor(c, "CriticalHitChance");
}
float EquipmentBonuses::ModifiedCritHitDamage(const Character& c) {
    return ProductFor(c, "CriticalHitDamage");
}

namespace {
// Builds the filter from the gun held now. With empty hands it rejects every bonus, so gun-type
// bonuses need a gun in hand and not merely in the gear.
EquipmentBonuses::Match forHeldGun(const Character& c) {
    Gun* gun = c.gear.myGun.get();
    if (!gun) return [](const EquipmentStatBonus&) { return false; };
    return EquipmentPiece::ForGunType(gun->myType);
}
}  // namespace

float EquipmentBonuses::ModifiedGunTypeAccuracy(const Character& c) {
    return ProductFor(c, "GunTypeAccuracy", forHeldGun(c));
}

float EquipmentBonuses::ModifiedGunTypeDamage(const Character& c) {
    // This return also skips the patch factor below: a character without an equipment list gets 1
    // even with a matching patch.
    if (!c.gear.allEquipment) return 1;
    float p = ProductFor(c, "GunTypeDamage", forHeldGun(c));
    Gun* gun = c.gear.myGun.get();
    if (!gun) return p;
    // The gun tests exclude one another, so the patch factor applies at most once. An equipment
    // product of 1.2 with a matching patch gives 1.5.
    bool patched = (gun->myType == Gun::assault && !gun->isSmg && c.hasPatch({23})) ||
                   (gun->myType == Gun::assault && gun->isSmg && c.hasPatch({26})) ||
                   (gun->myType == Gun::sniper && c.hasPatch({22}));
    return patched ? p * 1.25f : p;
}

float EquipmentBonuses::SuppressionDamageModifier(const Character& c) {
    if (c.orders.tacticVariation != Character::TacticVariation::Suppression) return 1;
    return ProductFor(c, "SuppressionDamage");
}

float EquipmentBonuses::SuppressionWidthModifier(const Character& c) {
    return ProductFor(c, "SuppressionWidth");
}
float EquipmentBonuses::MedpackHealModifier(const Character& c) {
    return ProductFor(c, "MedPackHeal");
}
float EquipmentBonuses::GrenadeRadiusModifier(const Character& c) {
    return ProductFor(c, "GrenadeRadius");
}
float EquipmentBonuses::GrenadeDamageModifier(const Character& c) {
    return ProductFor(c, "GrenadeDamage");
}
float EquipmentBonuses::ZedezuChargeDamageModifier(const Character& c) {
    return ProductFor(c, "ZedezuChargeDamage");
}
