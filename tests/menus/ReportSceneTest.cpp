/*
 * Opens the after action report on the won mission prepared by the fixture and checks its figures,
 * its buttons and what it saves. The mission's results reach the report through static fields, so
 * a test that changes them does so before opening it. Buttons are tapped by widget name or, where
 * the rule itself is tested, the report's methods are called directly. To prove that something was
 * saved, the tests drop the state in memory, reopen the same settings file and load the game from
 * it.
 */
#include <gtest/gtest.h>

#include "campaign/AARFunBar.h"
#include "combat/Statistics.h"
#include "combat/equipment/Inventory.h"
#include "engine/audio/AudioListener.h"
#include "engine/log/Log.h"
#include "engine/ui/Sprite.h"
#include "menus/ReportFixture.h"
#include "platform_sdk/Hublane.h"
#include "support/HublaneBridge.h"

using AAR = AfterActionReport;

namespace {

void GiveExperience(CharacterInfo& soldier, int gained) {
    soldier.gainExperience(gained);
}

}  // namespace

TEST_F(ReportTest, TheTeamReportShowsTheMissionsFigures) {
    // The fixture only fills in the gained amounts; the records need the same experience, because
    // the bars are checked against them.
    for (int s = 0; s < 4; ++s) GiveExperience(Soldier(s), AAR::eXpGained[size_t(s)]);
    // 7.25 is exact in binary, so this is a true half: it must become 7.3, where rounding to even
    // would give 7.2.
    AAR::eTimeTaken = 7.25f;
    AfterActionReport* report = OpenReport();
    ASSERT_NE(report, nullptr);
    EXPECT_FALSE(report->animatingTeamReport);
    EXPECT_EQ(Text(ReportScene::kSuccessFailText), "SUCCESS");
    // The team's figures are sums over the four soldiers: 300 + 250 + 0 + 120 = 670 experience,
    // and 2 + 1 + 0 + 3 = 6 kills below.
    EXPECT_EQ(Text(ReportScene::kXpGainedText), "+670");
    EXPECT_EQ(Text(ReportScene::kSilverEarnedText), "+420");
    EXPECT_EQ(Text("EnemiesKilledText"), "6");
    EXPECT_EQ(Text("TimeTakenText"), "07.3 sec") << "two integer digits, halves away from zero";
    for (int i = 0; i < 4; ++i) {
        auto* star = dynamic_cast<engine::Sprite*>(UiDriver::FindWidget("Star" + std::to_string(i)));
        ASSERT_NE(star, nullptr) << i;
        EXPECT_EQ(star->color.r == 1.f, i < 3) << "stars earned are white, the rest grey: " << i;
    }
    // Each bar ends at the soldier's experience now: the gained part reaches the record's fraction.
    for (size_t s = 0; s < 4; ++s) {
        const CharacterInfo& man = Soldier(int(s));
        // At the end of the animation no gained experience is left to add, and the level shown has
        // caught up with the record's.
        EXPECT_EQ(AAR::workingExpGained[s], 0);
        EXPECT_EQ(man.funLevel, man.level);
        auto* bar = dynamic_cast<AARFunBar*>(UiDriver::FindWidget("FunBar" + std::to_string(s)));
        ASSERT_NE(bar, nullptr);
        int level = 0;
        float fraction = 0;
        // Fills in level and fraction from the total experience; the two parts of the bar together
        // must reach that fraction.
        Statistics::barPoints(Statistics::totalExperience(man.level, man.experience), level, fraction);
        EXPECT_NEAR(bar->percentageFilled + bar->percentageLeveled, fraction, 1e-4f) << s;
    }
}

TEST_F(ReportTest, ButtonsAreDeadWhileTheReportAnimates) {
    // Loads the scene itself, because OpenReport would run the animation to its end.
    engine::SceneManager::LoadScene(ReportScene::kSceneName);
    RunFrames(2);
    AfterActionReport* report = Report();
    ASSERT_TRUE(report->animatingTeamReport);
    report->ButtonPressed(ReportScene::kContinueButton);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), ReportScene::kSceneName);
    EXPECT_EQ(report->state, AAR::AarState::ViewingTeamReport);
}

TEST_F(ReportTest, SkillPointsSpentAreSavedToTheStore) {
    // Gives points to soldier 1, so the upgrade view is expected to open on him.
    Soldier(1).skillPoints = 5;
    const int accuracy = Soldier(1).accuracy.rating;
    AfterActionReport* report = OpenReport();
    ASSERT_TRUE(Tap(ReportScene::kContinueButton));
    ASSERT_EQ(report->state, AAR::AarState::ViewingStatUpgrades);
    EXPECT_EQ(report->currentSoldierId, 1);
    // Three up and one down leave 2 on stat 1, and stat 5 takes 1, so 5 - 2 - 1 = 2 points remain.
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(Tap("Plus,1"));
    ASSERT_TRUE(Tap("Minus,1"));
    ASSERT_TRUE(Tap("Plus,5"));
    EXPECT_EQ(Text("SkillPointsRemaining"), "+2");
    EXPECT_EQ(Soldier(1).accuracy.rating, accuracy) << "nothing applies before continue";
    ASSERT_TRUE(Tap(ReportScene::kContinueButton));

    // A new process reading the same data folder sees the points spent.
    engine::SettingsStore::ResetForTests();
    Inventory::ResetForTests();
    PlayerValues::ResetForTests();
    SaveGame::ResetForTests();
    ASSERT_TRUE(engine::SettingsStore::Open(dir / "settings.db"));
    SaveGame::ReloadFromSettingsStore();
    EXPECT_EQ(Soldier(1).accuracy.rating, accuracy + 2);
    EXPECT_EQ(Soldier(1).evasion.rating, 51);
    EXPECT_EQ(Soldier(1).skillPoints, 2);
}

TEST_F(ReportTest, PointRulesStopAtTheCap) {
    // With the rating at 99 and the cap at 100, the first plus counts and the second is refused,
    // so 1 of the 3 points is spent. Taking from stat 3, which was given nothing, pays nothing
    // back.
    Soldier(0).skillPoints = 3;
    Soldier(0).reaction.rating = 99;
    AfterActionReport* report = OpenReport();
    ASSERT_TRUE(Tap(ReportScene::kContinueButton));
    report->plusStat(0);
    report->plusStat(0);
    EXPECT_EQ(report->statsAddition[0], 1);
    EXPECT_EQ(Text("SkillAmount0"), "<color=#b7ef0b>100/</color><color=gray>100</color>");
    report->minusStat(3);
    EXPECT_EQ(report->skillPointsLocal, 2);
    const size_t before = SentEvents().size();
    // Saving sends three events here, and the second carries the tag for a stat that has reached
    // its maximum.
    report->SaveUpgradedStats();
    ASSERT_EQ(SentEvents().size(), before + 3);
    EXPECT_NE(SentEvents()[before + 1].tag.find("maxstat"), std::string::npos);
    // A second save must not add the point again.
    report->SaveUpgradedStats();
    EXPECT_EQ(Soldier(0).reaction.rating, 100) << "applied once";
}

// Where each way out of the report leads.
TEST_F(ReportTest, EachLeaveGoesWhereItShould) {
    struct Case {
        const char* what;
        bool won;
        int dead;
        const char* button;
        std::string scene;
    };
    const Case cases[] = {
        {"a win meeting the rules starts the next mission", true, 0, ReportScene::kContinueButton,
         "Kabul_Hunt_02"},
        {"a loss goes to the menu", false, 0, ReportScene::kContinueButton, "RurozUI"},
        {"a soldier dead for good goes to the menu", true, 1, ReportScene::kContinueButton, "RurozUI"},
        {"save and quit goes to the menu", true, 0, ReportScene::kSaveQuitButton, "RurozUI"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Leaves the report first, so each case loads it afresh with its own results.
        engine::SceneManager::LoadScene("LoadingLand");
        RunFrames(1);
        AAR::eMissionSuccess = c.won;
        AAR::eSoldiersDead = c.dead;
        // Emptied so that the target left by the case before cannot pass for this one's.
        LoadScreen::levelToLoad = "";
        OpenReport();
        if (std::string(c.button) == ReportScene::kContinueButton) {
            EXPECT_EQ(Text(ReportScene::kContinueText),
                      c.scene == "Kabul_Hunt_02" ? "NEXT MISSION" : "CONTINUE");
        }
        ASSERT_TRUE(Tap(c.button));
        EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "LoadingLand");
        EXPECT_EQ(LoadScreen::levelToLoad, c.scene);
    }
    // After all four ways out the mission has moved on by one, from Kabul01 to Kabul02.
    EXPECT_EQ(Hub()->CreateMissionObject()->activeMissionName.value_or(""), "Kabul02");
    EXPECT_EQ(PlayerValues::currentMissionName, "Kabul02");
}

// The replay first plays its advert, quietly, over the whole screen; one click on it replays the level.
TEST_F(ReportTest, TheReplayWaitsForItsAdvert) {
    AfterActionReport* report = OpenReport();
    ASSERT_TRUE(Tap(ReportScene::kReplayButton));
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), ReportScene::kSceneName) << "not before the advert";
    ASSERT_TRUE(EditorBridge().adPending());
    EXPECT_EQ(EditorBridge().adsShown().back(), "{hublane:ad.replay}");
    EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 0.2f);

    engine::Log::StartCapture();
    // A second request while the advert is pending is refused with a log line, and the first
    // advert stays.
    report->ButtonPressed(ReportScene::kReplayButton);
    EXPECT_TRUE(engine::Log::CaptureContains("You can only show one ad at a time"));
    RunFrames(1);
    EXPECT_TRUE(EditorBridge().adPending());

    // A tap where the save-and-quit button shows lands on the advert, which takes every press.
    ASSERT_TRUE(Tap(ReportScene::kSaveQuitButton));
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "LoadingLand");
    EXPECT_EQ(LoadScreen::levelToLoad, "Kabul_Hunt_01") << "replayed, not quit";
    // The sound, turned down to 0.2 for the advert, is back at full volume once it is gone.
    EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 1);
    EXPECT_FALSE(EditorBridge().adPending());
    EXPECT_EQ(EditorBridge().adsShown().size(), 1u) << "the refused request left no advert";
}

TEST_F(ReportTest, TheShareRewardIsSavedWithTheRest) {
    AfterActionReport* report = OpenReport();
    // Read after the report has opened, so the difference below is the share reward alone.
    const int before = PlayerValues::getSilver();
    engine::SettingsStore::SetInt("TimesShared", 4);
    engine::SettingsStore::SetInt("socialgun1", 1);
    engine::SettingsStore::SetInt("socialgun2", 1);
    // Called directly in place of a real share. This one call takes the counter from 4 to 6 and
    // adds 250 silver.
    report->messageDone("");
    EXPECT_EQ(engine::SettingsStore::GetInt("TimesShared", 0), 6);
    EXPECT_EQ(PlayerValues::getSilver(), before + 250);

    // The test itself never asks for a save, so the silver found after reloading was stored as a
    // result of the call above.
    engine::SettingsStore::ResetForTests();
    PlayerValues::ResetForTests();
    SaveGame::ResetForTests();
    ASSERT_TRUE(engine::SettingsStore::Open(dir / "settings.db"));
    SaveGame::ReloadFromSettingsStore();
    EXPECT_EQ(PlayerValues::getSilver(), before + 250);
}
