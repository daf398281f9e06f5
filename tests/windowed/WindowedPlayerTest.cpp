#include <gtest/gtest.h>

#include <filesystem>

#include "Png.h"
#include "Xvfb.h"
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
