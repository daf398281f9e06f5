// The HUD through the mission's end: what leaves the screen with the end's popup, and the burst behind each
// star. (The replay buttons' return at the end of the real sequence is in the kill camera's test.)
#include <gtest/gtest.h>

#include "campaign/AfterActionReport.h"
#include "engine/core/Transform.h"
#include "engine/ui/Widget.h"
#include "presentation/HudFixture.h"
#include "presentation/cameras/ActionCamera.h"
#include "presentation/cameras/GameCamera.h"
#include "presentation/hud/EndBurst.h"

namespace {

// Both tests drive the real HUD from the fixture: the first compares which widgets are up before
// and after a win, the second follows one star's burst from its start to its final size and alpha.
class EndSequenceTest : public HudBattleTest {
protected:
    static ActionCamera& end() { return *GameManager::m->gameCamera->actionCam; }
    // Gives null both when the HUD has no descendant of that name and when the object lacks an
    // EndBurst, so callers check it before using it.
    static EndBurst* burst(int i) {
        engine::Object* o =
            Hud_TacOverlay::tacOverlay->gameObject()->FindDescendant(ActionCamera::BurstName(i));
        return o ? o->GetComponent<EndBurst>() : nullptr;
    }
};

TEST_F(EndSequenceTest, AtTheEndThePhaseCaptionUndoAndBreachLeaveTheScreen) {
    open();
    toFirstPlanning();
    breachAndPlay();
    playToPlanning();
    hud().undoButtonShown = true;
    RunFrames(1);
    // This baseline, taken while still planning, makes the later absence mean that the win removed
    // the widgets, not that they were never up.
    for (const char* w : {"CommandPanel", "UndoButton", "ZedezuButton", "ReplayButton"})
        EXPECT_TRUE(shown(w)) << w << " is missing from planning";

    battle().gameWon();
    RunFrames(1);
    ASSERT_EQ(battle().state, State::GameOver);
    EXPECT_TRUE(shown("PrePostActionPopup"));
    for (const char* w : {"CommandPanel", "UndoButton", "ZedezuButton"})
        EXPECT_FALSE(shown(w)) << w << " stays behind the end's popup";
    EXPECT_TRUE(shown("ReplayButton")) << "the last turn can be replayed from the end";
}

TEST_F(EndSequenceTest, EachPoppedStarsBurstSwellsAndFadesIntoAHalo) {
    open();
    for (int i = 0; i < ActionCamera::kStarCount; ++i)
        ASSERT_TRUE(burst(i)) << "burst " << i << " has no receiver";
    // One star earned means burst 0 must play and burst 1 must not. The count is set before the
    // end sequence starts.
    AfterActionReport::eStarsRecieved = 1;
    end().StartEndMission();
    EndBurst& first = *burst(0);
    // A negative elapsed means the burst has not begun, so reaching 0 marks its start.
    ASSERT_TRUE(runUntil([&] { return first.elapsed >= 0; }, 3000)) << "the star's Init reached no burst";
    EXPECT_TRUE(first.playing());
    // Size and alpha are sampled just after the start, so swelling and fading are judged against
    // these values rather than fixed numbers.
    const float early = first.transform().localScale().x;
    const float earlyAlpha = first.GetComponent<engine::Widget>()->alpha();
    ASSERT_TRUE(runUntil([&] { return !first.playing(); }, 600));
    EXPECT_GT(first.transform().localScale().x, early) << "it swells";
    EXPECT_FLOAT_EQ(first.transform().localScale().x, first.endScale);
    EXPECT_LT(first.GetComponent<engine::Widget>()->alpha(), earlyAlpha) << "it fades";
    EXPECT_FLOAT_EQ(first.GetComponent<engine::Widget>()->alpha(), first.endAlpha);
    EXPECT_LT(burst(1)->elapsed, 0) << "an unearned star's burst stays still";
}

}  // namespace
