/*
 * Draws the after-action report through the window backend and checks saved screenshots of it by
 * colour. The single test seeds four soldiers, runs the report to the end of its animation, then
 * goes on in the same scene to the skill points and a tooltip. Each stage runs a few frames, saves
 * a PNG, reads it back and compares widgets with a reference colour taken from that same picture.
 * Each stage starts from the screen the one before left open, so their order matters.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "Png.h"
#include "WindowedFixture.h"
#include "Xvfb.h"
#include "engine/render/RenderHooks.h"
#include "engine/sdl/SdlBackend.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/Widget.h"
#include "menus/ReportFixture.h"

using namespace engine;

namespace {

// The after-action report drawn by the window backend on the virtual display, once its animation ran.
class ReportScreenshotTest : public windowed::WindowedFixture<ReportTest> {
protected:
    // The report's small figures are sampled at every pixel.
    static float DrawnShare(const Png& image, const std::string& widget, Color32 background) {
        return windowed::DrawnShare(image, widget, background, 90, 1);
    }
};

TEST_F(ReportScreenshotTest, TheTeamReportIsDrawnWithItsFigures) {
    RUN_UNDER_XVFB();
    ASSERT_NO_FATAL_FAILURE(windowed::OpenWindow(backend));
    for (int s = 0; s < 4; ++s) Soldier(s).gainExperience(AfterActionReport::eXpGained[size_t(s)]);
    // Set after gainExperience, so the count is exactly four whatever that call did to it; the two
    // taps on "Plus,1" further down then leave the "+2" expected on the skill screen.
    Soldier(0).skillPoints = 4;

    ASSERT_TRUE(SceneManager::LoadScene(ReportScene::kSceneName));
    Frame();
    AfterActionReport* report = Report();
    ASSERT_NE(report, nullptr);
    // The frame limit turns an animation that never ends into a failed assertion instead of a
    // hang.
    for (int i = 0; i < 4000 && report->animatingTeamReport; ++i) Frame();
    ASSERT_FALSE(report->animatingTeamReport);
    for (int i = 0; i < 5; ++i) Frame();

    // Setting this variable keeps the picture at a chosen path; otherwise it goes to the fixture's
    // directory.
    const char* keep = std::getenv("STACKUP_REPORT_SHOT");
    std::string path = keep ? std::string(keep) : (ReportTest::dir / "report.png").string();
    ASSERT_TRUE(backend->SaveScreenshot(path));
    Png shot = Png::Load(path);
    // Also stops the test when the file could not be read, since an empty Png has width 0.
    ASSERT_EQ(shot.width, 1280);
    EXPECT_FALSE(shot.Flat());
    const Color32 background = shot.At(8, 8);
    EXPECT_GT(DrawnShare(shot, ReportScene::kSuccessFailText, background), 0.1f) << "SUCCESS";
    EXPECT_GT(DrawnShare(shot, ReportScene::kXpGainedText, background), 0.05f) << "the experience gained";
    EXPECT_GT(DrawnShare(shot, ReportScene::kSilverEarnedText, background), 0.05f) << "the silver earned";
    EXPECT_GT(DrawnShare(shot, "Star0", background), 0.2f) << "an earned star";
    // The name lies on a row, so it is compared with a pixel near the middle of the screen, not
    // with the corner colour.
    EXPECT_GT(DrawnShare(shot, "ManName0", shot.At(640, 360 + 4)), 0.03f) << "a soldier's name on his row";
    EXPECT_GT(DrawnShare(shot, ReportScene::kContinueButton, background), 0.5f);

    // The first soldier's bar: the experience held and the gain beside it.
    Widget* bar = UiDriver::FindWidget("FunBar0");
    ASSERT_NE(bar, nullptr);
    auto corners = bar->ScreenCorners();
    ASSERT_TRUE(corners);
    // Corners 0 and 2 are opposite, so their mean y is the bar's mid-height; x is 3 pixels in from
    // corner 0, near the bar's end.
    const float y = ((*corners)[0].y + (*corners)[2].y) / 2;
    const float x = (*corners)[0].x + 3;
    const Color32 held = shot.At(x, y);
    // The channel sum can reach 765; 300 means an average of 100 per channel.
    EXPECT_GT(held.r + held.g + held.b, 300) << "the bar is drawn in its light colours";

    // The skill-point screen of the first soldier, after two points onto accuracy.
    ASSERT_TRUE(UiDriver::TapWidget(ReportScene::kContinueButton));
    ASSERT_TRUE(UiDriver::TapWidget("Plus,1"));
    ASSERT_TRUE(UiDriver::TapWidget("Plus,1"));
    for (int i = 0; i < 3; ++i) Frame();
    const char* skills = std::getenv("STACKUP_REPORT_SKILLS_SHOT");
    path = skills ? std::string(skills) : (ReportTest::dir / "skills.png").string();
    ASSERT_TRUE(backend->SaveScreenshot(path));
    Png upgrade = Png::Load(path);
    // The skill screen has replaced the report, so the reference colour is sampled afresh.
    const Color32 back = upgrade.At(8, 8);
    EXPECT_GT(DrawnShare(upgrade, "SManName", back), 0.05f);
    EXPECT_GT(DrawnShare(upgrade, "SkillPointsRemaining", back), 0.05f) << "+2";
    for (int s = 0; s < 6; ++s)
        EXPECT_GT(DrawnShare(upgrade, "SkillName" + std::to_string(s), back), 0.05f) << s;
    EXPECT_GT(DrawnShare(upgrade, "Plus,1", back), 0.05f) << "its plus sign";

    // The pointer resting on the class rating's row: its tooltip opens over the screen.
    auto special = UiDriver::WidgetCenter("SkillName4");
    ASSERT_TRUE(special);
    // The pointer only moves, without a press, and the frames after it give the tooltip time to
    // open before the capture.
    UiDriver::PointerMove(*special);
    for (int i = 0; i < 3; ++i) Frame();
    const char* tipShot = std::getenv("STACKUP_REPORT_TOOLTIP_SHOT");
    path = tipShot ? std::string(tipShot) : (ReportTest::dir / "tooltip.png").string();
    ASSERT_TRUE(backend->SaveScreenshot(path));
    Png tip = Png::Load(path);
    EXPECT_GT(DrawnShare(tip, "TooltipHeader", tip.At(8, 8)), 0.05f) << "the rating's name";
    EXPECT_GT(DrawnShare(tip, "TooltipBody", tip.At(8, 8)), 0.03f) << "what it does";
}

}  // namespace
