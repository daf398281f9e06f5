/*
 * Plays the purchase of the first squad through the menu and checks the balance, the ownership and
 * the panel reached. The first recruit brings a credit of 1000 silver that counts towards its
 * price, so the tests look at the balance after both the credit and the cost. The last test calls
 * the purchase directly and has no such credit.
 */
#include <gtest/gtest.h>

#include <string>

#include "MenuFixture.h"
#include "campaign/RurozListDataSquad.h"
#include "campaign/RurozSaveDataInventory.h"
#include "menus/touch/RurozHelper.h"
#include "menus/touch/RurozMessageBox.h"
#include "menus/touch/squad/RurozSquadCreationData.h"
#include "shell/LocStrings.h"

namespace {

class FirstRecruitTest : public MenuTest {
protected:
    // Returns the number of copies and not a flag, so a squad bought twice would show as 2.
    static int Owned(int squad) {
        return RurozData::Instance()->CreateInventoryObject()->HasItem("Squad" + std::to_string(squad));
    }
};

// Taps that land while the screen slides on to the recruitment grant the first squad's silver once.
TEST_F(FirstRecruitTest, TenTapsInASecondCreditTheFirstRecruitOnce) {
    RurozUISlider* root = OpenMenu();
    ASSERT_EQ(root->GetCurrPanel(), "SquadPanel");
    const int silver = RurozData::Instance()->Silver();
    // Ten taps with 6 frames after each spread over 60 frames, so later taps fall into the slide
    // that the first one starts.
    for (int tap = 0; tap < 10; ++tap) {
        UiDriver::TapWidget("RecruitSquadButton");
        RunFrames(6);
        // Stops at an open box, so that further taps cannot disturb it and the check below reports
        // it.
        if (RurozMessageBox::IsOpen()) break;
    }
    Settle();
    EXPECT_FALSE(RurozMessageBox::IsOpen()) << "no question is asked for an owned squad";
    // A second credit would make the gain 2000.
    EXPECT_EQ(RurozData::Instance()->Silver(), silver + 1000);
    EXPECT_EQ(Owned(1), 1);
    EXPECT_EQ(root->GetCurrPanel(), "PortraitPanel1");
}

// Any squad may be the first recruit; one the balance and the first squad's 1000 cannot pay is refused
// with the insufficient-silver box, and no purchase takes the balance below 0.
TEST_F(FirstRecruitTest, TheFirstRecruitIsAnySquadTheBalanceCanPay) {
    // Squad 2 marks the limit: 500 + 1000 = 1500 pays for it and 499 + 1000 = 1499 does not, so
    // its price is 1500.
    const struct {
        int squad;
        int balance;
        bool bought;
    } cases[] = {{1, 500, true}, {2, 500, true}, {2, 499, false}, {3, 500, false}, {8, 500, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE("Squad" + std::to_string(c.squad) + " from " + std::to_string(c.balance));
        // The fixture is taken down and set up by hand, so each case is a first recruit again. The
        // set-up of the last case is taken down by the test framework.
        TearDown();
        SetUp();
        RurozUISlider* root = OpenMenu();
        RurozData::Instance()->Silver(c.balance);
        ASSERT_TRUE(Tap("SquadSelectGuy" + std::to_string(c.squad)));
        ASSERT_TRUE(Shown("RecruitSquadButton")) << "every figure keeps its recruit button";
        ASSERT_TRUE(Tap("RecruitSquadButton"));
        auto* entry = dynamic_cast<RurozListDataSquad*>(
            RurozData::Instance()->Get("Squads", "Squad" + std::to_string(c.squad), false));
        ASSERT_NE(entry, nullptr);
        if (c.bought) {
            EXPECT_FALSE(RurozMessageBox::IsOpen());
            EXPECT_EQ(RurozData::Instance()->Silver(), c.balance + 1000 - entry->silverCost);
            EXPECT_EQ(Owned(c.squad), 1);
            EXPECT_EQ(RurozSquadCreationData::squadIndex, c.squad);
        } else {
            ASSERT_TRUE(RurozMessageBox::IsOpen());
            auto* header =
                RurozHelper::GetComponent<engine::Label>(RurozMessageBox::instance()->gameObject(), "Header");
            ASSERT_NE(header, nullptr);
            EXPECT_EQ(header->text, LocStrings::strings["insufficientSilver"]);
            RurozMessageBox::instance()->ClickOK();
            // The credit must not stay behind after a refusal: squad 2 from 499 ends at 499, not
            // at 1499.
            EXPECT_EQ(RurozData::Instance()->Silver(), c.balance) << "no credit";
            EXPECT_EQ(Owned(c.squad), 0);
            EXPECT_EQ(root->GetCurrPanel(), "SquadPanel");
        }
        EXPECT_GE(RurozData::Instance()->Silver(), 0);
    }
}

// Whatever screen asks, a purchase the balance cannot pay is refused and leaves everything as it was.
TEST_F(FirstRecruitTest, APurchaseNeverTakesTheBalanceBelowZero) {
    OpenMenu();
    RurozListDataItem* squad = RurozData::Instance()->Get("Squads", "Squad8", false);
    ASSERT_NE(squad, nullptr);
    // One silver short of the price, then exactly the price: the two balances on either side of
    // the limit.
    RurozData::Instance()->Silver(squad->silverCost - 1);
    EXPECT_FALSE(squad->OnPurchase(0, false));
    EXPECT_EQ(RurozData::Instance()->Silver(), squad->silverCost - 1);
    EXPECT_EQ(Owned(8), 0);
    RurozData::Instance()->Silver(squad->silverCost);
    EXPECT_TRUE(squad->OnPurchase(0, false)) << "a balance equal to the price pays";
    EXPECT_EQ(RurozData::Instance()->Silver(), 0);
}

}  // namespace
