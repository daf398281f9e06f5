#include <gtest/gtest.h>

#include "PlanningHudFixture.h"
#include "presentation/hud/HudWidgetKit.h"

TEST_F(PlanningHudTest, ClosingFoldsOpenRowsBeforeThePanelLeaves) {
    open();
    showPanel();
    EXPECT_TRUE(panel->choicesSlidOut);
    EXPECT_TRUE(shown("ChoiceButtonSitRep"));
    panel->slideOutMoveOptions();
    panel->slideOutTacticOptions();
    settle();
    ASSERT_TRUE(shown("ChoiceButtonMove3"));
    panel->slideInChoices();
    EXPECT_TRUE(panel->slidingAllIn);
    EXPECT_TRUE(panel->choicesSlidOut) << "the panel waits for the rows";
    settle();
    EXPECT_FALSE(panel->slidingAllIn);
    EXPECT_FALSE(panel->choicesSlidOut);
    EXPECT_FALSE(HudWidgetKit::shown(ChoicePanel::holderOf(panel->moveButton1)));
    EXPECT_TRUE(HudWidgetKit::shown(panel->moveSlideOutTabs.get()));
    EXPECT_FLOAT_EQ(panel->sidebar->transform().localPosition().x, ChoicePanel::kAwayX);
}

TEST_F(PlanningHudTest, OpeningAnOpenRowAndQuickHiding) {
    open();
    showPanel();
    panel->slideOutInvOptions();
    settle();
    const float x = ChoicePanel::holderOf(panel->invButton2)->transform().localPosition().x;
    panel->slideOutInvOptions();
    settle();
    EXPECT_FLOAT_EQ(ChoicePanel::holderOf(panel->invButton2)->transform().localPosition().x, x);
    panel->quickHideOpenRows();
    EXPECT_FALSE(panel->invOptionsOut);
    EXPECT_FALSE(HudWidgetKit::shown(ChoicePanel::holderOf(panel->invButton1)));
    // Closing with nothing open and the panel away changes nothing.
    panel->slideInChoices();
    settle();
    panel->slideInChoices();
    EXPECT_FALSE(panel->choicesSlidOut);
}

// Another soldier's portrait pressed while a row still folds (an order chosen a moment before) closes the
// row at once; opening it again then stays open: no step of the cut fold runs later to fold it shut.
TEST_F(PlanningHudTest, ARowClosedAtOnceMidFoldOpensAgainAndStaysOpen) {
    open();
    showPanel();
    panel->slideOutMoveOptions();
    settle();
    panel->slideInChoices();
    RunFrames(10);  // the fold runs three tenths of a second
    ASSERT_TRUE(HudWidgetKit::shown(ChoicePanel::holderOf(panel->moveButton1))) << "the fold is over already";
    panel->quickHideOpenRows();
    settle();
    ASSERT_TRUE(panel->choicesSlidOut) << "the panel stays for the soldier now chosen";
    panel->slideOutMoveOptions();
    settle();
    EXPECT_TRUE(panel->moveOptionsOut);
    for (const auto* button : {&panel->moveButton1, &panel->moveButton2, &panel->moveButton3})
        EXPECT_TRUE(HudWidgetKit::shown(button->get())) << (*button)->name();
    EXPECT_TRUE(panel->choicesSlidOut);
}

TEST_F(PlanningHudTest, SlidersWithNothingToOfferStayHiddenOnArrival) {
    open();
    soldier(0).gear.itemOne.reset();
    soldier(0).gear.itemTwo.reset();
    menu->resetCurrChoices();
    focus(0);
    showPanel();
    EXPECT_TRUE(shown("ChoiceButtonMoveSlider"));
    EXPECT_FALSE(shown("ChoiceButtonInvSlider"));
}
