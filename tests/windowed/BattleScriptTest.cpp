// The first mission played by the game itself in a window on the virtual display, from a script of taps and
// drags only: the door choice, each turn's orders, the breach, a replay and the end. The screenshots the
// script asks for are each checked for what they must show. The virtual clock drives the frames, so a slow
// machine sees the same ones.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <map>
#include <sstream>

#include "Png.h"
#include "WindowedFixture.h"
#include "Xvfb.h"
#include "engine/input/InputScript.h"
#include "support/BuildDirs.h"
#include "support/TempDir.h"

namespace {

using windowed::Distance;

struct Point {
    float x, y;  // screen pixels from the bottom left, as the script counts them
};

// Where the battle camera shows them in the script's frames (their cells projected at those frames).
constexpr Point kSoldiersInPlanning[] = {{414, 273}, {640, 267}, {501, 187}, {588, 191}};  // chests
constexpr Point kShooter{925, 320}, kTarget{1102, 306};                                    // chests
// The shot's target, who falls: his chest and his cell's floor.
constexpr Point kFallenStanding{1102, 306}, kFallenFloor{1091, 298};

// Dark pixels: the uniforms, hair and boots, which neither the floor's greys nor the walls are.
int DarkPixelsAround(const Png& image, Point p, float r) {
    int dark = 0;
    for (float y = p.y - r; y <= p.y + r; y += 1)
        for (float x = p.x - r; x <= p.x + r; x += 1) {
            const engine::Color32 c = image.At(x, y);
            dark += std::max({c.r, c.g, c.b}) < 80;
        }
    return dark;
}

// The enemies' clothes: brown, redder than the crates' and darker than the walls.
int BrownPixelsAround(const Png& image, Point p, float rx, float ry) {
    int brown = 0;
    for (float y = p.y - ry; y <= p.y + ry; y += 1)
        for (float x = p.x - rx; x <= p.x + rx; x += 1) {
            const engine::Color32 c = image.At(x, y);
            brown += c.r > c.g + 25 && c.g >= c.b && c.r > c.b + 40 && c.r > 60 && c.r < 220;
        }
    return brown;
}

// A figure's pixels, his clothes or the dark of his hair, boots and gun.
int FigurePixelsAround(const Png& image, Point p, float rx, float ry) {
    int figure = 0;
    for (float y = p.y - ry; y <= p.y + ry; y += 1)
        for (float x = p.x - rx; x <= p.x + rx; x += 1) {
            const engine::Color32 c = image.At(x, y);
            const bool brown = c.r > c.g + 25 && c.g >= c.b && c.r > c.b + 40 && c.r > 60 && c.r < 220;
            figure += brown || std::max({c.r, c.g, c.b}) < 80;
        }
    return figure;
}

// The portraits' faces, from the bottom box (soldier 0) up.
constexpr Point kFaces[] = {{89, 116}, {89, 282}, {89, 447}, {89, 613}};

// Pixels of two 80 x 80 squares, around `a` and `b`, that differ clearly.
int FaceDifference(const Png& image, Point a, Point b) {
    int changed = 0;
    for (float dy = -40; dy < 40; dy += 1)
        for (float dx = -40; dx < 40; dx += 1)
            changed += Distance(image.At(a.x + dx, a.y + dy), image.At(b.x + dx, b.y + dy)) > 60;
    return changed;
}

// The rims of the reachable cells' markers in a screen rectangle: near-black grey pixels with the floor's
// or the marker's mid grey 3 pixels to either side, across or along. The figures' dark parts and the
// walls' shadows are wider than a rim, and the floor's greys are never so dark.
int ReachableCellPixels(const Png& image, float x0, float y0, float x1, float y1) {
    auto neutral = [](engine::Color32 c, int low, int high) {
        const int lo = std::min({c.r, c.g, c.b}), hi = std::max({c.r, c.g, c.b});
        return lo >= low && hi <= high && hi - lo < 8;
    };
    auto midGrey = [&](float x, float y) { return neutral(image.At(x, y), 95, 140); };
    int rim = 0;
    for (float y = y0; y < y1; y += 1)
        for (float x = x0; x < x1; x += 1)
            if (neutral(image.At(x, y), 0, 39))
                rim += (midGrey(x - 3, y) && midGrey(x + 3, y)) || (midGrey(x, y - 3) && midGrey(x, y + 3));
    return rim;
}

// Pixels within `r` of the segment from `a` to `b` that differ between the frames, on its middle part only
// (from 15% to 85% of the way), between the two figures at its ends.
int ChangedAlongSegment(const Png& before, const Png& after, Point a, Point b, float r) {
    const float dx = b.x - a.x, dy = b.y - a.y, length2 = dx * dx + dy * dy;
    int changed = 0;
    for (float y = std::min(a.y, b.y) - r; y <= std::max(a.y, b.y) + r; y += 1)
        for (float x = std::min(a.x, b.x) - r; x <= std::max(a.x, b.x) + r; x += 1) {
            const float along = ((x - a.x) * dx + (y - a.y) * dy) / length2;
            const float across = std::fabs((x - a.x) * dy - (y - a.y) * dx) / std::sqrt(length2);
            if (along >= 0.15f && along <= 0.85f && across <= r)
                changed += Distance(before.At(x, y), after.At(x, y)) > 40;
        }
    return changed;
}

// The share of a coarse grid of pixels in which two frames differ.
float ChangedShare(const Png& a, const Png& b) {
    int changed = 0, all = 0;
    for (float y = 5; y < float(a.height); y += 23)
        for (float x = 5; x < float(a.width); x += 29) {
            ++all;
            changed += Distance(a.At(x, y), b.At(x, y)) > 30;
        }
    return float(changed) / float(all);
}

}  // namespace

TEST(BattleScriptTest, TheFirstMissionIsWonByTapsAndWatchedToItsEnd) {
    if (!xvfb::Available()) GTEST_SKIP() << "xvfb-run is not installed";
    const std::string scriptPath =
        std::string(STACKUP_SOURCE_DIR) + "/tests/windowed/scripts/first_mission.script";
    std::ifstream file(scriptPath);
    std::stringstream text;
    text << file.rdbuf();
    std::string error;
    std::optional<engine::InputScript> script = engine::InputScript::Parse(text.str(), 1.0f / 60, error);
    ASSERT_TRUE(script) << error;

    TempDir dir;
    const std::filesystem::path data = dir / "data";
    xvfb::Result run = xvfb::Run(std::string("'") + STACKUP_TEST_BINARY_DIR +
                                 "/stackup' --level Killhouse_Hunt_01 --difficulty 1 --seed 1 --script '" +
                                 scriptPath + "' --frames " + std::to_string(script->lastFrame()) +
                                 " --data-dir '" + data.string() + "'");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("turn 1: soldiers up 4/4"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("mission over: won"), std::string::npos) << "the taps do not win\n"
                                                                       << run.output;

    // The shots are kept in the build folder for whoever wants to look at them.
    const std::filesystem::path kept =
        std::filesystem::path(STACKUP_TEST_BINARY_DIR) / "BattleScriptScreenshots";
    std::filesystem::create_directories(kept);
    std::map<std::string, Png> shots;
    for (const engine::InputScript::Screenshot& s : script->screenshots()) {
        Png image = Png::Load((data / s.name).string());
        ASSERT_EQ(image.width, 1280) << s.name << " was not written";
        EXPECT_FALSE(image.Flat()) << s.name << " is one flat colour";
        std::filesystem::copy_file(data / s.name, kept / s.name,
                                   std::filesystem::copy_options::overwrite_existing);
        shots[s.name] = std::move(image);
    }
    for (const char* name : {"move_tool.png", "door_entry.png", "planning.png", "before_shot.png", "shot.png",
                             "death.png", "end.png"})
        ASSERT_TRUE(shots.count(name)) << "the script takes no " << name;

    // The door entry is the cutscene's close view, not the tactical one with its HUD.
    EXPECT_GT(ChangedShare(shots["door_entry.png"], shots["planning.png"]), 0.4f);
    EXPECT_GT(DarkPixelsAround(shots["door_entry.png"], {640, 360}, 120), 8000)
        << "no figure in the close view";

    // Planning: every soldier's figure stands where his cell is shown, and the portrait bar is drawn.
    const Png& planning = shots["planning.png"];
    for (size_t i = 0; i < std::size(kSoldiersInPlanning); ++i)
        EXPECT_GE(DarkPixelsAround(planning, kSoldiersInPlanning[i], 6), 40)
            << "soldier " << i << " is not drawn";
    const engine::Color32 frame = planning.At(30, 600);
    EXPECT_GT(std::min({frame.r, frame.g, frame.b}), 200) << "the first portrait's frame is not drawn";
    // Each soldier's health bar, in full health, takes the band's green.
    for (float barY : {47.f, 212.f, 378.f, 543.f}) {  // counted from the bottom, as the frame above
        const engine::Color32 bar = planning.At(70, barY);
        EXPECT_TRUE(bar.g > 190 && bar.r > 100 && bar.r < 185 && bar.b < 60)
            << "the health bar at y " << barY << " is " << int(bar.r) << "," << int(bar.g) << ","
            << int(bar.b);
    }

    // The first soldier's move tool: the cells he may reach are marked, the four soldiers wear four faces,
    // and a hunt shows no bomb bar under the portraits.
    const Png& moveTool = shots["move_tool.png"];
    EXPECT_GT(ReachableCellPixels(moveTool, 190, 0, 1070, 420), 2500) << "the reachable cells are not marked";
    // The yard east of the building lies beyond his turn's walk.
    EXPECT_EQ(ReachableCellPixels(moveTool, 960, 80, 1075, 300), 0) << "cells out of reach are marked";
    for (size_t i = 0; i < std::size(kFaces); ++i)
        for (size_t j = i + 1; j < std::size(kFaces); ++j)
            EXPECT_GT(FaceDifference(moveTool, kFaces[i], kFaces[j]), 150)
                << "soldiers " << i << " and " << j << " wear the same face";
    // Where a bomb mission's bars and ticks are drawn: under the column, or right of it below the buttons.
    int bombBar = 0;
    using Strip = std::array<float, 4>;  // left, bottom, right, top
    for (const auto& [x0, y0, x1, y1] : {Strip{10, 0, 160, 18}, Strip{240, 625, 390, 675}})
        for (float y = y0; y < y1; y += 1)
            for (float x = x0; x < x1; x += 1) {
                const engine::Color32 c = moveTool.At(x, y);
                bombBar += std::min({c.r, c.g, c.b}) > 200;
            }
    EXPECT_EQ(bombBar, 0) << "a bomb bar shows in a hunt";

    // The shot: the frame changes along the line from the shooter to his target (tracer, hit).
    // (A shot across a room: its streak is short beside the soldier who fires.)
    EXPECT_GT(ChangedAlongSegment(shots["before_shot.png"], shots["shot.png"], kShooter, kTarget, 10), 100)
        << "nothing of the shot is drawn between the shooter and his target";

    // The death: the shot's target stood upright on his cell before the shot, no longer does, and his body
    // lies on the floor within a cell or so of it.
    const Png& death = shots["death.png"];
    const Png& standing = shots["before_shot.png"];
    EXPECT_GT(BrownPixelsAround(standing, kFallenStanding, 20, 20), 150)
        << "the enemy is not seen standing before";
    EXPECT_GT(DarkPixelsAround(standing, kFallenFloor, 15), 100) << "his boots are not seen before";
    // His shoulders and head stood just above his chest. His fall lies toward the squad, on the far side of
    // the view, so his body may lie across that band: what shows he is down is that his boots have left his
    // cell.
    const Point shoulders{kFallenStanding.x, kFallenStanding.y + 23};
    EXPECT_GT(FigurePixelsAround(standing, shoulders, 12, 13), 150) << "his shoulders are not seen before";
    EXPECT_LT(DarkPixelsAround(death, kFallenFloor, 15), 20) << "he still stands";
    EXPECT_GT(BrownPixelsAround(death, kFallenStanding, 25, 70), 300) << "no body down near his cell";

    // The end: the mission-complete banner (its orange letters) over the level.
    const Png& end = shots["end.png"];
    int orange = 0;
    for (float y = 470; y < 530; y += 1)
        for (float x = 440; x < 840; x += 1) {
            const engine::Color32 c = end.At(x, y);
            orange += c.r > 200 && c.g > 120 && c.g < 200 && c.b < 80;
        }
    EXPECT_GT(orange, 1500) << "the mission-complete banner is not drawn";
}
