#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "Png.h"
#include "Xvfb.h"
#include "support/BuildDirs.h"
#include "support/TempDir.h"

// The game itself, started in a window on the virtual display, writes the frame it was asked for.
TEST(WindowedPlayerTest, StackupWritesTheRequestedFrame) {
    if (!xvfb::Available()) GTEST_SKIP() << "xvfb-run is not installed";
    TempDir dir;
    std::string shot = (dir / "shot.png").string();
    std::string command = std::string("'") + STACKUP_TEST_BINARY_DIR + "/stackup' --screenshot '" + shot +
                          "' --screenshot-frame 3 --data-dir '" + (dir / "data").string() + "'";
    xvfb::Result run = xvfb::Run(command);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("screenshot written"), std::string::npos) << run.output;
    Png image = Png::Load(shot);
    EXPECT_EQ(image.width, 1280) << "no PNG at " << shot;
    EXPECT_EQ(image.height, 720);
}

namespace {

// Runs the game on the virtual display with a script and returns its screenshot of one frame.
Png ShotOfFrame(TempDir& dir, const std::string& script, int frame, xvfb::Result& run) {
    std::string scriptPath = dir.Write("run.script", script).string();
    std::string shot = (dir / ("frame" + std::to_string(frame) + ".png")).string();
    run = xvfb::Run(std::string("'") + STACKUP_TEST_BINARY_DIR + "/stackup' --script '" + scriptPath +
                    "' --screenshot '" + shot + "' --screenshot-frame " + std::to_string(frame) +
                    " --data-dir '" + (dir / ("data" + std::to_string(frame))).string() + "'");
    return Png::Load(shot);
}

// Whether some pixel of the row at height y (from the bottom) between x0 and x1 is near white.
bool BrightPixelInRow(const Png& image, float y, float x0, float x1) {
    for (float x = x0; x < x1; x += 1.0f) {
        engine::Color32 c = image.At(x, y);
        if (c.r > 200 && c.g > 200 && c.b > 200) return true;
    }
    return false;
}

}  // namespace

// Replayed input runs on the virtual clock, so frame numbers name points of the start-up sequence: the
// title screen waits for its tap from about frame 700, and the tap at 900 leads to the loading scene.
TEST(WindowedPlayerTest, StackupShowsTheTitleAndThenTheLoadingScene) {
    if (!xvfb::Available()) GTEST_SKIP() << "xvfb-run is not installed";
    TempDir dir;
    const std::string script = "900 tap 640 360\n";
    xvfb::Result run;
    Png title = ShotOfFrame(dir, script, 890, run);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    ASSERT_EQ(title.width, 1280);
    EXPECT_FALSE(title.Flat());
    EXPECT_TRUE(BrightPixelInRow(title, 440, 100, 1180)) << "the title text is not drawn";

    Png loading = ShotOfFrame(dir, script, 1010, run);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("scene loaded: LoadingLand"), std::string::npos) << run.output;
    EXPECT_FALSE(loading.Flat());
    EXPECT_TRUE(BrightPixelInRow(loading, 510, 400, 880)) << "the loading caption is not drawn";
}

// The battle opened from the command line plays in the window as it does headless.
TEST(WindowedPlayerTest, TheBattleOfALevelPlaysInTheWindow) {
    if (!xvfb::Available()) GTEST_SKIP() << "xvfb-run is not installed";
    TempDir dir;
    xvfb::Result run =
        xvfb::Run(std::string("'") + STACKUP_TEST_BINARY_DIR +
                  "/stackup' --level Killhouse --seed 5 --turns 1 --orders '" + STACKUP_SOURCE_DIR +
                  "/tests/smoke/killhouse.orders' --data-dir '" + (dir / "data").string() + "'");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("turn 1: soldiers up 4/4"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("turns run out after 1"), std::string::npos) << run.output;
    // The same battle headless: every soldier and enemy ends the turn on the same cell with the same health
    // (worn armour included), and the recording's digest is the same.
    xvfb::Result headless = xvfb::Run(std::string("'") + STACKUP_TEST_BINARY_DIR +
                                      "/stackup' --headless --level Killhouse --seed 5 --turns 1 --orders '" +
                                      STACKUP_SOURCE_DIR + "/tests/smoke/killhouse.orders' --data-dir '" +
                                      (dir / "headless").string() + "'");
    ASSERT_EQ(headless.exitCode, 0) << headless.output;
    auto turnLines = [](const std::string& output) {
        std::istringstream in(output);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);)
            if (line.rfind("turn", 0) == 0) lines.push_back(line);
        return lines;
    };
    EXPECT_FALSE(turnLines(run.output).empty());
    EXPECT_EQ(turnLines(run.output), turnLines(headless.output));
}
