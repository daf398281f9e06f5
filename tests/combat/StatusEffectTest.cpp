/*
 * Checks the two ways a status effect can run out: by seconds, counted down in runStatusEffects,
 * or by turns, counted in statusEffectsEndTurn. Both tests read the ratings in the character's
 * record while the effect holds and again after it ends, when they must be back at their old
 * values.
 */
#include <gtest/gtest.h>

#include <memory>

#include "CombatantFixture.h"
#include "combat/EnergyDrinkStatus.h"
#include "combat/IntimidatedStatus.h"
#include "combat/RatingModifier.h"
#include "support/AsciiGrid.h"

namespace {

using StatusEffectTest = CombatantTest;

TEST_F(StatusEffectTest, SecondsBasedModifiersRunOutOnTheRightTick) {
    auto& c = *make<EnemyCharacter>("Enemy");
    // The modifiers write to the ratings in this record, so it has to exist before one is made.
    // Its ratings start at 50.
    c.record.myInfo.emplace("Test", "Enemy");
    c.addStatusEffect(std::make_shared<SpecialModifier>(c, 10, 0.1f));
    EXPECT_EQ(c.record.myInfo->special.rating, 60);
    EXPECT_EQ(c.record.myInfo->accuracy.rating, 50);
    c.runStatusEffects();
    c.runStatusEffects();
    EXPECT_EQ(c.status.statusEffects.size(), 1u);
    EXPECT_EQ(c.record.myInfo->special.rating, 60);
    c.runStatusEffects();  // 0.1 - 3 x 1/30 <= 0
    EXPECT_TRUE(c.status.statusEffects.empty());
    EXPECT_EQ(c.record.myInfo->special.rating, 50);

    // A cut that would take the rating to 0 or below stops at 1 and restores exactly.
    c.record.myInfo->evasion.rating = 5;
    // 5 - 10 would be -5, so it stops at 1. With a duration of 0 the effect still applies, and the
    // first tick undoes it.
    c.addStatusEffect(std::make_shared<EvasionModifier>(c, -10, 0));
    EXPECT_EQ(c.record.myInfo->evasion.rating, 1);
    c.runStatusEffects();
    EXPECT_EQ(c.record.myInfo->evasion.rating, 5);
}

TEST_F(StatusEffectTest, TurnBasedEffectsCountTurnsNotTicks) {
    AsciiGrid grid({"..."});
    auto& s = soldier(grid.at(0, 0));
    s.addStatusEffect(std::make_shared<IntimidatedStatus>(s, 60, 2));  // no lower limit
    EnergyDrinkStatus::EnergyDrinkEffects drink;
    drink.speedBonus = 20;
    drink.accuracyBonus = 5;
    drink.reactionBonus = 50;
    s.addStatusEffect(std::make_shared<EnergyDrinkStatus>(s, drink));
    // The two effects add up: 50 - 60 + 5 = -5. Unlike the modifiers above, intimidation may push
    // a rating below 1.
    EXPECT_EQ(s.record.myInfo->accuracy.rating, -5);
    EXPECT_EQ(s.record.myInfo->evasion.rating, -10);
    EXPECT_EQ(s.record.myInfo->speed.rating, 70);
    EXPECT_EQ(s.record.myInfo->reaction.rating, 100) << "the drink owns all its bonuses, reaction included";
    // 300 ticks are 10 seconds of play, and neither effect is used up by them.
    for (int i = 0; i < 300; ++i) s.runStatusEffects();
    EXPECT_EQ(s.status.statusEffects.size(), 2u);

    // Cleared so that the value read after the turn can only come from a new calculation.
    s.place.maxPathDistance = 0;
    // The drink lasts one turn and ends here; the intimidation was given two and stays.
    s.statusEffectsEndTurn();
    EXPECT_EQ(s.status.statusEffects.size(), 1u);
    EXPECT_EQ(s.record.myInfo->speed.rating, 50);
    EXPECT_EQ(s.record.myInfo->reaction.rating, 50);
    EXPECT_NEAR(s.place.maxPathDistance, 19.06f, 0.01f) << "the move distance is recomputed";
    s.statusEffectsEndTurn();
    EXPECT_TRUE(s.status.statusEffects.empty());
    EXPECT_EQ(s.record.myInfo->accuracy.rating, 50);
    EXPECT_EQ(s.record.myInfo->evasion.rating, 50);
}

}  // namespace
