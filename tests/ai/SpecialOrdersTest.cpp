/*
 * Checks the grenade orders from the throwing range to the controller they build. An order is
 * filled with its target cells and then confirmed; confirm gives the soldier a controller only
 * when every target it needs is set. The range comes from the soldier's speciality and special
 * rating and is worked out when an order is built, also when it is built from another one.
 */
#include <gtest/gtest.h>

#include <memory>

#include "ActionFixture.h"
#include "ai/controllers/ThrowGrenadeAI.h"
#include "ai/controllers/ThrowTwoGrenadesAI.h"
#include "ai/orders/CatchTactic.h"
#include "ai/orders/ThrowRange.h"
#include "ai/orders/UseGrenade.h"
#include "combat/equipment/Grenade.h"

namespace {

class SpecialOrdersTest : public ActionTest {
protected:
    void SetUp() override {
        ActionTest::SetUp();
        setGrid({"........", ".1...0..", "........"});
    }
};

// Between 50 and 100 the range grows by 5, or 0.1 a point. The same slope would give 9.5 at 40,
// but the range does not drop below 10 there. The medic gains nothing for a plain grenade and the
// full 15.5 for throw and go.
TEST_F(SpecialOrdersTest, ThrowRangesFollowTheSpecialRatingForTheBreachSpecialistAndForThrowAndGo) {
    struct Case {
        CharacterInfo::EnumeratedSpec spec;
        int special;
        float grenade;
        float throwAndGo;
    };
    const Case cases[] = {
        {CharacterInfo::EnumeratedSpec::Zedezuer, 40, 10.f, 10.f},
        {CharacterInfo::EnumeratedSpec::Zedezuer, 50, 10.5f, 10.5f},
        {CharacterInfo::EnumeratedSpec::Zedezuer, 100, 15.5f, 15.5f},
        {CharacterInfo::EnumeratedSpec::Medic, 100, 10.f, 15.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.special);
        // Rebuilds the battlefield for each case, so that a new fighter can be fetched for the
        // same grid character.
        SetUp();
        PlayerCharacter& s = fighter('1', c.spec);
        s.record.myInfo->special.rating = c.special;
        EXPECT_FLOAT_EQ(ThrowRange::forGrenade(s), c.grenade);
        EXPECT_FLOAT_EQ(ThrowRange::forThrowAndGo(s), c.throwAndGo);
        TearDown();
    }
}

TEST_F(SpecialOrdersTest, SwappingFragForFlashKeepsTheTargetAndTheControllerThrowsIt) {
    PlayerCharacter& s = fighter('1', CharacterInfo::EnumeratedSpec::Zedezuer);
    auto* g = make<Grenade>("Grenade");
    s.gear.itemOne = g;
    UseGrenade frag(s, false);
    EXPECT_EQ(s.orders.tacticVariation, Character::TacticVariation::UseGrenade);
    frag.cellToThrowTo = &cell('0');
    frag.angleToThrow = 90;
    // The rating is raised between the two orders on purpose: a range copied from the first order
    // would then differ from the 15.5 expected below.
    s.record.myInfo->special.rating = 100;
    UseGrenade flash(frag, true);
    EXPECT_EQ(flash.cellToThrowTo, &cell('0'));
    EXPECT_TRUE(flash.isFlash);
    EXPECT_FLOAT_EQ(flash.throwDistance, 15.5f) << "the range is computed again";
    flash.confirm(false);
    auto* ai = dynamic_cast<ThrowGrenadeAI*>(s.orders.myAI.get());
    ASSERT_NE(ai, nullptr);
    EXPECT_EQ(ai->targetCell, &cell('0'));
    EXPECT_TRUE(ai->isFlash);
    ASSERT_TRUE(ai->endPlace);
    // The thrower does not walk, so the controller ends on the cell he stands on.
    EXPECT_EQ(ai->endPlace->cell, &cell('1'));
}

// Confirming without enough targets leaves the order usable: the same object is completed and
// confirmed again. The two targets may be the same cell.
TEST_F(SpecialOrdersTest, AThrowWithoutATargetBuildsNoController) {
    PlayerCharacter& s = fighter('1');
    UseGrenade order(s, false);
    order.confirm(false);
    EXPECT_FALSE(s.orders.myAI);
    CatchTactic two(s, false);
    two.cellToThrowTo = &cell('0');
    two.confirm(false);
    EXPECT_FALSE(s.orders.myAI) << "two targets are needed";
    two.cellToThrowTo2 = &cell('0');
    two.confirm(false);
    EXPECT_NE(dynamic_cast<ThrowTwoGrenadesAI*>(s.orders.myAI.get()), nullptr);
}

}  // namespace
