/*
 * Confirms orders that use an item or the regeneration tactic and checks the controllers they
 * leave on the soldier. Confirming an order places the controller in the soldier's orders,
 * beginning the turn applies the effect at once, and the ticks that follow show how long he is
 * kept from shooting. The effect is therefore read before any tick is run, and the busy time
 * afterwards.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ActionFixture.h"
#include "ai/controllers/ChugEnergyDrinkAI.h"
#include "ai/controllers/RegenerationAI.h"
#include "ai/controllers/UseMedpackAI.h"
#include "ai/orders/Regeneration.h"
#include "ai/orders/UseItem.h"
#include "combat/EnergyDrinkStatus.h"
#include "mission/RecEventMedpackUsed.h"

namespace {

// A snapshot of the five ratings a drink can change. The defaulted comparison lets one check cover
// all five, so a bonus applied twice or to the wrong rating shows up.
struct Ratings {
    int speed, accuracy, special, reaction, evasion;
    bool operator==(const Ratings&) const = default;
};

Ratings ratingsOf(const Character& c) {
    const CharacterInfo& i = *c.record.myInfo;
    return {i.speed.rating, i.accuracy.rating, i.special.rating, i.reaction.rating, i.evasion.rating};
}

class ItemControllersTest : public ActionTest {
protected:
    void SetUp() override {
        ActionTest::SetUp();
        setGrid({"......", ".1.2..", "......"});
    }

    EquipmentPiece& give(Character& c, EquipmentPiece::ConsumableType type) {
        auto* item = make<EquipmentPiece>("Item");
        item->equipmentType = EquipmentPiece::EquipmentType::Consumable;
        item->consumableType = type;
        c.gear.itemOne = item;
        return *item;
    }

    // The tick at which the soldier's controller first lets him shoot, 0 when never this turn.
    int fireBackOnTick(Character& c) {
        // This moves the simulation forward, so effects due at the turn's start must be checked
        // before the call, and a caller who wants the whole turn runs just the ticks left over.
        if (runUntil([&] { return c.orders.myAI && c.orders.myAI->ableToShoot; })) return ticks();
        return 0;
    }
};

// Each bonus is applied once, for exactly the drink's turns, and taken back once: the ratings come back to
// where they were.
TEST_F(ItemControllersTest, AnEnergyDrinkRaisesAllFiveRatingsOnceForItsTurnsOnly) {
    for (int turns : {1, 2}) {
        SCOPED_TRACE(turns);
        SetUp();
        PlayerCharacter& s = fighter('1');
        EquipmentPiece& drink = give(s, EquipmentPiece::ConsumableType::EnergyDrink);
        // The values go to speed, accuracy, reaction, special and evasion, then the number of
        // turns. Reaction comes before special here but after it in Ratings, so 7 belongs to
        // reaction and 3 to special.
        drink.energyDrinkEffects = {10, 5, 7, 3, 4, turns};
        const Ratings before = ratingsOf(s);
        const Ratings boosted{before.speed + 10, before.accuracy + 5, before.special + 3, before.reaction + 7,
                              before.evasion + 4};
        UseItem order(s);
        order.confirm(false);
        ASSERT_NE(dynamic_cast<ChugEnergyDrinkAI*>(s.orders.myAI.get()), nullptr);

        beginTurn();
        EXPECT_EQ(ratingsOf(s), boosted);
        EXPECT_EQ(s.SelectedItem(), nullptr) << "the drink is used up";
        // 3.5 s at 30 ticks a second is 105 ticks. One tick of slack covers the rounding of the
        // summed steps.
        EXPECT_NEAR(fireBackOnTick(s), 105, 1) << "busy drinking for 3.5 s (of summed float ticks)";
        EXPECT_FALSE(s.orders.myAI->takingAction);
        runTicks(150 - ticks());
        EXPECT_EQ(ratingsOf(s), boosted);
        endTurn();
        // Skipped for a drink of one turn and run once for a drink of two.
        for (int turn = 2; turn <= turns; ++turn) {
            EXPECT_EQ(ratingsOf(s), boosted) << "still on after turn " << turn - 1;
            // Later turns run without the drinking controller, so both the lasting bonus and its
            // removal must come from the status effect kept on the soldier.
            s.orders.myAI.reset();
            beginTurn();
            endTurn();
        }
        EXPECT_EQ(ratingsOf(s), before) << "off after the drink's last turn";
        EXPECT_TRUE(s.status.statusEffects.empty());
        TearDown();
    }
}

TEST_F(ItemControllersTest, AMedpackHealsAtOnceAndItsTreatmentTimeFollowsFirstAid) {
    struct Case {
        CharacterInfo::EnumeratedSpec spec;
        int special;
        int patch;
        int expectedHeal;
        int expectedFireTick;
    };
    // A Medic's first aid is his special rating (100: 2.5 s); anyone else's is 25 (5 s, the whole turn; 0
    // stands for that). The pack heals its
    // strength as a share of maximum health; the medpack patch adds a quarter, rounded to even.
    const Case cases[] = {
        {CharacterInfo::EnumeratedSpec::Medic, 100, -1, 50, 75},
        {CharacterInfo::EnumeratedSpec::Medic, 100, 14, 62, 75},
        {CharacterInfo::EnumeratedSpec::Zedezuer, 100, -1, 50, 0},
    };
    for (const Case& c : cases) {
        // The sums 125, 137 and 50 differ, so the trace tells the three cases apart.
        SCOPED_TRACE(c.expectedHeal + c.expectedFireTick);
        SetUp();
        PlayerCharacter& medic = fighter('1', c.spec, 5);
        // The rating is 100 in all cases. The third shows that it does not shorten the treatment
        // for a soldier who is not a Medic.
        medic.record.myInfo->special.rating = c.special;
        medic.record.myInfo->patchID = c.patch;
        PlayerCharacter& patient = fighter('2');
        // With 20 of 200 health there is room for 180 more, so the cap cannot hide a wrong amount.
        // A strength of 0.25 heals 50, and a quarter more gives 62.5, rounded to 62.
        patient.life.maxHealth = 200;
        patient.life.health = 20;
        give(medic, EquipmentPiece::ConsumableType::Medpack).medpackStrength = 0.25f;
        UseItem order(medic);
        order.targetCharacters = {&patient};
        order.confirm(false);
        ASSERT_NE(dynamic_cast<UseMedpackAI*>(medic.orders.myAI.get()), nullptr);

        beginTurn();
        EXPECT_EQ(patient.life.health, 20 + c.expectedHeal);
        ASSERT_EQ(events<RecEventMedpackUsed>().size(), 1u);
        EXPECT_EQ(events<RecEventMedpackUsed>().front()->healAmount, c.expectedHeal);
        const int fireTick = fireBackOnTick(medic);
        // Five seconds is the full 150 ticks, and summed floats may reach it on the last ticks or
        // not at all, so each of these outcomes is accepted.
        if (c.expectedFireTick == 0)
            EXPECT_TRUE(fireTick == 0 || fireTick >= 149) << fireTick;
        else
            EXPECT_NEAR(fireTick, c.expectedFireTick, 1);
        EXPECT_TRUE(medic.orders.myAI->takingAction) << "busy until the turn's end";
        TearDown();
    }
}

TEST_F(ItemControllersTest, AMedpackBringsADownSoldierBackAndCapsAtMaximum) {
    PlayerCharacter& medic = fighter('1');
    PlayerCharacter& down = fighter('2');
    down.setDbno();
    PlayerCharacter& whole = soldier(at(4, 1));
    whole.life.health = whole.life.maxHealth = 100;
    give(medic, EquipmentPiece::ConsumableType::LargeMedpack).medpackStrength = 0.5f;
    UseItem order(medic);
    // One pack treats both targets, one from down and one already at full health.
    order.targetCharacters = {&down, &whole};
    order.confirm(false);
    beginTurn();
    EXPECT_TRUE(down.isAlive());
    // Half of his maximum of 100, counted from nothing.
    EXPECT_EQ(down.life.health, 50);
    EXPECT_EQ(whole.life.health, 100);
    EXPECT_EQ(events<RecEventMedpackUsed>().size(), 2u)
        << "the heal of a soldier at full health is recorded too";
}

TEST_F(ItemControllersTest, RegenerationHealsToFullAtOnceWithoutAnyPlanning) {
    PlayerCharacter& s = fighter('1', CharacterInfo::EnumeratedSpec::Medic, 30);
    s.life.maxHealth = 120;
    s.life.health = 35;
    s.isFinalTacticAvailable = true;
    s.record.myInfo->special.rating = 100;
    Regeneration order(s);
    // There is no target or route to choose, so starting the choices also completes them.
    order.startChoices();
    EXPECT_TRUE(order.allChoicesMade);
    order.confirm(false);
    ASSERT_NE(dynamic_cast<RegenerationAI*>(s.orders.myAI.get()), nullptr);
    beginTurn();
    EXPECT_EQ(s.life.health, 120);
    ASSERT_EQ(events<RecEventMedpackUsed>().size(), 1u);
    // The recorded amount is what was missing, 120 - 35 = 85.
    EXPECT_EQ(events<RecEventMedpackUsed>().front()->healAmount, 85);
    EXPECT_FALSE(s.isFinalTacticAvailable);
    EXPECT_EQ(s.specialActionsPerformed, 1);
    // More than 1 also rules out 0, the answer for never: he is busy at first but can shoot again
    // within the turn.
    EXPECT_GT(fireBackOnTick(s), 1);
}

TEST_F(ItemControllersTest, AGrenadeOrADefibrillatorSelectedBuildsNoController) {
    for (auto type :
         {EquipmentPiece::ConsumableType::Grenade, EquipmentPiece::ConsumableType::Defibrillator}) {
        SetUp();
        PlayerCharacter& s = fighter('1');
        give(s, type);
        UseItem order(s);
        order.confirm(false);
        // These two kinds leave the soldier without a controller, yet the order still records that
        // he is using a consumable.
        EXPECT_FALSE(s.orders.myAI);
        EXPECT_EQ(s.orders.tacticVariation, Character::TacticVariation::UseConsumable);
        TearDown();
    }
}

}  // namespace
