// The after-action report's screens as the player meets them, at 1280 x 720 and 1024 x 768: the team report
// won and lost, the skill points, a perk, the share box and the pause box.
#include <gtest/gtest.h>

#include "combat/CharacterInfo.h"
#include "engine/ui/UiLayoutCheck.h"
#include "engine/ui/UiRoot.h"
#include "menus/ReportFixture.h"

namespace {

using AAR = AfterActionReport;

struct Size {
    int width, height;
};

class ReportLayoutCheck : public ReportTest, public ::testing::WithParamInterface<Size> {
protected:
    void SetUp() override {
        ReportTest::SetUp();
        engine::UiRoot::SetScreenSize(GetParam().width, GetParam().height);
    }
    static std::string Check(const std::string& screen) {
        RunFrames(2);
        std::vector<std::string> b = engine::UiLayoutCheck::Breaches();
        return b.empty() ? "" : engine::UiLayoutCheck::Report(screen, b) + "\n";
    }
};

TEST_P(ReportLayoutCheck, AWonMissionsScreens) {
    MedicLevelledUpToAPerk();
    // Supplies used: their pictures and their price at the rows' right ends.
    AAR::eConsumablesUsedSlot1 = {"conGenericMedpack", "", "conLargeMedpack", "conGenericFragGrenade"};
    AAR::eConsumablesUsedSlot2 = {"conGenericFlashGrenade", "", "conLargeMedpack", ""};
    AfterActionReport* report = OpenReport();
    ASSERT_NE(report, nullptr);
    std::string text = Check("the team report, won");
    ASSERT_TRUE(Tap(ReportScene::kShareButton));
    text += Check("the share box");
    ASSERT_TRUE(Tap(ReportScene::kShareCancelButton));
    ASSERT_TRUE(Tap(ReportScene::kContinueButton));
    ASSERT_EQ(report->state, AAR::AarState::ViewingStatUpgrades);
    text += Check("the skill points");
    ASSERT_TRUE(Tap(ReportScene::kContinueButton));
    ASSERT_EQ(report->state, AAR::AarState::ViewingPerks);
    text += Check("the perk");
    EXPECT_TRUE(text.empty()) << text;
}

TEST_P(ReportLayoutCheck, ALostMissionsReport) {
    AAR::eMissionSuccess = false;
    AAR::eStarsRecieved = 0;
    Soldier(1).isDead = true;
    ASSERT_NE(OpenReport(), nullptr);
    std::string text = Check("the team report, lost");
    // Escape, pressed afresh (the report was hurried with it), opens the pause box.
    for (auto type : {engine::InputEvent::Type::KeyUp, engine::InputEvent::Type::KeyDown}) {
        engine::InputEvent esc;
        esc.type = type;
        esc.key = engine::KeyCode::Escape;
        engine::Input::Inject(esc);
        RunFrames(2);
    }
    ASSERT_TRUE(UiDriver::FindWidget(ReportScene::kResumeGameButton));
    text += Check("the pause box");
    EXPECT_TRUE(text.empty()) << text;
}

std::string SizeName(const ::testing::TestParamInfo<Size>& info) {
    return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
}

INSTANTIATE_TEST_SUITE_P(Sizes, ReportLayoutCheck, ::testing::Values(Size{1280, 720}, Size{1024, 768}),
                         SizeName);

}  // namespace
