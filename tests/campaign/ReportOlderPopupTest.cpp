/*
 * Checks the texts that the battle report and its popup build from static counters. The statics
 * outlive any one component, so the tests set or reset them before reading, and labels are
 * attached before the call that fills them.
 */
#include <gtest/gtest.h>

#include "campaign/CampaignFixture.h"
#include "campaign/GameEnd.h"
#include "campaign/PostActionPopup.h"
#include "campaign/PostActionReport.h"
#include "engine/core/Messages.h"
#include "engine/core/Object.h"
#include "engine/ui/Label.h"

namespace {
using ReportOlderPopupTest = CampaignTest;

engine::Label* AddLabel(engine::Object* parent, const char* name) {
    return engine::Object::Create(name, parent)->AddComponent<engine::Label>();
}
}  // namespace

TEST_F(ReportOlderPopupTest, TheSummaryColumnFormatsItsFigures) {
    // 125.5 seconds is 2 minutes and 5.50 seconds. The bonus of 12.25 lies exactly between two
    // tenths and is expected to round up to 12.3.
    PostActionReport::timeTaken = 125.5f;
    PostActionReport::equipmentUpkeep = 1234;
    PostActionReport::diffBonus = 12.25f;
    PostActionReport::wounded = 2;
    EXPECT_EQ(PostActionReport::FiguresText(),
              "0\n2:05.50\n[ff0000]2\n[00ff00]0\n[ffffff]0\n[ff0000]-$1,234\n[00ff00]+12.3%\n");
    PostActionReport::ResetFigures();
    // Rounding to hundredths happens after the minutes are split off, so 59.999 shows as 60.00 and
    // does not carry into 1:00.00.
    PostActionReport::timeTaken = 59.999f;
    EXPECT_EQ(PostActionReport::FiguresText(),
              "0\n60.00\n[00ff00]0\n[00ff00]0\n[ffffff]0\n[ff0000]-$00\n[ffffff]+0.0%\n");
}

TEST_F(ReportOlderPopupTest, InitReachesTheComponentByMessage) {
    engine::Object* o = engine::Object::Create("Blammo");
    auto* report = o->AddComponent<PostActionReport>();
    report->rightText = AddLabel(o, "Right");
    report->totalXpLabel = AddLabel(o, "Xp");
    PostActionReport::totalXp = 640;
    // Init is found by its name, so renaming the handler would break this without a compile error.
    o->SendMessage("Init");
    EXPECT_EQ(report->rightText->text, PostActionReport::FiguresText());
    EXPECT_NE(report->totalXpLabel->text.find("\n640"), std::string::npos);
}

TEST_F(ReportOlderPopupTest, ThePopupShowsItsCounters) {
    PostActionPopup::consumablesUsed = 9;
    GameEnd::silverRewarded = 310;
    // This clears the popup's consumables count but leaves the silver reward, which the label
    // below still shows as 310.
    GameEnd::PARValues();
    EXPECT_EQ(PostActionPopup::consumablesUsed, 0) << "the battle's counts start again";
    engine::Object* o = engine::Object::Create("Popup");
    auto* popup = o->AddComponent<PostActionPopup>();
    popup->silverRewardText = AddLabel(o, "Silver");
    popup->woundedText = AddLabel(o, "Wounded");
    popup->SetLabels(true);
    EXPECT_EQ(popup->silverRewardText->text, "310");
    EXPECT_EQ(popup->woundedText->text, "0");
}
