#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "combat/EnergyDrinkStatus.h"
#include "combat/equipment/EquipmentStatBonus.h"
#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/math/Vector3.h"

class Character;

// The base component of every equipment model (guns, gun parts, consumables, clothing). The equipment
// store also uses bare instances, attached to no object, as its catalogue records.
class EquipmentPiece : public engine::Component {
public:
    enum class EquipmentType : int32_t {
        Uniform = 0,
        BodyArmor = 1,
        Helmet = 2,
        Gun = 3,
        Stock = 4,
        Barrel = 5,
        Trigger = 6,
        Grip = 7,
        SightsOptics = 8,
        UpperRail = 9,
        RailSystem = 10,
        Magazine = 11,
        Muzzle = 12,
        SideRail = 13,
        Consumable = 14,
        KitItem = 15,
        HelmetAttachment = 16,
        GasSystem = 17,
    };

    enum class ConsumableType : int32_t {
        Grenade = 0,
        EnergyDrink = 1,
        Medpack = 2,
        LargeMedpack = 3,
        Sniper = 4,
        Defibrillator = 5,
    };

    // The item id; the same id names the model resource and the catalogue entry.
    std::string equipmentId;
    // The piece's weight figure.
    float speedImpact = 0.f;
    int32_t goldPrice = 0;
    int32_t silverPrice = 0;
    // The standard part that comes with a gun.
    bool isStock = false;
    // The combatant carrying the piece.
    engine::Ref<Character> holder;
    EquipmentType equipmentType = EquipmentType::Uniform;
    ConsumableType consumableType = ConsumableType::Grenade;
    // The rating bonuses of the piece's catalogue entry, copied in when a gun, a gun part or a piece of
    // clothing is loaded. Not authored on the model, so not among the fields below.
    std::vector<EquipmentStatBonus> statBonuses;
    // For an energy drink: the rating bonuses and the turns it grants its user.
    EnergyDrinkStatus::EnergyDrinkEffects energyDrinkEffects;
    // For a medpack: the strength passed to the healing formula.
    float medpackStrength = 0.25f;
    // Placement of a preview camera for the piece, authored with the model.
    engine::Vector3 renderCameraOffset{0.f, 0.f, 0.f};
    engine::Vector3 renderCameraRotation{0.f, 0.f, 0.f};

    // Which bonuses of a type count (a class, a gun kind); none accepts every one.
    using BonusFilter = std::function<bool(const EquipmentStatBonus&)>;

    // `product` times (1 + fraction) for each of this piece's bonuses of `bonusType` that `applies`
    // accepts, in list order. The equipment bonus rules fold it over a character's pieces in order.
    float MultiplyStatBonuses(float product, std::string_view bonusType,
                              const BonusFilter& applies = {}) const;
    // The product over every piece in order, starting at 1; empty entries are skipped.
    static float StatBonusProduct(const std::vector<const EquipmentPiece*>& pieces,
                                  std::string_view bonusType, const BonusFilter& applies = {});
    // Filters for the bonuses that name a class ("SkillBoost") or a gun kind ("GunTypeAccuracy",
    // "GunTypeDamage").
    static BonusFilter ForSpec(CharacterInfo::EnumeratedSpec spec);
    static BonusFilter ForGunType(GunTypes::gunType type);

    // One nested object that lists its own fields, read and written through that list.
    struct NestedObject {
        template <class T>
        bool Read(const engine::FieldReader& f, const std::string& key, T& out) const {
            const nlohmann::json* v = f.Raw(key);
            if (!v || !v->is_object()) return f.Warn(key, "is not an object");
            engine::ReadFields(out, f.Nested(*v, key));
            return true;
        }
        template <class T>
        nlohmann::json Write(const T& value) const {
            return engine::WriteFields(value);
        }
    };

    // The authored fields (see engine/core/FieldTable.h).
    template <class S, class V>
    static void VisitFields(S& s, V& visit) {
        visit("equipmentId", s.equipmentId);
        visit("speedImpact", s.speedImpact);
        visit("goldPrice", s.goldPrice);
        visit("silverPrice", s.silverPrice);
        visit("isStock", s.isStock);
        visit("equipmentType", s.equipmentType);
        visit("consumableType", s.consumableType);
        visit("energyDrinkEffects", s.energyDrinkEffects, NestedObject{});
        visit("medpackStrength", s.medpackStrength);
        visit("renderCameraOffset", s.renderCameraOffset);
        visit("renderCameraRotation", s.renderCameraRotation);
    }
};
