// The defibrillator question's place in the battle, the behind-shoulder view, the stored view and the
// tutorial's portraits, driven through the HUD.
#include "ai/orders/Tactic.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/Label.h"
#include "mission/BattleView.h"
#include "planning/TutorialManager.h"
#include "presentation/HudFixture.h"
#include "presentation/cameras/ActionCamera.h"
#include "presentation/cameras/GameCamera.h"
#include "presentation/hud/SoldierPortraitBar.h"
#include "shell/LoadScreen.h"
#include "shell/LocStrings.h"

namespace {

SoldierPortraitBar& bar() {
    return *Hud_TacOverlay::tacOverlay->gameObject()->GetComponent<SoldierPortraitBar>();
}

}  // namespace

TEST_F(HudBattleTest, ADefibrillatorRevivesADownSoldierFromHisPortraitWhilePlanning) {
    open();
    toFirstPlanning();
    LoadScreen::levelToLoad = "Killhouse";
    bar().numDefibsAvailable = 1;
    soldier(1).life.myCondition = Character::condition::dead;
    tap("SoldierMugButton,1");
    ASSERT_TRUE(hud().isQuitPopupUp);
    EXPECT_TRUE(shown("QuitPopup"));
    EXPECT_EQ(hud().questionText.find("<color=#fe9600ff>"), 0u);
    tap("QuitYesButton");
    EXPECT_FALSE(hud().isQuitPopupUp);
    EXPECT_TRUE(soldier(1).isAlive());
    RunFrames(1);
    // The battle's count is what the mission's end takes out of the inventory.
    EXPECT_EQ(BattleView::Get().numDefibsUsed(), 1);
    EXPECT_EQ(LoadScreen::levelToLoad, "Killhouse") << "the yes revived, it did not quit";
}

// Offered during playback or after the mission's end, a revive would change a turn already simulated or a
// result already recorded: the portrait of a dead soldier then does nothing.
TEST_F(HudBattleTest, TheDefibrillatorIsNotOfferedDuringPlaybackOrAfterTheEnd) {
    open();
    toFirstPlanning();
    bar().numDefibsAvailable = 1;
    breachAndPlay();
    soldier(1).life.myCondition = Character::condition::dead;
    tap("SoldierMugButton,1");
    EXPECT_FALSE(hud().isQuitPopupUp);
    EXPECT_FALSE(bar().choosingToDefib);
    battle().gameWon();
    RunFrames(1);
    ASSERT_EQ(battle().state, State::GameOver);
    hud().ButtonPressed("SoldierMugButton,1");
    EXPECT_FALSE(hud().isQuitPopupUp);
    EXPECT_EQ(bar().numDefibsAvailable, 1);
}

TEST_F(HudBattleTest, TheCameraIconsFollowASoldierBehindTheShoulderDuringPlayback) {
    open();
    toFirstPlanning();
    EXPECT_FALSE(shown("ThirdPersonCamButton,0")) << "planning shows no camera icons";
    breachAndPlay();
    tap("ThirdPersonCamButton,0");
    EXPECT_TRUE(hud().behindShoulderMode);
    EXPECT_EQ(hud().lastPortraitPressedInAction, 0);
    // A soldier whose shown health is gone is refused once the view is on.
    soldier(2).life.visualHealth = 0;
    tap("ThirdPersonCamButton,2");
    EXPECT_EQ(hud().lastPortraitPressedInAction, 0);
    // The followed soldier's icon again ends the view; all four stay dimmed.
    tap("ThirdPersonCamButton,0");
    EXPECT_FALSE(hud().behindShoulderMode);
    for (float alpha : hud().tpCameraIconAlpha) EXPECT_FLOAT_EQ(alpha, 0.3f);
    // The next planning phase resets the view.
    tap("ThirdPersonCamButton,1");
    playToPlanning();
    EXPECT_FALSE(hud().behindShoulderMode);
    EXPECT_EQ(hud().lastPortraitPressedInAction, -1);
}

TEST_F(HudBattleTest, AStoredTopDownViewStartsTheBattleTopDown) {
    engine::SettingsStore::SetInt("IsometricCamera", 0);
    open();
    EXPECT_FALSE(hud().isometricView);
    EXPECT_TRUE(shown("TopDownBox"));
    EXPECT_FALSE(shown("IsoBox"));
}

TEST_F(HudBattleTest, TheTutorialTakesOnlyTheFlashingPortraitAndItsBreach) {
    open("TutorialLand2");
    TutorialManager& director = *TutorialManager::i;
    director.EndCameraLesson();
    ASSERT_TRUE(runUntil([] { return battle().state == State::WaitForTutAction; }));
    ASSERT_EQ(hud().currentlyFlashingSoldierMug, 3);
    tap("SoldierMugButton,2");
    EXPECT_EQ(hud().currentlyFlashingSoldierMug, 3) << "a portrait that does not flash is ignored";
    tap("SoldierMugButton,3");
    EXPECT_EQ(hud().currentlyFlashingSoldierMug, -1);
    EXPECT_EQ(hud().currentMan, 3);
    EXPECT_EQ(battle().currentlyFocusedOnSoldier.get(), &soldier(3));
    ASSERT_TRUE(battle().currentTactic);
    // The training's end writes its closing words on the end popup's report line.
    ActionCamera* end = battle().gameCamera ? battle().gameCamera->actionCam.get() : nullptr;
    ASSERT_NE(end, nullptr);
    end->StartEndMission();
    RunFrames(1);
    engine::Object* report = hud().gameObject()->FindDescendant("AViewAARText");
    ASSERT_TRUE(report && report->GetComponent<engine::Label>());
    EXPECT_EQ(report->GetComponent<engine::Label>()->text, LocStrings::strings["tComplete"]);
    EXPECT_FALSE(LocStrings::strings["tComplete"].empty());
    EXPECT_TRUE(shown("AViewAARText"));
    // The continue button of the end's popup leaves the tutorial for the menu.
    hud().ButtonPressed("PrePoport");
    EXPECT_EQ(LoadScreen::levelToLoad, LoadScreen::menuLevel);
}
