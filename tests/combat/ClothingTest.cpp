/*
 * Checks the defaults of equipment pieces and how the component registry turns a type name and a
 * JSON document into a filled component. RegisterRecords has to run before the registry is asked
 * for a name, so the tests that use the registry call it first. Created components are held by the
 * returned owner, and the tests look at them through a dynamic_cast to the class they expect.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "combat/CombatRegistration.h"
#include "combat/PlayerCharacter.h"
#include "combat/equipment/Grenade.h"
#include "combat/equipment/Helmet.h"
#include "combat/equipment/Vest.h"
#include "engine/core/ComponentRegistry.h"

TEST(Clothing, NewPiecesHaveTheirDefaults) {
    Grenade grenade;
    EXPECT_EQ(grenade.outerEffectRadius, 6);
    EXPECT_EQ(grenade.innerEffectRadius, 3);
    // The two radii are separate fields that merely start in this ratio; setting one does not
    // recompute the other.
    EXPECT_EQ(grenade.outerEffectRadius, 2 * grenade.innerEffectRadius);
    EXPECT_EQ(grenade.outerBaseDamage, 25);
    EXPECT_EQ(grenade.behavior, Grenade::GrenadeBehavior::Frag);
    EXPECT_FLOAT_EQ(grenade.medpackStrength, 0.25f);

    Helmet helmet;
    EXPECT_TRUE(helmet.faceMaterialOverride.empty());
    EXPECT_EQ(helmet.health, 0);
    EXPECT_FALSE(helmet.nonSkinnedMeshObject);
}

TEST(Clothing, TemplatesSetTheAuthoredFields) {
    // Each test registers for itself so that it can run alone, which means registration may happen
    // several times in one process.
    RegisterRecords();
    auto helmet = engine::ComponentRegistry::Create(
        "Helmet", nlohmann::json{{"equipmentId", "helmetNightVision"},
                                 {"health", 12},
                                 {"disableScalpHair", true},
                                 {"faceMaterialOverride", "FaceMaterials/Paint"},
                                 {"equipmentType", 2}});
    // The cast proves that the name produced this class and not just some component. The pointer
    // is borrowed, so it is valid only as long as helmet lives.
    auto* h = dynamic_cast<Helmet*>(helmet.get());
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->equipmentId, "helmetNightVision");
    EXPECT_EQ(h->health, 12);
    EXPECT_TRUE(h->disableScalpHair);
    // disableNeck is absent from the document and keeps its default, although its neighbour
    // disableScalpHair was set.
    EXPECT_FALSE(h->disableNeck);
    EXPECT_EQ(h->faceMaterialOverride, "FaceMaterials/Paint");
    EXPECT_EQ(h->equipmentType, EquipmentPiece::EquipmentType::Helmet);

    auto grenade = engine::ComponentRegistry::Create(
        "Grenade", nlohmann::json{{"behavior", 1}, {"innerEffectRadius", 2}});
    auto* g = dynamic_cast<Grenade*>(grenade.get());
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->behavior, Grenade::GrenadeBehavior::Flashbang);
    EXPECT_EQ(g->innerEffectRadius, 2);
    // Giving an inner radius of 2 leaves the outer one at its default of 6 and does not scale it
    // to 4.
    EXPECT_EQ(g->outerEffectRadius, 6);

    // These names are checked for presence only, and the failing one is printed. The vest that
    // follows is actually built, to show that its health is read too.
    for (const char* type : {"EquipmentPiece", "Gear", "TorsoWear", "Vest", "HelmetAttachment", "TeamManager",
                             "SettingsStoreCloud"})
        EXPECT_TRUE(engine::ComponentRegistry::Has(type)) << type;
    auto vest = engine::ComponentRegistry::Create("Vest", nlohmann::json{{"health", 30}});
    EXPECT_EQ(dynamic_cast<Vest*>(vest.get())->health, 30);
}

TEST(Clothing, AnEnergyDrinkCarriesTheEffectsItGrants) {
    RegisterRecords();
    // The effects are a nested object in the document. Bonuses missing from it stay at zero, and
    // writing the piece out again must produce the same nesting.
    auto drink = engine::ComponentRegistry::Create(
        "EquipmentPiece",
        nlohmann::json{
            {"consumableType", 1},
            {"energyDrinkEffects", {{"speedBonus", 10}, {"accuracyBonus", 5}, {"durationInTurns", 2}}}});
    auto* piece = dynamic_cast<EquipmentPiece*>(drink.get());
    ASSERT_NE(piece, nullptr);
    EXPECT_EQ(piece->energyDrinkEffects.speedBonus, 10);
    EXPECT_EQ(piece->energyDrinkEffects.accuracyBonus, 5);
    EXPECT_EQ(piece->energyDrinkEffects.durationInTurns, 2);
    EXPECT_EQ(piece->energyDrinkEffects.reactionBonus, 0);
    EXPECT_EQ(engine::WriteFields(*piece)["energyDrinkEffects"]["speedBonus"], 10);
}

TEST(Clothing, TheCombatantsAndTheirComponentsAreRegistered) {
    RegisterRecords();
    for (const char* type : {"PlayerCharacter", "EnemyCharacter", "BodyPart", "CharacterAnimation",
                             "CharacterAnimator", "Blammo"})
        EXPECT_TRUE(engine::ComponentRegistry::Has(type)) << type;
    auto soldier = engine::ComponentRegistry::Create("PlayerCharacter", nlohmann::json{{"angleOfView", 120}});
    // Casting to the base class is enough here, since the field read from the document belongs to
    // Character and not to PlayerCharacter.
    auto* c = dynamic_cast<Character*>(soldier.get());
    ASSERT_NE(c, nullptr);
    EXPECT_FLOAT_EQ(c->sight.angleOfView, 120);
}
