// Every battle screen state as the player meets it, at 1280 x 720 and 1024 x 768: no text past the
// screen's edge or over another, no sprite without a name, no button showing only its plate.
#include <gtest/gtest.h>

#include <functional>

#include "combat/CharacterInfo.h"
#include "combat/TeamInfo.h"
#include "engine/ui/UiLayoutCheck.h"
#include "engine/ui/UiRoot.h"
#include "planning/TutorialManager.h"
#include "presentation/HudFixture.h"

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

// A squad the menus made: a breacher with a grenade, a medic with a medpack, a direct-action man and an
// intelligence man, so that every row of the order menu has something to offer.
void StoreSquadOfFourClasses() {
    TeamInfo team("Alpha");
    team.squadIndex = 1;
    team.isCreated = true;
    team.saveTeam();
    using Spec = CharacterInfo::EnumeratedSpec;
    const std::pair<Spec, const char*> members[] = {{Spec::Zedezuer, "conGenericFragGrenade"},
                                                    {Spec::Medic, "conGenericMedpack"},
                                                    {Spec::DirectAction, "conGenericFlashGrenade"},
                                                    {Spec::Intelligence, "conEnergyDrink"}};
    for (int32_t i = 0; i < 4; ++i) {
        CharacterInfo record("Soldier" + std::to_string(i + 1), "Test");
        record.squadID = 1;
        record.soldierID = i + 1;
        record.portrait = i;
        record.setSpecialization(members[i].first);
        record.loadout.invSlot0 = members[i].second;
        record.saveCharacter();
    }
}

// Every battle screen as the player meets it: door selection and the door choice; planning with every row of
// the order menu open for each class (the moves, the class orders such as sprint and throw-and-go, the
// throws and the medpack); the information view of the enemies; the quit box and the options; playback; and
// the mission's end. Each control shows its icon or its label.
TEST_P(LayoutCheck, TheBattleScreens) {
    StoreSquadOfFourClasses();
    open();
    RunFrames(60);
    expectClean("door selection");
    tap("SoldierMugButton,0");
    settle();
    expectClean("door choice, a soldier on a door");
    for (int i = 1; i < 4; ++i) tap("SoldierMugButton," + std::to_string(i));
    settle();
    expectClean("door choice, every soldier on a door");
    tap("ZedezuButton");
    ASSERT_TRUE(runUntil(planning));
    settle();
    expectClean("planning");
    const std::pair<int, std::vector<std::string>> rows[] = {
        {0, {"ChoiceButtonMoveSlider", "ChoiceButtonMove1", "ChoiceButtonMove2", "ChoiceButtonMove3"}},
        {0, {"ChoiceButtonTacticSlider", "ChoiceButtonTactic1"}},
        {0, {"ChoiceButtonInvSlider", "ChoiceButtonInv1"}},
        {1, {"ChoiceButtonInvSlider", "ChoiceButtonInv1"}},
        {1, {"ChoiceButtonTacticSlider", "ChoiceButtonTactic1"}},
        {2, {"ChoiceButtonTacticSlider", "ChoiceButtonTactic1"}},
        {3, {"ChoiceButtonTacticSlider", "ChoiceButtonTactic1"}},
    };
    for (const auto& [who, presses] : rows) {
        tap("SoldierMugButton," + std::to_string(who));
        settle();
        expectClean("planning, soldier " + std::to_string(who) + " focused");
        for (const std::string& press : presses) {
            if (!shown(press)) continue;
            tap(press);
            settle();
            expectClean("planning, soldier " + std::to_string(who) + ", " + press);
        }
    }
    tap("ChoiceButtonSitRep");
    settle();
    ASSERT_EQ(battle().state, State::ViewingInfo);
    expectClean("the information view");
    for (const char* press : {"InfoRightButton", "InfoLeftButton", "InfoDetailButton"}) {
        if (!shown(press)) continue;  // the details wait for an enemy in sight
        tap(press);
        settle();
        expectClean(std::string("the information view, ") + press);
    }
    tap("ChoiceButtonSitRep");
    settle();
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
