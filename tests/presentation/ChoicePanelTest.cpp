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

TEST_F(PlanningHudTest, SlidersWithNothingToOfferStayHiddenOnArrival) {
    open();
    soldier(0).itemOne.reset();
    soldier(0).itemTwo.reset();
    menu->resetCurrChoices();
    focus(0);
    showPanel();
    EXPECT_TRUE(shown("ChoiceButtonMoveSlider"));
    EXPECT_FALSE(shown("ChoiceButtonInvSlider"));
}
