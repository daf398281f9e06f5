#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/tween/Spline.h"
#include "support/EngineFixture.h"

namespace {

using engine::Spline;
using engine::Vector3;

void expectNear(Vector3 a, Vector3 b, float tolerance = 1e-5f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

TEST(SplineTest, PassesThroughEveryNodeAtEqualShares) {
    std::vector<Vector3> nodes{{0, 0, 0}, {1, 0, 2}, {3, 1, 2}, {4, 0, 0}, {6, 0, 1}};
    Spline spline(nodes);
    for (size_t k = 0; k < nodes.size(); ++k) expectNear(spline.PointAt(float(k) / 4.0f), nodes[k]);
    // Outside [0, 1] the curve holds its ends.
    expectNear(spline.PointAt(-0.5f), nodes.front());
    expectNear(spline.PointAt(1.5f), nodes.back());
}

TEST(SplineTest, EvenlySpacedCollinearNodesGiveAStraightUniformLine) {
    // The extrapolated ends keep the first and last spans straight and uniform.
    Spline spline({{0, 0, 0}, {0, 0, 1}, {0, 0, 2}});
    expectNear(spline.PointAt(0.25f), {0, 0, 0.5f});
    expectNear(spline.PointAt(0.9f), {0, 0, 1.8f});
    EXPECT_NEAR(spline.Length(), 2.0f, 1e-5f);
    EXPECT_NEAR(Spline::Length({{0, 0, 0}, {3, 0, 4}}), 5.0f, 1e-5f);
}

TEST(SplineTest, CoincidingEndsCloseTheCurveSmoothly) {
    auto direction = [](const Spline& s, float from, float to) {
        return (s.PointAt(to) - s.PointAt(from)).normalized();
    };
    Spline closed({{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {0, 0, 1}, {0, 0, 0}});
    Vector3 leaving = direction(closed, 0, 1e-4f);
    Vector3 arriving = direction(closed, 1 - 1e-4f, 1);
    EXPECT_NEAR(leaving.x, arriving.x, 5e-3f);
    EXPECT_NEAR(leaving.z, arriving.z, 5e-3f);
    EXPECT_NEAR(leaving.z, -0.7071f, 5e-3f);
    // An open curve through nearly the same points leaves straight toward its second node.
    Spline open({{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {0, 0, 1}, {0, 0, 0.1f}});
    EXPECT_NEAR(direction(open, 0, 1e-4f).x, 1, 1e-3f);
}

TEST(SplineTest, DegenerateNodeLists) {
    EXPECT_EQ(Spline({}).PointAt(0.5f), Vector3::zero());
    EXPECT_EQ(Spline({{2, 3, 4}}).PointAt(0.7f), (Vector3{2, 3, 4}));
    EXPECT_EQ(Spline({{2, 3, 4}}).Length(), 0.0f);
    // Two nodes on one point: a curve of no length, and no failure.
    Spline still({{1, 0, 1}, {1, 0, 1}});
    EXPECT_EQ(still.Length(), 0.0f);
    expectNear(still.PointAt(0.5f), {1, 0, 1});
    EXPECT_EQ(Spline({{0, 0, 0}, {1, 0, 0}}).DrawPoints().size(), 41u);
}

// The curve's formula written out with its four control points, summed in its own order: movers replay
// from recordings, so the curve must give these very floats.
Vector3 catmullRom(Vector3 a, Vector3 b, Vector3 c, Vector3 d, float u) {
    const float u2 = u * u, u3 = u2 * u;
    return ((-a + b * 3.0f - c * 3.0f + d) * u3 + (a * 2.0f - b * 5.0f + c * 4.0f - d) * u2 + (c - a) * u +
            b * 2.0f) *
           0.5f;
}

TEST(SplineTest, PointsAndLengthsAreTheFormulasOwnFloats) {
    const std::vector<Vector3> nodes{
        {0.3f, 0.01f, 1.7f}, {1.15f, 0, 2.05f}, {2, 0.01f, 2.4f}, {2.9f, 0, 3.3f}};
    const Spline spline(nodes);
    const Vector3 before = nodes[0] * 2.0f - nodes[1], after = nodes[3] * 2.0f - nodes[2];
    const std::vector<Vector3> control{before, nodes[0], nodes[1], nodes[2], nodes[3], after};
    float length = 0;
    Vector3 previous = nodes[0];
    for (int i = 0; i <= 80; ++i) {
        const float t = float(i) / 80.0f;
        const int span = std::min(int(std::floor(t * 3.0f)), 2);
        const float u = t * 3.0f - float(span);
        const Vector3 expected = catmullRom(control[size_t(span)], control[size_t(span) + 1],
                                            control[size_t(span) + 2], control[size_t(span) + 3], u);
        ASSERT_EQ(spline.PointAt(t), expected) << "t " << t;
        if (i > 0) length += Vector3::Distance(previous, expected);
        previous = expected;
    }
    EXPECT_EQ(spline.Length(), length);
    // The length through two nodes, open and closed, is that of the curve built through them.
    for (const auto& [from, to] : {std::pair<Vector3, Vector3>{{0.3f, 0.01f, 1.7f}, {1.15f, 0, 2.05f}},
                                   std::pair<Vector3, Vector3>{{2, 0.01f, 2.4f}, {2, 0.01f, 2.4f}}})
        EXPECT_EQ(Spline::Length(from, to), Spline({from, to}).Length());
}

class SplinePlacementTest : public EngineTest {};

TEST_F(SplinePlacementTest, PlacesATransformOnTheCurve) {
    engine::Object* object = engine::Object::Create("Mover");
    Spline({{0, 0, 0}, {0, 0, 4}}).PlaceAt(object->transform(), 0.5f);
    expectNear(object->transform().position(), {0, 0, 2});
}

}  // namespace
