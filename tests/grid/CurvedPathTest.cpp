/*
 * Checks the curve a character walks along: how a list of placements becomes nodes and spans, how
 * ticks carry a character over them, and how the curve turns back into cells. The tests build
 * their placements with the fixture's route helper, hand them to a CurvedPath and, where movement
 * matters, tick that path against a character from mover. Tick takes its speed as a share of the
 * whole curve per second, so a speed in cells is first divided by lengthAlongPath. A separate
 * fixture at the end covers a marker that pulses on the real-time clock.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "combat/PlayerCharacter.h"
#include "engine/core/Object.h"
#include "grid/CharacterPlacementPath.h"
#include "grid/CurvedPath.h"
#include "grid/GridCell.h"
#include "grid/PulsingRotationNode.h"
#include "mission/GameRecording.h"
#include "shell/VykTimer.h"
#include "support/AsciiGrid.h"
#include "support/GridTest.h"

namespace {

using Placements = std::vector<std::shared_ptr<CharacterPlacement>>;

// Gives every test a new 12 x 12 floor without walls, so routes may use cells (0, 0) to (11, 11).
class CurvedPathTest : public GridTest {
protected:
    void SetUp() override {
        GridTest::SetUp();
        grid = std::make_unique<AsciiGrid>(std::vector<std::string>(12, std::string(12, '.')));
    }
    // All placements get the same facing; a test that needs different ones sets rot on the path's
    // placements afterwards. They hold plain pointers to cells of the grid member, so the grid has
    // to stay alive as long as they are used.
    Placements route(const std::vector<std::pair<int, int>>& cells, float facing = 0) {
        Placements out;
        for (auto [x, z] : cells)
            out.push_back(std::make_shared<CharacterPlacement>(&grid->at(x, z), facing));
        return out;
    }
    // The body object has to be set by hand here, because the tests read the walked position from
    // its transform.
    PlayerCharacter& mover() {
        auto* c = engine::Object::Create("Mover")->AddComponent<PlayerCharacter>();
        c->place.virtuaMan = engine::Object::Create("Body");
        return *c;
    }
    std::unique_ptr<AsciiGrid> grid;
};

TEST_F(CurvedPathTest, NodesAndSpansOfShortRoutes) {
    CurvedPath one(route({{1, 1}, {2, 1}}), true, true);
    // A route of n cells has 2n - 1 nodes: the cells themselves and one midpoint per hop. Two
    // cells give 3 nodes and 2 spans, and the midpoint of (1, 1) and (2, 1) lies at x = 1.5.
    ASSERT_EQ(one.nodes.size(), 3u);
    EXPECT_EQ(one.nodes[0], (engine::Vector3{1, 0.01f, 1}));
    EXPECT_EQ(one.nodes[1], (engine::Vector3{1.5f, 0, 1}));
    EXPECT_EQ(one.nodes[2], (engine::Vector3{2, 0.01f, 1}));
    ASSERT_EQ(one.pathSegmentsArray.size(), 2u);
    EXPECT_FLOAT_EQ(one.pathSegmentsArray[0].endPercentage, 0.5f);
    EXPECT_FLOAT_EQ(one.pathSegmentsArray[1].startPercentage, 0.5f);
    EXPECT_EQ(one.lineTips.size(), 2u);
    // A single straight hop gets its two tips but no ribbon, while the single diagonal hop further
    // down does get ribbon rows.
    EXPECT_FALSE(one.drawnLine);
    EXPECT_TRUE(one.ribbon.vertices.empty());
    one.destroyLine();

    CurvedPath three(route({{1, 1}, {1, 2}, {1, 3}}), true, true);
    EXPECT_EQ(three.nodes.size(), 5u);
    EXPECT_EQ(three.pathSegmentsArray.size(), 4u);
    EXPECT_EQ(three.leftVertices.size(), 24u);  // 11 rows from the first step, 13 from the second
    // Each row has a left and a right vertex, so 24 rows make 48. The 23 gaps between rows take
    // two triangles of three indices each: 23 * 6 = 138.
    EXPECT_EQ(three.ribbon.vertices.size(), 48u);
    EXPECT_EQ(three.ribbon.triangles.size(), 138u);
    EXPECT_TRUE(three.drawnLine);
    EXPECT_FLOAT_EQ(three.leftVertices[0].x, 1.1f);  // a step along +z puts the first edge toward +x
    EXPECT_FLOAT_EQ(three.leftVertices[0].y, -0.4f);
    three.destroyLine();
    EXPECT_TRUE(three.lineTips.empty());

    CurvedPath diagonal(route({{1, 1}, {2, 2}}), true, true);
    EXPECT_EQ(diagonal.leftVertices.size(), 9u);
    diagonal.destroyLine();

    CurvedPath unrotated(route({{1, 1}, {2, 1}, {3, 1}}), true, false);
    EXPECT_TRUE(unrotated.lineTips.empty()) << "only curves with rotations are drawn";
}

TEST_F(CurvedPathTest, LongHopsGetTwoControlPoints) {
    CurvedPath mostlyX(route({{0, 0}, {7, 1}}), false, false);
    ASSERT_EQ(mostlyX.nodes.size(), 4u);
    // The longer axis is split at a quarter and three quarters, the shorter one at its middle: 7 *
    // 0.25 = 1.75 and 7 * 0.75 = 5.25 along x, with z at 0.5 for both points.
    EXPECT_EQ(mostlyX.nodes[1], (engine::Vector3{1.75f, 0, 0.5f}));
    EXPECT_EQ(mostlyX.nodes[2], (engine::Vector3{5.25f, 0, 0.5f}));
    CurvedPath alongZ(route({{2, 0}, {2, 8}}), false, false);
    ASSERT_EQ(alongZ.nodes.size(), 4u);
    EXPECT_EQ(alongZ.nodes[1], (engine::Vector3{2, 0, 2}));
    EXPECT_EQ(alongZ.nodes[2], (engine::Vector3{2, 0, 6}));
}

TEST_F(CurvedPathTest, PositionAtATimeAlongTheRoute) {
    CurvedPath path(route({{1, 1}, {2, 1}, {3, 1}, {4, 1}}), false, true);
    bool ok = false;
    float facing = -1;
    // The first two arguments multiply to the distance walked: 1 * 1.25 puts the point 1.25 cells
    // past x = 1. Moving along +x is a facing of 90 degrees.
    engine::Vector3 p = path.positionAtTime(1, 1.25f, ok, facing);
    EXPECT_TRUE(ok);
    EXPECT_NEAR(p.x, 2.25f, 0.01f);
    EXPECT_NEAR(p.z, 1, 0.01f);
    EXPECT_NEAR(facing, 90, 0.5f);
    // Ten cells is past the end of this three-cell route, so ok turns false and the facing is
    // reset to 0 instead of keeping the 90 of the call before.
    path.positionAtTime(10, 1, ok, facing);
    EXPECT_FALSE(ok);
    EXPECT_EQ(facing, 0);
}

TEST_F(CurvedPathTest, TicksAdvanceOneSpanAtMostAndFollowTheFacings) {
    CurvedPath path(route({{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}}), false, true);
    PlayerCharacter& c = mover();
    // A speed of zero has no cell ahead, which is reported as null and not as the cell the
    // character stands on.
    EXPECT_EQ(path.cellWouldMoveTo(0), nullptr);
    EXPECT_EQ(path.cellWouldMoveTo(0.1f), &grid->at(1, 1));
    // 0.3 of the curve a tick passes more than two spans of an eighth, but only one is dropped per tick.
    const float fast = 0.3f / GameRecording::recordingDeltaTime;
    path.Tick(fast, c);
    // Five cells make 9 nodes and so 8 spans. The first tick drops none of them; the next two drop
    // one each.
    EXPECT_EQ(path.pathSegments.size(), 8u);
    path.Tick(fast, c);
    EXPECT_EQ(path.pathSegments.size(), 7u);
    path.Tick(fast, c);
    EXPECT_EQ(path.pathSegments.size(), 6u);
    while (path.Tick(fast, c)) {
    }
    // The end is exactly 1 although steps of 0.3 do not add up to it, so the last step is cut to
    // the end of the curve. Ticking again after that keeps returning false.
    EXPECT_EQ(path.pointOnPath, 1.0f);
    EXPECT_FALSE(path.Tick(fast, c));

    CurvedPath walk(route({{1, 1}, {2, 1}, {3, 1}, {3, 2}}), false, true);
    // The facings are changed after the path was built, on the placements it holds. The last one
    // keeps 0, which is the view direction expected once the walk is over.
    walk.placements[1]->rot = 45;
    walk.placements[2]->rot = 120;
    PlayerCharacter& w = mover();
    const float speed = 1.0f / walk.lengthAlongPath();  // one cell a second
    int previousIndex = 0;
    // The limit of 200 ticks stops the loop if the walk fails to end; the index check after it
    // then shows whether the last placement, index 3, was reached.
    for (int tick = 0; tick < 200 && walk.Tick(speed, w); ++tick) {
        EXPECT_GE(walk.indexVisited, previousIndex);
        previousIndex = walk.indexVisited;
        EXPECT_EQ(w.place.virtuaMan->transform().position().y, -0.5f);
    }
    EXPECT_EQ(walk.indexVisited, 3);
    EXPECT_EQ(w.sight.desiredDirectionOfView, 0.0f);
}

// The step reuses the point the cell-ahead test took; asking ahead (at the walking speed, at another, or not
// at all) must leave every step where the curve puts it, across span changes and both tick forms.
TEST_F(CurvedPathTest, AskingTheCellAheadNeverMovesAStep) {
    const auto cells = std::vector<std::pair<int, int>>{{1, 1}, {2, 1}, {3, 1}, {3, 2}, {3, 3}};
    const struct {
        const char* name;
        float askFactor;  // of the walking speed
        bool turning;
    } cases[] = {
        {"same speed", 1, false}, {"other speed", 1.5f, false}, {"same speed, fixed facing", 1, true}};
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.name);
        CurvedPath plain(route(cells), false, true), asked(route(cells), false, true);
        PlayerCharacter& a = mover();
        PlayerCharacter& b = mover();
        const float speed = 1.5f / plain.lengthAlongPath();
        bool going = true;
        for (int tick = 0; tick < 300 && going; ++tick) {
            // The result is ignored on purpose: what matters is whether the question itself
            // changes the step that follows. With a factor of 1.5 the point looked up belongs to
            // another speed and must not be used for that step.
            asked.cellWouldMoveTo(speed * tc.askFactor);
            going = tc.turning ? plain.Tick(speed, a, 90) : plain.Tick(speed, a);
            EXPECT_EQ(tc.turning ? asked.Tick(speed, b, 90) : asked.Tick(speed, b), going);
            const engine::Vector3 p = a.place.virtuaMan->transform().position(),
                                  q = b.place.virtuaMan->transform().position();
            // The bits are compared, not the values, so the smallest rounding difference fails.
            // The assert stops at the first tick that differs, since later ones would differ as
            // well.
            ASSERT_EQ(std::bit_cast<uint32_t>(p.x), std::bit_cast<uint32_t>(q.x)) << "tick " << tick;
            ASSERT_EQ(std::bit_cast<uint32_t>(p.z), std::bit_cast<uint32_t>(q.z)) << "tick " << tick;
            EXPECT_EQ(a.sight.directionOfMove, b.sight.directionOfMove);
        }
        // Shows that the loop ended because the route did, not because it ran into the limit of
        // 300 ticks.
        EXPECT_FALSE(going);
    }
}

TEST_F(CurvedPathTest, FixedFacingTicksTurnEvenAtTheEnd) {
    CurvedPath path(route({{1, 1}}), false, true);
    PlayerCharacter& c = mover();
    EXPECT_FALSE(path.Tick(1, c, 90));
    // The view turns from 0 towards 90 by a share of the gap, the tick length times 5, although a
    // route of one cell has nowhere to move.
    EXPECT_FLOAT_EQ(c.sight.directionOfView, 90 * GameRecording::recordingDeltaTime * 5);
    EXPECT_EQ(path.cellWouldMoveTo(1), nullptr);
    EXPECT_EQ(path.pathLength, 0);
    EXPECT_EQ(path.normalizedPathLength, 0);
}

TEST_F(CurvedPathTest, ARouteThroughOneCellTwiceIsWalkedToItsEnd) {
    CurvedPath path(route({{1, 1}, {2, 1}, {2, 1}, {3, 1}}), false, true);
    // The repeated cell is not merged away: four placements still give 2 * 4 - 1 = 7 nodes. The
    // hop from (2, 1) to (2, 1) covers no ground, yet its spans must have a length above zero and
    // a finite distortion for the walk to get past them.
    ASSERT_EQ(path.nodes.size(), 7u);
    for (const auto& span : path.pathSegmentsArray) {
        EXPECT_GT(span.length, 0.0f);
        EXPECT_TRUE(std::isfinite(span.distortion));
    }
    PlayerCharacter& c = mover();
    const float speed = 1.0f / path.lengthAlongPath();
    int ticks = 0;
    while (path.Tick(speed, c) && ticks < 1000) ++ticks;
    EXPECT_LT(ticks, 1000);
    EXPECT_EQ(path.pointOnPath, 1.0f);
    EXPECT_NEAR(c.place.virtuaMan->transform().position().x, 3, 1e-3f);
}

TEST_F(CurvedPathTest, ACurveTurnsBackIntoTheCellsItPasses) {
    CurvedPath path(route({{1, 1}, {2, 1}, {3, 2}, {3, 3}}), false, true);
    auto cells = path.toCharacterPlacementPath(false);
    std::vector<std::pair<int, int>> got;
    for (const auto& p : *cells->placements) got.emplace_back(p->cell->xCoordinate, p->cell->zCoordinate);
    ASSERT_GE(got.size(), 4u);
    EXPECT_EQ(got.front(), (std::pair<int, int>{1, 1}));
    EXPECT_EQ(got.back(), (std::pair<int, int>{3, 3}));
    // Neighbours in the list may be one diagonal step apart, which counts as 1 + 1 = 2. A larger
    // sum would mean that the curve skipped a cell.
    for (size_t i = 1; i < got.size(); ++i)
        EXPECT_LE(std::abs(got[i].first - got[i - 1].first) + std::abs(got[i].second - got[i - 1].second), 2);
}

class PulsingRotationNodeTest : public GridTest {};

TEST_F(PulsingRotationNodeTest, PulsesOnTheRealTimeClock) {
    engine::Object* marker = engine::Object::Create("Marker");
    auto* pulse = marker->AddComponent<PulsingRotationNode>();
    pulse->top = engine::Object::Create("Top", marker);
    RunFrames(16);  // the first frame starts the real-time clock, fifteen more make a quarter of a second
    // Guards the values below, which hold for this moment only: 15 frames of a sixtieth of a
    // second are 0.25 s.
    ASSERT_NEAR(VykTimer::time, 0.25f, 1e-4f);
    EXPECT_NEAR(pulse->tint.r, 0.625f, 1e-3f);
    EXPECT_EQ(pulse->tint.a, 1.0f);
    EXPECT_NEAR(pulse->top->transform().localScale().x, 1.25f, 1e-3f);
}

}  // namespace
