/*
 * Checks how a list of cells becomes an animation curve and how that curve is drawn as line
 * segments with a sphere. Each cell's x becomes a key's time and its y the key's value, both
 * rounded; drawing then samples between the leftmost and rightmost key.
 */
#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "grid/GridPathCurve.h"
#include "support/EngineFixture.h"

namespace {

class GridPathCurveTest : public EngineTest {
protected:
    GridPathCurve* Curve(std::vector<engine::Vector2> cells) {
        auto* c = engine::Object::Create("Curve")->AddComponent<GridPathCurve>();
        c->cells = std::move(cells);
        // The component is added to an active object, before cells is filled, so the curve must be
        // rebuilt by hand.
        c->RebuildCurve();
        return c;
    }
};

TEST_F(GridPathCurveTest, CellsBecomeRoundedKeysAndThePolylineStopsOneStepShortOfTheEnd) {
    GridPathCurve* c = Curve({{1, 2}, {4, 6}});
    ASSERT_EQ(c->curve.length(), 2);
    EXPECT_EQ(c->leftX, 1);
    EXPECT_EQ(c->rightX, 4);
    const engine::Gizmos g = c->DrawGizmos();
    // Ten nodes give nine segments. The step is (4 - 1) / 10 = 0.3, so the last node sits at 1 + 9
    // * 0.3 = 3.7 and not at 4.
    ASSERT_EQ(g.lines.size(), 9u);
    EXPECT_FLOAT_EQ(g.lines.front().from.x, 1);
    EXPECT_NEAR(g.lines.back().to.x, 3.7f, 1e-5f);
    EXPECT_FLOAT_EQ(g.lines.front().from.y, 0.6f);
    EXPECT_FLOAT_EQ(g.lines.front().from.z, 2);
    ASSERT_EQ(g.spheres.size(), 1u);
    EXPECT_FLOAT_EQ(g.spheres[0].radius, 1);
    EXPECT_EQ(g.spheres[0].color, engine::Color(1, 0, 0, 1));

    // Halves go to the even integer.
    GridPathCurve* halves = Curve({{2.5f, 3.5f}, {5.5f, -2.5f}});
    EXPECT_FLOAT_EQ(halves->curve.keys()[0].time, 2);
    EXPECT_FLOAT_EQ(halves->curve.keys()[0].value, 4);
    EXPECT_FLOAT_EQ(halves->curve.keys()[1].time, 6);
    EXPECT_FLOAT_EQ(halves->curve.keys()[1].value, -2);
}

TEST_F(GridPathCurveTest, TheNodeCountIsClampedAndKeptAndOneKeyDrawsNothing) {
    // Counts are held between 2 and 500, and drawing writes the clamped number back to
    // nodesToDraw.
    for (auto [asked, kept] : {std::pair{0, 2}, std::pair{1000, 500}, std::pair{7, 7}}) {
        GridPathCurve* c = Curve({{0, 0}, {10, 5}});
        c->nodesToDraw = asked;
        EXPECT_EQ(c->DrawGizmos().lines.size(), size_t(kept - 1));
        EXPECT_EQ(c->nodesToDraw, kept);
    }
    EXPECT_TRUE(Curve({{3, 3}})->DrawGizmos().lines.empty());
    EXPECT_TRUE(Curve({{3, 3}})->DrawGizmos().spheres.empty());
}

TEST_F(GridPathCurveTest, TheCurveIsRebuiltWhenTheSceneLoads) {
    engine::Object* o = engine::Object::Create("Curve");
    // Inactive until the cells are set, so that activation alone builds the curve.
    o->SetActive(false);
    auto* c = o->AddComponent<GridPathCurve>();
    c->cells = {{1, 1}, {3, 2}, {6, 1}};
    o->SetActive(true);
    EXPECT_EQ(c->curve.length(), 3);
    EXPECT_EQ(c->rightX, 6);
}

}  // namespace
