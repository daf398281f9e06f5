// The training level played in a window on the virtual display: the camera lesson's text in the message
// box, then, once the camera has been moved, turned and zoomed and the flashing portrait tapped, the first
// move's text and the ring around its goal cell. The frames are checked by their pixels.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "Png.h"
#include "WindowedFixture.h"
#include "Xvfb.h"
#include "support/BuildDirs.h"
#include "support/TempDir.h"

namespace {

using windowed::Distance;

// The message box under the command caption (pixels from the bottom left).
constexpr float kBoxLeft = 360, kBoxRight = 920, kBoxBottom = 520, kBoxTop = 600;

// The letters: near white, which neither the box's dark nor the level's greys and walls behind it are.
int LetterPixels(const Png& image) {
    int letters = 0;
    for (float y = kBoxBottom; y <= kBoxTop; y += 1)
        for (float x = kBoxLeft; x <= kBoxRight; x += 1) {
            const engine::Color32 c = image.At(x, y);
            letters += std::min({c.r, c.g, c.b}) > 200;
        }
    return letters;
}

int ChangedInBox(const Png& a, const Png& b) {
    int changed = 0;
    for (float y = kBoxBottom; y <= kBoxTop; y += 1)
        for (float x = kBoxLeft; x <= kBoxRight; x += 1) changed += Distance(a.At(x, y), b.At(x, y)) > 150;
    return changed;
}

// The goal ring's orange, on the level below the box and right of the portraits.
int RingPixels(const Png& image) {
    int orange = 0;
    for (float y = 60; y < kBoxBottom; y += 1)
        for (float x = 200; x < 1000; x += 1) {
            const engine::Color32 c = image.At(x, y);
            orange += c.r > 200 && c.g > 100 && c.g < 190 && c.b < 90;
        }
    return orange;
}

}  // namespace

TEST(TutorialScreenTest, TheFirstLessonsTextAndTheGoalRingAreOnScreen) {
    if (!xvfb::Available()) GTEST_SKIP() << "xvfb-run is not installed";
    TempDir dir;
    const std::filesystem::path data = dir / "data", script = dir / "training.script";
    {
        // The camera lesson: a drag pans, Q turns, the wheel zooms; then soldier 3's flashing portrait.
        std::ofstream out(script);
        out << "60 screenshot lesson.png\n100 down 640 300\n";
        for (int i = 1; i <= 12; ++i) out << 100 + i << " move " << 640 - 15 * i << " 300\n";
        out << "113 up 460 300\n120 key_down Q\n135 key_up Q\n140 wheel -1\n";
        out << "180 tap 93.75 594.38\n200 screenshot goal.png\n";
    }
    xvfb::Result run = xvfb::Run(std::string("'") + STACKUP_TEST_BINARY_DIR +
                                 "/stackup' --level TutorialLand2 --seed 1 --script '" + script.string() +
                                 "' --frames 205 --data-dir '" + data.string() + "'");
    ASSERT_EQ(run.exitCode, 0) << run.output;

    const std::filesystem::path kept = std::filesystem::path(STACKUP_TEST_BINARY_DIR) / "TutorialScreenshots";
    std::filesystem::create_directories(kept);
    for (const char* name : {"lesson.png", "goal.png"})
        std::filesystem::copy_file(data / name, kept / name,
                                   std::filesystem::copy_options::overwrite_existing);
    const Png lesson = Png::Load((data / "lesson.png").string());
    const Png goal = Png::Load((data / "goal.png").string());
    ASSERT_EQ(lesson.width, 1280);
    ASSERT_EQ(goal.width, 1280);

    EXPECT_GT(LetterPixels(lesson), 400) << "the camera lesson's text is not in the message box";
    EXPECT_EQ(RingPixels(lesson), 0) << "a goal ring shows before any move is asked for";
    EXPECT_GT(LetterPixels(goal), 400) << "the first move's text is not in the message box";
    EXPECT_GT(ChangedInBox(lesson, goal), 400) << "the box still shows the camera lesson";
    EXPECT_GT(RingPixels(goal), 30) << "no ring around the first goal cell";
}

TEST(TutorialScreenTest, TheNewcomersTapsAndDragsFinishTheTrainingInTheWindow) {
    if (!xvfb::Available()) GTEST_SKIP() << "xvfb-run is not installed";
    TempDir dir;
    const std::filesystem::path data = dir / "data";
    xvfb::Result run =
        xvfb::Run(std::string("'") + STACKUP_TEST_BINARY_DIR +
                  "/stackup' --level TutorialLand2 --seed 1 --script '" + STACKUP_SOURCE_DIR +
                  "/tests/smoke/newcomer_training.script' --frames 4001 --data-dir '" + data.string() + "'");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.output.find("is dropped"), std::string::npos) << "a tap missed its cell\n" << run.output;
    EXPECT_NE(run.output.find("turn 4: soldiers up 4/4"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("mission over: won"), std::string::npos) << run.output;

    // The end: the mission-complete title (orange letters) over the level.
    const Png won = Png::Load((data / "training_won.png").string());
    ASSERT_EQ(won.width, 1280);
    int orange = 0;
    for (float y = 480; y < 520; y += 1)
        for (float x = 440; x < 840; x += 1) {
            const engine::Color32 c = won.At(x, y);
            orange += c.r > 200 && c.g > 120 && c.g < 200 && c.b < 80;
        }
    EXPECT_GT(orange, 800) << "the training's mission-complete title is not drawn";
}
