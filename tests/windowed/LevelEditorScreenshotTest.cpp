// The level editor in a window: the script of the smoke test builds "Test Yard", then a crate follows the
// pointer over open floor. The shot shows the placed pieces, the editing grid's highlighted block and the
// palette with its footprint pictures.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "Png.h"
#include "WindowedFixture.h"
#include "Xvfb.h"
#include "support/BuildDirs.h"
#include "support/TempDir.h"

namespace {

using engine::Color32;

TEST(LevelEditorScreenshotTest, ShowsThePlacedPiecesTheHighlightedBlockAndThePalette) {
    if (!xvfb::Available()) GTEST_SKIP() << "xvfb-run is not installed";
    TempDir dir;
    std::ifstream in(std::string(STACKUP_SOURCE_DIR) + "/tests/smoke/editor_test_yard.script");
    std::stringstream script;
    for (std::string line; std::getline(in, line);)
        if (line.find("key_down T") == std::string::npos && line.find("key_up T") == std::string::npos)
            script << line << "\n";  // leave the level unsaved
    // Back to the crate (the palette's first entry, scrolled off the top) and over open floor at (9, 2).
    script
        << "160 move 1140 300\n161 wheel 1\n162 wheel 1\n163 wheel 1\n165 tap 1087 641\n168 move 684 278\n";
    script << "175 screenshot editor.png\n";
    const std::string path = dir.Write("editor.script", script.str()).string();
    xvfb::Result run =
        xvfb::Run(std::string("'") + STACKUP_TEST_BINARY_DIR + "/stackup' --editor 'Test Yard' --seed 3 " +
                  "--frames 180 --script '" + path + "' --data-dir '" + dir.path().string() + "'");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    Png shot = Png::Load((dir / "editor.png").string());
    ASSERT_EQ(shot.width, 1280) << run.output;
    auto near = [&shot](float x, float y, Color32 colour, int within) {
        return windowed::Distance(shot.At(x, y), colour) <= within;
    };
    // Pixels from the bottom left. The wall pieces west and east of the door, lit concrete.
    EXPECT_TRUE(near(400, 415, {203, 203, 201, 255}, 30));
    EXPECT_TRUE(near(650, 415, {203, 203, 201, 255}, 30));
    // The floor quad between the pieces.
    EXPECT_TRUE(near(400, 500, {166, 174, 191, 255}, 40));
    // The crate brush's cell: the highlighted block floats in the bright selection material.
    const Color32 cell = shot.At(685, 275);
    EXPECT_TRUE(cell.r > 200 && cell.g > 200 && cell.b > 200)
        << int(cell.r) << "," << int(cell.g) << "," << int(cell.b);
    // The palette: the railing's blue footprint and the door's yellow one on their dark plates.
    EXPECT_TRUE(near(1087, 235, {0, 0, 255, 255}, 40));
    EXPECT_TRUE(near(1200, 255, {255, 255, 0, 255}, 60));
    EXPECT_TRUE(near(1045, 160, {40, 44, 52, 255}, 20));
}

}  // namespace
