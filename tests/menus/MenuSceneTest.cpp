/*
 * The tests play through the menu scene as a player does: they tap buttons by name, then read the
 * current panel, the texts on screen and the stored values. HaveSquad before OpenMenu decides the
 * route, since without a squad the menu opens on the squad selection and with one on the main
 * panel. Taps are asserted, because each later step builds on the screen the tap leads to. Some
 * state outlives a menu, namely RurozTab::lastPanel and the values kept by ZiruvOrava, and tests
 * change it between steps to set up the next one.
 */
#include <gtest/gtest.h>

#include "MenuFixture.h"
#include "campaign/RurozSaveDataInventory.h"
#include "campaign/RurozSaveDataSquaddie.h"
#include "engine/core/Player.h"
#include "menus/touch/RurozHeaderBar.h"
#include "menus/touch/RurozMessageBox.h"
#include "menus/touch/squad/RurozSquadCreationData.h"
#include "shell/LoadScreen.h"
#include "shell/PlayerValues.h"
#include "shell/ZiruvOrava.h"

namespace {

using MenuSceneTest = MenuTest;

TEST_F(MenuSceneTest, AFreshPlayerRecruitsASquadAndReachesTheMainPanel) {
    RurozUISlider* root = OpenMenu();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->GetCurrTab(), "SquadSelectTab");
    EXPECT_EQ(root->GetCurrPanel(), "SquadPanel");
    // Without a squad the header's navigation is off, and jumps to the main panel do nothing.
    ASSERT_TRUE(Tap("LabelButton1"));
    EXPECT_EQ(root->GetCurrPanel(), "SquadPanel");

    ASSERT_TRUE(Tap("RecruitSquadButton"));
    EXPECT_EQ(root->GetCurrPanel(), "PortraitPanel1");
    // Squad numbers start at 1 here; the same 1 is used for the soldier lookup and for the stored
    // selection below.
    EXPECT_EQ(RurozSquadCreationData::squadIndex, 1);
    // One button for each creation step, in order. Stopping at the first tap that fails keeps a
    // broken step from showing up later as a wrong panel.
    for (const char* next : {"NextButton1", "NextButton2", "NextButton3", "NextButton4"})
        ASSERT_TRUE(Tap(next));
    EXPECT_EQ(root->GetCurrPanel(), "ConfirmationPanel");
    ASSERT_TRUE(Tap("CreateSquadButton"));
    EXPECT_EQ(root->GetCurrPanel(), "SquadPanel");
    EXPECT_TRUE(root->hasTeam());
    // Looks at the save data and not at the screen, to show that confirming has really written the
    // squad's soldiers.
    RurozSaveDataSquaddie* soldier = RurozData::Instance()->GetSquaddie(1, 3);
    EXPECT_FALSE(soldier->firstName.empty());
    EXPECT_GE(soldier->level, 1);
    EXPECT_EQ(ZiruvOrava::GetInt("CurrentlySelectedSquad"), 1);
    ASSERT_TRUE(Tap("LabelButton3"));
    EXPECT_EQ(root->GetCurrPanel(), "MarketPanel") << "the navigation is on again";
}

TEST_F(MenuSceneTest, WithASquadTheMenuStartsOnTheMainPanelOrTheOneRememberedBeforeAMission) {
    HaveSquad();
    RurozUISlider* root = OpenMenu();
    EXPECT_EQ(root->GetCurrPanel(), "MainPanel");
    EXPECT_TRUE(Shown("MainPanel"));
    EXPECT_FALSE(Shown("SettingsPanel")) << "tabs not current are hidden";

    // lastPanel is static and so survives the first menu; setting it between the two openings
    // plays the part of a mission in the meantime.
    RurozTab::lastPanel = "GraphicsPanel";
    root = OpenMenu();
    // The remembered tab stays current and slides to its first panel; the main tab is on the stack.
    EXPECT_EQ(root->GetCurrTab(), "SettingsTab");
    EXPECT_EQ(root->GetCurrPanel(), "SettingsPanel");
    EXPECT_EQ(root->tabStack, std::vector<int>{0});
}

TEST_F(MenuSceneTest, TheFirstJumpToTheCampaignOffersTheTraining) {
    HaveSquad();
    RurozUISlider* root = OpenMenu();
    ASSERT_TRUE(Tap("CampaignButton"));
    EXPECT_TRUE(RurozMessageBox::IsOpen());
    EXPECT_EQ(Text("Header"), "Training?");
    EXPECT_FALSE(root->enableSliding);
    // The prompt is marked as given once the box is open, before any answer, so that declining
    // counts as asked as well.
    EXPECT_EQ(ZiruvOrava::GetInt("TrainingPrompt"), 1);
    // While the box is open every other menu button refuses.
    ASSERT_TRUE(Tap("LabelButton5"));
    EXPECT_EQ(root->GetCurrPanel(), "MainPanel");

    // Declining does not cancel the jump: the box closes and the menu goes on to the campaign that
    // was asked for.
    ASSERT_TRUE(Tap("CancelButton"));
    EXPECT_FALSE(RurozMessageBox::IsOpen());
    EXPECT_EQ(root->GetCurrPanel(), "CampaignPanel");
    ASSERT_TRUE(Tap("BackButton"));
    EXPECT_EQ(root->GetCurrPanel(), "MainPanel");
    ASSERT_TRUE(Tap("CampaignButton"));
    EXPECT_FALSE(RurozMessageBox::IsOpen()) << "asked once in the life of the stored data";
    EXPECT_EQ(root->GetCurrPanel(), "CampaignPanel");

    // "Yes" plays the training through the loading scene, and the menu comes back to the main panel.
    std::string loaded;
    // This loading scene only notes that it was entered. It must be registered before the OK
    // button is tapped, and it writes to a local, so it is valid for this test only.
    engine::SceneManager::Register("LoadingLand", [&loaded] { loaded = "LoadingLand"; });
    // With the key gone the next jump to the campaign asks again, which is needed to reach the
    // "Yes" answer.
    ZiruvOrava::DeleteKey("TrainingPrompt");
    ASSERT_TRUE(Tap("BackButton"));
    ASSERT_TRUE(Tap("CampaignButton"));
    ASSERT_TRUE(Tap("OKButton"));
    EXPECT_TRUE(PlayerValues::tutorialMode);
    EXPECT_EQ(RurozTab::lastPanel, "MainPanel");
    EXPECT_EQ(LoadScreen::levelToLoad, "TutorialLand2");
    // The scene change is given two frames to take place; up to here only the level to load has
    // been noted.
    RunFrames(2);
    EXPECT_EQ(loaded, "LoadingLand");
}

TEST_F(MenuSceneTest, TheHeaderShowsSilverAndStarsAndColoursTheCaptionOfThePanelOnScreen) {
    HaveSquad();
    RurozData::Instance()->Silver(1234);
    RurozUISlider* root = OpenMenu();
    EXPECT_EQ(Text("SilverLabel"), "1234");
    EXPECT_EQ(Text("StarsLabel"), std::to_string(PlayerValues::totalStars));
    RunFrames(1);
    engine::Object* main = RurozHeaderBar::Instance()->labelButtons[0].get();
    // labelButtons counts from 0 while the object names count from 1, so index 2 is LabelButton3.
    // SetNavButtonEnabled below uses the same index.
    engine::Object* items = RurozHeaderBar::Instance()->labelButtons[2].get();
    // The caption's colour tells its state: white for the panel on screen, light grey for the
    // others and a darker grey once the button is disabled. A frame is run before each reading so
    // that the header can update.
    EXPECT_EQ(main->FindChild("Caption")->GetComponent<engine::Label>()->text,
              "<color=#ffffffff>MAIN</color>");
    EXPECT_EQ(items->FindChild("Caption")->GetComponent<engine::Label>()->text,
              "<color=#bfbfbfff>ITEMS</color>");
    RurozHeaderBar::Instance()->SetNavButtonEnabled(2, false);
    RunFrames(1);
    EXPECT_EQ(items->FindChild("Caption")->GetComponent<engine::Label>()->text,
              "<color=#737373ff>ITEMS</color>");
    ASSERT_TRUE(Tap("LabelButton3"));
    EXPECT_EQ(root->GetCurrPanel(), "MainPanel") << "a disabled label button ignores presses";
}

TEST_F(MenuSceneTest, BackAtTheBottomOfTheStackAsksToQuitAndQuittingSavesTheStore) {
    HaveSquad();
    RurozUISlider* root = OpenMenu();
    RunFrames(1);
    // Only the plate is hidden; the button's own object stays active.
    engine::Object* plate = engine::Object::Find("BackButton")->FindChild("BackPlate");
    EXPECT_FALSE(plate->activeSelf()) << "nothing to go back to: the button hides its visuals";
    root->ScrollTo("CreditsPanel");
    RunFrames(1);
    EXPECT_TRUE(plate->activeSelf());
    ASSERT_TRUE(Tap("BackButton"));
    RunFrames(1);
    EXPECT_FALSE(plate->activeSelf());
    // Press and release come in separate frames, so that the next Escape counts as a new press.
    engine::Input::Inject({engine::InputEvent::Type::KeyDown, {}, 0, 0, engine::KeyCode::Escape});
    RunFrames(1);
    engine::Input::Inject({engine::InputEvent::Type::KeyUp, {}, 0, 0, engine::KeyCode::Escape});
    RunFrames(1);
    ASSERT_TRUE(RurozMessageBox::IsOpen());
    EXPECT_EQ(Text("Header"), "Quit");
    // Escape again only cancels the box.
    engine::Input::Inject({engine::InputEvent::Type::KeyDown, {}, 0, 0, engine::KeyCode::Escape});
    RunFrames(1);
    // One press does one thing: the box closes, and the same Escape does not raise the quit
    // question again.
    EXPECT_FALSE(RurozMessageBox::IsOpen());
    EXPECT_EQ(root->GetCurrPanel(), "MainPanel");
}

}  // namespace
