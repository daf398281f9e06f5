/*
 * Checks the geometry, colours and motion of the planning visuals: a compass ring, a pulsing
 * circle and a set of turning arcs. The compass tests call Tick with two angles and then read the
 * vertices of its two meshes, one for the pegs that mark the turn and one for the translucent rest
 * of the ring. The circle and the arcs are driven by frames on a virtual clock instead, so their
 * values can be worked out exactly. The circle follows real time and the arcs scaled time, which
 * is why both tests lower the time scale.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Object.h"
#include "engine/math/Mathf.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/time/Time.h"
#include "planning/Compass.h"
#include "planning/CylinderArc.h"
#include "planning/GlowingCircle.h"
#include "support/EngineFixture.h"

namespace {

class PlanningVisualsTest : public EngineTest {
protected:
    Compass& compass() {
        engine::Object* o = engine::Object::Create("RotationCompass");
        return *o->AddComponent<Compass>();
    }
    static const engine::Mesh& pegs(Compass& c) { return *c.pegsMeshFilter->sharedMesh; }
    static const engine::Mesh& arc(Compass& c) { return *c.transCircleFilter->sharedMesh; }
    // The angle in degrees of a mesh vertex in the ring's flat plane, in [0, 360).
    static float angleOf(engine::Vector3 v) {
        // atan2 gives radians from -pi to pi, and the divisor is one degree in radians. Negative
        // angles are moved up by a full turn, so -4 becomes 356. The small tolerance keeps a zero
        // that rounding made slightly negative from turning into almost 360.
        float a = std::atan2(v.z, v.x) / 0.017453292f;
        return a < -1e-3f ? a + 360 : a;
    }
};

TEST_F(PlanningVisualsTest, ACompassAtRestShowsAFullTranslucentRingAndNoPegs) {
    Compass& c = compass();
    c.Tick(0, 0);
    EXPECT_NEAR(c.transform().localEulerAngles().y, 90, 1e-3);
    EXPECT_FLOAT_EQ(c.tickDegreesToDraw, 0) << "a full turn of 360 is none";
    EXPECT_EQ(pegs(c).vertexCount(), 0);
    EXPECT_EQ(arc(c).vertexCount(), 90 * 4) << "90 segments of 4 degrees";
    // Each segment has four vertices of its own and two triangles, hence six indices.
    EXPECT_EQ(arc(c).triangles().size(), size_t(90 * 6));
}

TEST_F(PlanningVisualsTest, AQuarterTurnDrawsSixteenPegsAndTheRestAsSegmentsEndingExactlyAtThePegs) {
    Compass& c = compass();
    c.Tick(10, 100);
    // The turn is the difference between the two angles, 100 - 10.
    EXPECT_FLOAT_EQ(c.tickDegreesToDraw, 90);
    const engine::Mesh& p = pegs(c);
    // Pegs stand 5.625 degrees apart, so 90 degrees hold 16 of them, the first centred half a step
    // in.
    ASSERT_EQ(p.vertexCount(), 16 * 4);
    // Peg k is centred at 2.8125 * (2k + 1) degrees, two degrees wide; vertices inner, outer, inner, outer.
    EXPECT_NEAR(angleOf(p.vertices()[0]), 2.8125f - 1, 1e-3);
    EXPECT_NEAR(angleOf(p.vertices()[2]), 2.8125f + 1, 1e-3);
    EXPECT_NEAR(p.vertices()[0].magnitude(), 0.32f, 1e-5);
    EXPECT_NEAR(p.vertices()[1].magnitude(), 0.4f, 1e-5);
    // The last peg is number 15: its centre is 2.8125 * 31 = 87.1875, so its first edge lies at
    // 86.1875.
    EXPECT_NEAR(angleOf(p.vertices()[15 * 4]), 2.8125f * 31 - 1, 1e-3);
    const std::vector<int32_t> triangles = p.triangles();
    // The two triangles of a peg share the diagonal from vertex 0 to vertex 3, and the next peg
    // repeats the pattern with 4 added to each index.
    EXPECT_EQ(std::vector<int32_t>(triangles.begin(), triangles.begin() + 12),
              (std::vector<int32_t>{0, 1, 3, 0, 2, 3, 4, 5, 7, 4, 6, 7}));
    EXPECT_EQ(p.colors()[0], c.fullColor);
    EXPECT_EQ(p.normals()[0], engine::Vector3::up());

    const engine::Mesh& a = arc(c);
    ASSERT_EQ(a.vertexCount(), 68 * 4) << "270 degrees: 67 segments of 4 and one of 2";
    EXPECT_NEAR(angleOf(a.vertices()[2]), 356, 1e-3) << "segments run down from 360";
    // Segment 67 starts after 67 full ones, at 360 - 67 * 4 = 92. Only 2 degrees are left, so it
    // is cut short instead of running on into the pegs.
    EXPECT_NEAR(angleOf(a.vertices()[67 * 4]), 92, 1e-3);
    EXPECT_NEAR(angleOf(a.vertices()[67 * 4 + 2]), 90, 1e-3) << "the last ends where the pegs end";
    EXPECT_EQ(a.colors()[0], c.transColor);
}

TEST_F(PlanningVisualsTest, ACompassKeepsItsMeshesClampsThePegWidthAndHidesBothRenderers) {
    Compass& c = compass();
    c.degreesThickness = 20;
    c.Tick(0, 90);
    // The limit is applied by Tick and written back to the field.
    EXPECT_FLOAT_EQ(c.degreesThickness, 10);
    const engine::Mesh* first = &pegs(c);
    // Measured on the second peg, whose edges are 3.4375 and 13.4375. The first peg, widened to 10
    // degrees, would start below zero; angleOf would wrap that edge to about 358 and spoil the
    // difference.
    EXPECT_NEAR(angleOf(first->vertices()[6]) - angleOf(first->vertices()[4]), 10, 1e-3);
    c.Tick(0, 45);
    EXPECT_EQ(&pegs(c), first) << "the mesh is cleared and refilled, not replaced";
    // 45 degrees at 5.625 per peg give 8.
    EXPECT_EQ(pegs(c).vertexCount(), 8 * 4);

    c.ToggleMeshes(false);
    EXPECT_FALSE(c.pegsMeshFilter->gameObject()->GetComponent<engine::MeshRenderer>()->enabled());
    EXPECT_FALSE(c.transCircleFilter->gameObject()->GetComponent<engine::MeshRenderer>()->enabled());
    c.ToggleMeshes(true);
    EXPECT_TRUE(c.pegsMeshFilter->gameObject()->GetComponent<engine::MeshRenderer>()->enabled());
}

TEST_F(PlanningVisualsTest, AGlowingRingPulsesToWhiteAndBackOnTheRealTimeClock) {
    engine::Object* o = engine::Object::Create("Ring");
    auto* filter = o->AddComponent<engine::MeshFilter>();
    auto mesh = std::make_shared<engine::Mesh>("Ring");
    mesh->setVertices({{1, 0, 0}, {0, 0, 1}, {-1, 0, 0}});
    filter->setMesh(mesh);
    auto* ring = o->AddComponent<GlowingCircle>();
    ring->zadovMesh = filter;
    ring->unselectedColor = {0.2f, 0.4f, 0.6f, 1};
    engine::Time::setTimeScale(0.0001f);  // planning holds the game; the pulse goes on
    // Each frame advances the clock by 0.1 s, so the frame counts below are tenths of a second.
    engine::Time::UseVirtualClock(0.1f);
    // Calls add up: 6, 3 and 3 frames sample the pulse at 0.6, 0.9 and 1.2 s.
    auto colorAfter = [&](int frames) {
        RunFrames(frames);
        return filter->mesh()->colors();
    };
    std::vector<engine::Color> c = colorAfter(6);
    ASSERT_EQ(c.size(), 3u);
    EXPECT_NEAR(c[1].r, 1, 1e-4);
    EXPECT_NEAR(c[1].g, 1, 1e-4);
    c = colorAfter(3);
    // Midway between white and the unselected red of 0.2: (1 + 0.2) / 2 = 0.6.
    EXPECT_NEAR(c[0].r, 0.6f, 1e-4) << "halfway back at 0.9 s";
    c = colorAfter(3);
    EXPECT_NEAR(c[2].r, 0.2f, 1e-4);
    EXPECT_NEAR(c[2].b, 0.6f, 1e-4);
}

TEST_F(PlanningVisualsTest, ArcsTurnOppositeWaysAtTheirDrawnRatesOnScaledTime) {
    engine::Object* o = engine::Object::Create("Arcs");
    auto* arcs = o->AddComponent<CylinderArc>();
    // The rates are drawn at random, so only their ranges can be checked. Fixed values replace
    // them below to make the angles predictable.
    EXPECT_LE(arcs->topBottomRate, -5);
    EXPECT_GE(arcs->topBottomRate, -10);
    EXPECT_GE(arcs->middleRate, 2.5f);
    EXPECT_LE(arcs->middleRate, 5);
    arcs->topArc = engine::Object::Create("Top", o);
    arcs->middleArc = engine::Object::Create("Middle", o);
    arcs->bottomArc = engine::Object::Create("Bottom", o);
    arcs->topBottomRate = -8;
    arcs->middleRate = 4;
    arcs->speed = 2;
    engine::Time::UseVirtualClock(0.25f);
    RunFrames(1);
    // One frame turns the arc by rate * speed * time: -8 * 2 * 0.25 = -4 degrees. DeltaAngle is
    // needed because an Euler angle may be reported as 356 instead of -4.
    EXPECT_NEAR(engine::Mathf::DeltaAngle(0, arcs->topArc->transform().localEulerAngles().z), -4, 1e-3);
    EXPECT_NEAR(engine::Mathf::DeltaAngle(0, arcs->bottomArc->transform().localEulerAngles().z), -4, 1e-3);
    EXPECT_NEAR(arcs->middleArc->transform().localEulerAngles().z, 2, 1e-3);
    engine::Time::setTimeScale(0.0001f);
    RunFrames(4);
    // Four more frames at this scale add only 4 * 2 * 0.25 * 0.0001 * 4 = 0.0008 degrees, well
    // within the tolerance.
    EXPECT_NEAR(arcs->middleArc->transform().localEulerAngles().z, 2, 1e-2) << "nearly still while planning";
}

}  // namespace
