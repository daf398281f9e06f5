/*
 * Drives the after-action report through simulated taps and reads back its widgets, its state and
 * the experience arrays. Tests that need special soldiers or results change them first and then
 * call OpenReport; from there each tap on the continue button moves the report one step on, from
 * the team view to the skill points, then to the perks or out of the scene. Two components are
 * also exercised by direct calls: the plus button that repeats while held, and the experience bar,
 * which is built on its own without a report.
 */
#include <gtest/gtest.h>

#include "campaign/AARFunBar.h"
#include "campaign/AARStatsMinPlusButton.h"
#include "combat/Statistics.h"
#include "engine/ui/Sprite.h"
#include "menus/ReportFixture.h"
#include "menus/touch/squad/RurozPortraitAtlas.h"

using AAR = AfterActionReport;

TEST_F(ReportTest, ALevelUpToAPerkLevelShowsThePerkAfterTheSkillPoints) {
    CharacterInfo& medic = MedicLevelledUpToAPerk();
    AfterActionReport* report = OpenReport();
    // State is checked after each tap, so a wrong transition stops the test here instead of
    // failing later on a widget that belongs to another screen.
    ASSERT_TRUE(Tap(ReportScene::kContinueButton));
    ASSERT_EQ(report->state, AAR::AarState::ViewingStatUpgrades);
    EXPECT_EQ(Text("SkillName4"), "FIRST AID");
    ASSERT_TRUE(Tap(ReportScene::kContinueButton));
    ASSERT_EQ(report->state, AAR::AarState::ViewingPerks);
    // The medic is the soldier at index 2; the faces test below relies on the same index.
    EXPECT_EQ(report->currentSoldierId, 2);
    // The cast gives null both when the widget is missing and when it is no sprite, so the
    // assertion below covers the two cases.
    auto* icon = dynamic_cast<engine::Sprite*>(UiDriver::FindWidget("PerkIcon"));
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->spriteName, "QV_Icons_moralBoost");
    EXPECT_EQ(Text("PerkName"), "SURVIVOR");
    EXPECT_EQ(Text("PerkLevel"), "15");

    // Level 20 brings no perk: the screen keeps what it showed.
    report->SetPerkIcon(20, medic);
    EXPECT_EQ(icon->spriteName, "QV_Icons_moralBoost");
    EXPECT_EQ(Text("PerkLevel"), "20");

    // Nobody else has points: the next continue leaves (a perk screen saves nothing more).
    ASSERT_TRUE(Tap(ReportScene::kContinueButton));
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "LoadingLand");
}

TEST_F(ReportTest, AHeldButtonRepeatsFasterAndATapStepsOnce) {
    // Twenty points leave room for the five steps taken below, so running out cannot be what stops
    // the count.
    Soldier(0).skillPoints = 20;
    AfterActionReport* report = OpenReport();
    ASSERT_TRUE(Tap(ReportScene::kContinueButton));
    engine::Object* plus = engine::Object::Find("Plus,1");
    ASSERT_NE(plus, nullptr);
    auto* hold = plus->GetComponent<AARStatsMinPlusButton>();
    ASSERT_NE(hold, nullptr);

    // No frame runs between press and release, so the hold timer cannot fire and the one step must
    // come from the release.
    hold->OnPress(true);
    hold->OnPress(false);
    EXPECT_EQ(report->statsAddition[1], 1) << "a tap steps once, on release";

    hold->OnPress(true);
    // Each wait is nine tenths of the one before: 0.25, 0.225, 0.203 and 0.182 s. The fifth step
    // would fall at about 1.02 s, just outside the 60 frames, which gives 1 + 4 = 5.
    RunFrames(60);  // one second: steps after about 0.25, 0.475, 0.678 and 0.860 s
    hold->OnPress(false);
    EXPECT_EQ(report->statsAddition[1], 5) << "four steps, none on release";
}

TEST_F(ReportTest, ALossShowsEveryStarGreyAndNoBarMovesForTheDead) {
    // The result lives in static fields, so it can be set before a report exists.
    AAR::eMissionSuccess = false;
    AAR::eStarsRecieved = 0;
    Soldier(1).isDead = true;
    AfterActionReport* report = OpenReport(false);
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(Text(ReportScene::kSuccessFailText), "FAILURE");
    for (int i = 0; i < 4; ++i) {
        auto* star = dynamic_cast<engine::Sprite*>(UiDriver::FindWidget("Star" + std::to_string(i)));
        ASSERT_NE(star, nullptr) << "every star is shown";
        // A red part below 1 is enough to tell a greyed star from one drawn in full white.
        EXPECT_LT(star->color.r, 1.f);
    }
    EXPECT_EQ(Text("Dead1"), "KIA");
    EXPECT_EQ(AAR::workingExpGained[1], 250) << "the dead soldier's bar does not count";
    EXPECT_EQ(Text(ReportScene::kContinueText), "CONTINUE");
}

TEST_F(ReportTest, TheShareDialogOpensPostsAndReportsAFailure) {
    LocStrings::_strings["facebookMessage"] = "Share?";
    LocStrings::_strings["facebookMessage2"] = "Posting";
    LocStrings::_strings["facebookMessage3"] = "Failed";
    AfterActionReport* report = OpenReport();
    ASSERT_TRUE(Tap(ReportScene::kShareButton));
    EXPECT_EQ(Text("ShareMessage"), "Share?");
    EXPECT_FALSE(report->buttonColliders.front()->enabled()) << "the report's buttons wait for the dialog";
    ASSERT_TRUE(Tap(ReportScene::kShareOkButton));
    EXPECT_EQ(Text("ShareMessage"), "Posting");
    EXPECT_EQ(UiDriver::FindWidget(ReportScene::kShareOkButton), nullptr) << "the buttons hide while posting";
    // The test delivers the answer of the post itself. The dialog shows the localized failure
    // text, not the string passed in.
    report->messageDone("no network");
    EXPECT_EQ(Text("ShareMessage"), "Failed");
    EXPECT_FALSE(report->successfullyPosted);
    // This tap can succeed only because the OK button has come back after the failure; now it
    // closes the dialog instead of posting.
    ASSERT_TRUE(Tap(ReportScene::kShareOkButton));
    EXPECT_EQ(UiDriver::FindWidget("ShareMessage"), nullptr);
    EXPECT_TRUE(report->buttonColliders.front()->enabled());
}

TEST_F(ReportTest, TheBarRestartsFromTheLeftWhenItPassesALevel) {
    engine::Object* o = engine::Object::Create("Bar");
    auto* bar = o->AddComponent<AARFunBar>();
    const int start = Statistics::totalExperience(3, 0);
    EXPECT_FALSE(bar->SetXpBar(start + 10, start + 20)) << "the first call only records the level";
    EXPECT_GT(bar->percentageFilled, 0.f);
    // Still inside the level recorded by the first call, so nothing is reported.
    EXPECT_FALSE(bar->SetXpBar(start + 10, start + 30));
    const int next = Statistics::totalExperience(4, 5);
    // The new total lies in a later level than the recorded one, so this call returns true and
    // empties the old part of the bar. One point more, below, is in the level now recorded and
    // returns false again.
    EXPECT_TRUE(bar->SetXpBar(start + 10, next));
    EXPECT_EQ(bar->percentageFilled, 0.f);
    EXPECT_EQ(bar->vertices[4].position.x, 0.f) << "the gained part starts at the left edge";
    EXPECT_FALSE(bar->SetXpBar(start + 10, next + 1));
}

// Resting the pointer on the class rating's row shows its name and what it does; the other rows tell nothing.
TEST_F(ReportTest, TheClassRatingsRowCarriesItsTooltip) {
    MedicLevelledUpToAPerk();
    OpenReport();
    ASSERT_TRUE(Tap(ReportScene::kContinueButton));
    // A plain search could miss the folder, which is inactive while no tooltip shows.
    engine::Object* folder = engine::Object::FindIncludingInactive("TooltipFolder");
    ASSERT_NE(folder, nullptr);
    const struct {
        const char* row;
        bool shown;
    } rows[] = {{"SkillName1", false}, {"SkillName4", true}, {"SkillName5", false}, {"SkillName4", true}};
    // The rating's row comes twice: the step to SkillName5 proves that the tooltip hides again,
    // and ending on SkillName4 leaves its texts up for the checks after the loop.
    for (const auto& r : rows) {
        SCOPED_TRACE(r.row);
        auto at = UiDriver::WidgetCenter(r.row);
        ASSERT_TRUE(at);
        UiDriver::PointerMove(*at);
        RunFrames(2);
        EXPECT_EQ(folder->activeSelf(), r.shown);
    }
    EXPECT_EQ(Text("TooltipHeader"), "FIRST AID");
    EXPECT_EQ(Text("TooltipBody"), "Improves effectiveness of medpacks used.");
}

// Every picture of a soldier in the report is his face from the recruitment: the team report's rows and the
// skill points' header.
TEST_F(ReportTest, TheReportShowsTheRecruitsFaces) {
    // The slots get portraits 3, 7, 11 and 15, all different, so a face shown in the wrong row
    // fails.
    for (int slot = 0; slot < 4; ++slot) Soldier(slot).portrait = 3 + 4 * slot;
    MedicLevelledUpToAPerk();
    OpenReport();
    auto expectFace = [](const std::string& name, int portrait) {
        auto* mug = dynamic_cast<engine::Sprite*>(UiDriver::FindWidget(name));
        ASSERT_NE(mug, nullptr) << name;
        EXPECT_EQ(mug->atlas, &RurozPortraitAtlas::Atlas()) << name;
        EXPECT_EQ(mug->spriteName, RurozPortraitAtlas::SpriteName(portrait)) << name;
    };
    for (int slot = 0; slot < 4; ++slot) expectFace("Mug" + std::to_string(slot), 3 + 4 * slot);
    ASSERT_TRUE(Tap(ReportScene::kContinueButton));
    // Portrait 11 is 3 + 4 * 2, the medic in slot 2, whose points are the ones being spent.
    expectFace("SMug", 11);
}
