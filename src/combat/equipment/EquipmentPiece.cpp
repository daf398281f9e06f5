/*
 * Folds percentage bonuses into a running product: each matching bonus multiplies it by one plus
 * its fraction, so bonuses compound instead of adding up. The static form threads one product
 * through a list of pieces, and the filter makers narrow the match by class or gun kind.
 */
#include "combat/equipment/EquipmentPiece.h"

float EquipmentPiece::MultiplyStatBonuses(float product, std::string_view bonusType,
                                          const BonusFilter& applies) const {
    // Two matching bonuses of 0.1 turn 1 into 1.21, not 1.2.
    for (const EquipmentStatBonus& bonus : statBonuses)
        if (bonus.bonusType == bonusType && (!applies || applies(bonus)))
            product = product * (1.f + bonus.bonusPercentage);
    return product;
}

float EquipmentPiece::StatBonusProduct(const std::vector<const EquipmentPiece*>& pieces,
                                       std::string_view bonusType, const BonusFilter& applies) {
    float product = 1.f;
    for (const EquipmentPiece* piece : pieces)
        if (piece) product = piece->MultiplyStatBonuses(product, bonusType, applies);
    return product;
}

EquipmentPiece::BonusFilter EquipmentPiece::ForSpec(CharacterInfo::EnumeratedSpec spec) {
    return [spec](const EquipmentStatBonus& b) { return b.bonusForSpec == spec; };
}

EquipmentPiece::BonusFilter EquipmentPiece::ForGunType(GunTypes::gunType type) {
    return [type](const EquipmentStatBonus& b) { return b.bonusForGunType == type; };
}
