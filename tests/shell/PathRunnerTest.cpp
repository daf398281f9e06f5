/*
 * Tests the path component that moves a runner object along a curve through its nodes, and the
 * test scene built around it. An enabled path enters its nodes under its name, for lookup by
 * others, and each frame advances pointOnPath, from which the runner gets its place and heading.
 * Other tests cover filling in control points between hand-placed nodes and the key that shows the
 * path drawings.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Object.h"
#include "engine/input/Input.h"
#include "engine/math/Quaternion.h"
#include "shell/ShellTest.h"
#include "shell/components/GlidePath.h"
#include "shell/debug/DevScenes.h"
#include "shell/debug/GizmoOverlay.h"

using engine::Vector3;

namespace {

class PathRunnerTest : public ShellTest {
protected:
    // The path is registered by name when it is activated, so name, nodes and runner must be set
    // before that. Without a runner the path serves for lookup only.
    static GlidePath* MakePath(const std::string& name, std::vector<Vector3> nodes,
                               engine::Object* runner = nullptr) {
        engine::Object* o = engine::Object::Create("Path " + name);
        o->SetActive(false);
        auto* path = o->AddComponent<GlidePath>();
        path->pathName = name;
        path->nodes = std::move(nodes);
        path->moveAlongPathThing = runner;
        o->SetActive(true);
        return path;
    }
    // Press and release get a frame each, so the key is seen going down and is up again before
    // another press.
    static void PressKey(engine::KeyCode key) {
        engine::InputEvent down;
        down.type = engine::InputEvent::Type::KeyDown;
        down.key = key;
        engine::Input::Inject(down);
        RunFrames(1);
        down.type = engine::InputEvent::Type::KeyUp;
        engine::Input::Inject(down);
        RunFrames(1);
    }
};

TEST_F(PathRunnerTest, TheRunnerSpendsTimeInProportionToEachSectionsLengthAndStartsAgain) {
    engine::Object* runner = engine::Object::Create("Runner");
    GlidePath* path = MakePath("line", {{0, 0, 0}, {2, 0, 1}, {6, 0, 3}}, runner);
    RunFrames(1);
    ASSERT_TRUE(path->running());
    // The sections measure about 2.24 and 4.47, the square roots of 5 and 20. All three nodes lie
    // on one line, so the heading stays the same throughout.
    ASSERT_NEAR(path->pathSegments[1].length / path->pathSegments[0].length, 2, 1e-4f);

    // Frames on each section until the path starts again; the runner at the floor, turned about y only.
    int first = 0, second = 0, frames = 0;
    float lastPoint = 0;
    // The limit of 2000 frames ends the loop if the path never starts again. The middle node is at
    // x = 2, which is where the count changes from first to second.
    for (; frames < 2000; ++frames) {
        RunFrames(1);
        if (path->pointOnPath < lastPoint) break;  // the pass ended
        lastPoint = path->pointOnPath;
        (runner->transform().position().x < 2 ? first : second)++;
        EXPECT_FLOAT_EQ(runner->transform().position().y, GlidePath::kFloorHeight);
        const Vector3 e = runner->transform().eulerAngles();
        EXPECT_NEAR(std::fmod(e.x + 360, 360), 0, 1e-3f);
        EXPECT_NEAR(std::fmod(e.z + 360, 360), 0, 1e-3f);
    }
    // Twice the length must take twice the frames; the tolerance of one frame covers the frame
    // that crosses the middle node.
    EXPECT_NEAR(float(second), 2.0f * float(first), 1.0f) << first << " " << second;
    // The line runs 2 along x for every 1 along z, so the heading about y is about 63.4 degrees;
    // 57.29578 turns radians into degrees.
    EXPECT_NEAR(runner->transform().eulerAngles().y, std::atan2(2.0f, 1.0f) * 57.29578f, 0.5f);
    // About 1 / speed seconds a pass, at 60 frames a second.
    EXPECT_NEAR(float(frames) / 60, 1 / path->speed, 1.0f);
}

TEST_F(PathRunnerTest, PathsThatCannotRunStayWithOneLine) {
    engine::Object* runner = engine::Object::Create("Runner");
    runner->transform().setPosition({3, 3, 3});
    // One node, no nodes, and two equal nodes in a row, which make a section of length 0.
    for (auto nodes : {std::vector<Vector3>{{1, 0, 1}}, std::vector<Vector3>{},
                       std::vector<Vector3>{{0, 0, 0}, {0, 0, 0}, {1, 0, 0}}}) {
        // Empties the captured log so that the message found below comes from this round and not
        // from the one before.
        engine::Log::TakeCapture();
        GlidePath* path = MakePath("short", nodes, runner);
        RunFrames(3);
        EXPECT_FALSE(path->running()) << nodes.size();
        EXPECT_EQ(runner->transform().position(), (Vector3{3, 3, 3}));
        EXPECT_TRUE(engine::Log::CaptureContains("its runner stays"));
        path->gameObject()->SetActive(false);
    }
}

TEST_F(PathRunnerTest, NamesAreKeptCaseBlindAndOnlyAPathsOwnKeyGoesWhenItIsDisabled) {
    GlidePath* first = MakePath("Loop", {{0, 0, 0}, {1, 0, 0}});
    GlidePath* second = MakePath("LOOP", {{5, 0, 0}, {6, 0, 0}});
    // The name was already taken by the first path, so the second one, though enabled later, does
    // not replace its nodes.
    ASSERT_EQ(GlidePath::GetPath("lOoP"), first->nodes);
    // Disabling the second path must not drop the shared key, because the entry belongs to the
    // first.
    second->gameObject()->SetActive(false);
    EXPECT_EQ(GlidePath::GetPath("loop"), first->nodes);

    auto reversed = GlidePath::GetPathReversed("LOOP");
    ASSERT_TRUE(reversed);
    EXPECT_EQ((*reversed)[0], (Vector3{1, 0, 0}));
    // The reversed nodes are a copy; the path's own order is untouched.
    EXPECT_EQ(first->nodes[0], (Vector3{0, 0, 0}));

    first->gameObject()->SetActive(false);
    EXPECT_FALSE(GlidePath::GetPath("Loop"));
    EXPECT_TRUE(engine::Log::CaptureContains(
        "No path with that name (loop) exists! Are you sure you wrote it correctly?"));
}

TEST_F(PathRunnerTest, ControlPointsGoBetweenTheHandPlacedOnes) {
    struct Case {
        std::vector<Vector3> placed, expected;
    };
    // A long leg gets two points, at a quarter and three quarters along its longer axis and
    // halfway along the other: (0, 0) to (10, 2) gives (2.5, 1) and (7.5, 1). A short leg gets its
    // midpoint. Placed nodes end at height 0.01 whatever their own height, and the added points at
    // 0.
    const Case cases[] = {
        {{{0, 0, 0}, {10, 0, 2}}, {{0, 0.01f, 0}, {2.5f, 0, 1}, {7.5f, 0, 1}, {10, 0.01f, 2}}},
        {{{0, 0, 0}, {2, 0, 3}}, {{0, 0.01f, 0}, {1, 0, 1.5f}, {2, 0.01f, 3}}},
        {{{0, 0, 0}, {0, 0, 8}}, {{0, 0.01f, 0}, {0, 0, 2}, {0, 0, 6}, {0, 0.01f, 8}}},  // along z, dx 0
        {{{4, 5, 6}}, {{4, 0.01f, 6}}},
    };
    GlidePath* path = MakePath("gen", {{9, 9, 9}, {8, 8, 8}});
    for (const Case& c : cases) {
        // The same path is used for each case, so nodes must be replaced and not appended to.
        path->noControlPointNodes = c.placed;
        path->GenerateWithControlPoints();
        EXPECT_EQ(path->nodes, c.expected);
    }
    // No points: the nodes stay.
    path->noControlPointNodes.clear();
    path->GenerateWithControlPoints();
    EXPECT_EQ(path->nodes, cases[3].expected);
}

TEST_F(PathRunnerTest, TheSceneRunsItsFigureAndAKeyShowsThePathDrawings) {
    DevScenes::BuildPathRunnerTest();
    RunFrames(30);
    auto* overlay = engine::Object::Find("GizmoOverlay")->GetComponent<GizmoOverlay>();
    EXPECT_EQ(overlay->linesDrawn(), 0u);
    PressKey(engine::KeyCode::F1);
    // The path's curve, five node spheres, the grid curve and its marker sphere.
    EXPECT_EQ(overlay->linesDrawn(), 1u + 5 * 3 + 1 + 3);
    engine::Object* runner = engine::Object::Find("Runner");
    // Taken with the drawings switched on, to show that the runner keeps moving while they are
    // visible.
    const Vector3 before = runner->transform().position();
    RunFrames(10);
    EXPECT_NE(runner->transform().position(), before);

    auto* path = engine::Object::Find("GlidePath")->GetComponent<GlidePath>();
    PressKey(engine::KeyCode::G);
    // Four placed points make three legs, so the five nodes the scene started with become 4 + 6 =
    // 10.
    EXPECT_EQ(path->nodes.size(), 4u + 3 * 2);  // every leg longer than 6.5: two control points each
}

}  // namespace
