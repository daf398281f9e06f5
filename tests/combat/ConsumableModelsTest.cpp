/*
 * Loads consumables by id and checks that each one becomes the right class with the right values,
 * then that a soldier's two inventory slots receive what their ids name. The loader yields a piece
 * attached to an engine object, and the slot functions store such a piece in the soldier's gear.
 * Both tests run on the records fixture with the component names registered beforehand.
 */
#include <gtest/gtest.h>

#include "combat/CombatRegistration.h"
#include "combat/PlayerCharacter.h"
#include "combat/RecordsTestFixture.h"
#include "combat/equipment/ConsumableLoader.h"
#include "combat/equipment/Grenade.h"
#include "engine/core/Object.h"

namespace {

using Kind = EquipmentPiece::ConsumableType;
using Behavior = Grenade::GrenadeBehavior;

class ConsumableModelsTest : public RecordsTest {
protected:
    void SetUp() override {
        RecordsTest::SetUp();
        RegisterRecords();
    }
};

}  // namespace

// What a soldier's item slot holds in battle is the item its id names, as the throw and item tools and
// controllers read it: grenades are grenades, medpacks heal.
TEST_F(ConsumableModelsTest, EachCarriedItemIsBuiltAsWhatItsIdNames) {
    // An empty grenade entry means the piece must not be a Grenade at all. The nightvane column is
    // compared for grenades only, so its value in the other rows has no effect. Medpack strength
    // is checked in every row: 0.25 is what pieces carry by default, and only the large medpack
    // differs.
    const struct {
        const char* id;
        Kind kind;
        std::optional<Behavior> grenade;
        bool nightvane;
        float medpackStrength;
    } cases[] = {
        {"conGenericFragGrenade", Kind::Grenade, Behavior::Frag, false, 0.25f},
        {"conGenericFragGrenadeQZ", Kind::Grenade, Behavior::Frag, true, 0.25f},
        {"conGenericFlashGrenade", Kind::Grenade, Behavior::Flashbang, false, 0.25f},
        {"conGenericMedpack", Kind::Medpack, std::nullopt, false, 0.25f},
        {"conLargeMedpack", Kind::LargeMedpack, std::nullopt, false, 0.5f},
        {"conEnergyDrink", Kind::EnergyDrink, std::nullopt, false, 0.25f},
        {"conSniperSupport", Kind::Sniper, std::nullopt, false, 0.25f},
        {"conDefibrillator", Kind::Defibrillator, std::nullopt, false, 0.25f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        EquipmentPiece* piece = ConsumableLoader::Load(c.id);
        ASSERT_TRUE(piece);
        EXPECT_EQ(piece->equipmentId, c.id);
        EXPECT_EQ(piece->equipmentType, EquipmentPiece::EquipmentType::Consumable);
        EXPECT_EQ(piece->consumableType, c.kind);
        EXPECT_FLOAT_EQ(piece->medpackStrength, c.medpackStrength);
        auto* grenade = dynamic_cast<Grenade*>(piece);
        // This works in both directions: a medpack built as a Grenade fails just like a grenade
        // built as a plain piece. It also guarantees that the behavior dereferenced below is
        // present.
        ASSERT_EQ(grenade != nullptr, c.grenade.has_value());
        if (grenade) {
            EXPECT_EQ(grenade->behavior, *c.grenade);
            EXPECT_EQ(grenade->isNightvane, c.nightvane);
            EXPECT_EQ(grenade->outerEffectRadius, 6);
        }
        // Parked far outside any level.
        EXPECT_GT(piece->gameObject()->transform().position().x, 29000.f);
    }
    EXPECT_GT(ConsumableLoader::Load("conEnergyDrink")->energyDrinkEffects.speedBonus, 0);
}

TEST_F(ConsumableModelsTest, ASoldiersSlotsTakeTheItemsOfHisRecordAndAnEmptySlotStaysEmpty) {
    auto* pc = engine::Object::Create("Soldier")->AddComponent<PlayerCharacter>();
    pc->AssignInvSlot0("conGenericFragGrenade");
    pc->AssignInvSlot1("conGenericMedpack");
    // A dynamic_cast of null gives null, so this one check covers an empty slot and a wrong class.
    // The second slot is dereferenced next and therefore needs its own assertion first.
    EXPECT_TRUE(dynamic_cast<Grenade*>(pc->gear.itemOne.get()));
    ASSERT_TRUE(pc->gear.itemTwo);
    EXPECT_EQ(pc->gear.itemTwo->consumableType, Kind::Medpack);

    auto* bare = engine::Object::Create("Bare")->AddComponent<PlayerCharacter>();
    // An id that names no item is not an error: the slot simply stays null.
    bare->AssignInvSlot0("none");
    bare->AssignInvSlot1("");
    EXPECT_FALSE(bare->gear.itemOne);
    EXPECT_FALSE(bare->gear.itemTwo);
}
