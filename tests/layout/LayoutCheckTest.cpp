// Every battle screen state as the player meets it, at 1280 x 720 and 1024 x 768: no text past the
// screen's edge or over another, no sprite without a name, no button showing only its plate.
#include <gtest/gtest.h>

#include <functional>

#include "engine/ui/UiRoot.h"
#include "presentation/HudFixture.h"
#include "engine/ui/UiLayoutCheck.h"
#include "planning/TutorialManager.h"

namespace {

struct Size {
    int width, height;
};

class LayoutCheck : public HudBattleTest, public ::testing::WithParamInterface<Size> {
protected:
    void SetUp() override {
        HudBattleTest::SetUp();
        engine::UiRoot::SetScreenSize(GetParam().width, GetParam().height);
    }
    static void expectClean(const std::string& screen) {
        std::vector<std::string> b = engine::UiLayoutCheck::Breaches();
        EXPECT_TRUE(b.empty()) << engine::UiLayoutCheck::Report(screen, b);
    }
};

TEST_P(LayoutCheck, TheBattleScreens) {
    open();
    RunFrames(60);
    expectClean("door selection");
    toFirstPlanning();
    expectClean("planning");
    for (const char* row : {"ChoiceButtonMoveSlider", "ChoiceButtonTacticSlider", "ChoiceButtonInvSlider"}) {
        if (!shown(row)) continue;
        tap(row);
        settle();
        expectClean(std::string("planning, ") + row + " open");
    }
    tap("QuitButton");
    settle();
    ASSERT_TRUE(hud().isQuitPopupUp);
    expectClean("the quit box");
    tap("QuitNoButton");
    settle();
    tap("OptionsButton");
    settle();
    ASSERT_TRUE(hud().isOptionsMenuUp);
    expectClean("the options");
    tap("ResumeGameButton");
    settle();
    breachAndPlay();
    RunFrames(30);
    expectClean("playback");
    // The mission's end: its popup, then the stars and silver it counts out beside the corner buttons.
    playToPlanning();
    battle().gameWon();
    RunFrames(1);
    ASSERT_EQ(battle().state, State::GameOver);
    expectClean("the mission's end");
    RunFrames(600);
    expectClean("the mission's end, counted out");
}

// A lost mission's end: the popup says so and counts nothing out.
TEST_P(LayoutCheck, ALostMissionsEnd) {
    open();
    toFirstPlanning();
    battle().gameLost();
    RunFrames(1);
    ASSERT_EQ(battle().state, State::GameOver);
    expectClean("a lost mission's end");
    RunFrames(600);
    expectClean("a lost mission's end, later");
}

// The training: its camera lesson's box, then its first turn with the flashing portrait and the path tool of
// the portrait tapped.
TEST_P(LayoutCheck, TheTraining) {
    open("TutorialLand2");
    RunFrames(60);
    ASSERT_TRUE(TutorialManager::i->textShown);
    expectClean("the training's camera lesson");
    TutorialManager::i->EndCameraLesson();
    ASSERT_TRUE(runUntil([] { return battle().state == State::WaitForTutAction; }));
    settle();
    ASSERT_TRUE(TutorialManager::i->textShown);
    expectClean("the training, a portrait flashing");
    tap("SoldierMugButton,3");
    settle();
    expectClean("the training, the portrait's move open");
}

std::string SizeName(const ::testing::TestParamInfo<Size>& info) {
    return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
}

INSTANTIATE_TEST_SUITE_P(Sizes, LayoutCheck, ::testing::Values(Size{1280, 720}, Size{1024, 768}), SizeName);

}  // namespace
