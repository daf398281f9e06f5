/*
 * Checks lines with points set by hand and trails that gather points as their object moves. The
 * line test reads widths, colours and bounds straight after setting fields, while the trail test
 * needs RunFrames after each move, because points are added and aged per frame.
 */
#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "engine/core/Object.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/TrailRenderer.h"

using namespace engine;

namespace {
class RenderLineTest : public RenderTest {};
}  // namespace

TEST_F(RenderLineTest, PositionsWidthsAndBounds) {
    Object* o = Object::Create("line");
    o->transform().setPosition({0, 10, 0});
    auto* line = o->AddComponent<LineRenderer>();
    line->setPositionCount(2);
    line->SetPosition(1, {4, 0, 0});
    // With two points the valid indices are 0 and 1: a write past them is logged, and a read past
    // them gives zero.
    line->SetPosition(2, {9, 9, 9});
    EXPECT_TRUE(Log::CaptureContains("position index 2 outside 2 points"));
    EXPECT_EQ(line->GetPosition(5), Vector3::zero());
    line->startWidth = 1;
    line->endWidth = 0;
    line->widthMultiplier = 2;
    line->endColor = Color::black();
    // A quarter of the way from 1 to 0 is 0.75, times the multiplier 2.
    EXPECT_FLOAT_EQ(line->WidthAt(0.25f), 1.5f);
    EXPECT_EQ(line->ColorAt(0.5f), Color(0.5f, 0.5f, 0.5f, 1));
    // The box is padded by half the widest width, 2 / 2 = 1, even at the tapered end, so x ends at
    // 5. The object's y = 10 plays no part in world space.
    Bounds world = line->bounds();
    EXPECT_TRUE(Near(world.min(), {-1, -1, -1}));
    EXPECT_TRUE(Near(world.max(), {5, 1, 1}));
    line->useWorldSpace = false;  // now the points move with the object
    EXPECT_TRUE(Near(line->bounds().center, {2, 10, 0}));
}

TEST_F(RenderLineTest, TrailFollowsItsObjectAndForgetsOldPoints) {
    Object* o = Object::Create("trail");
    auto* trail = o->AddComponent<TrailRenderer>();
    trail->time = 0.5f;
    trail->minVertexDistance = 0.5f;
    trail->useWorldSpace = false;  // a trail is always in world space
    for (int i = 0; i < 30; ++i) {
        o->transform().setPosition({i * 0.25f, 0, 0});
        RunFrames(1);
    }
    EXPECT_TRUE(trail->useWorldSpace);
    // Points every other frame (0.5 apart), kept for 0.5 s = 30 frames: all 15 so far.
    ASSERT_EQ(trail->positionCount(), 15);
    // At i = 28 the object is at x = 7; the last move to 7.25 is too short to add a point.
    EXPECT_EQ(trail->GetPosition(0), Vector3(7, 0, 0));  // newest first
    RunFrames(40);                                       // standing still: everything ages out
    EXPECT_LE(trail->positionCount(), 1);
    trail->emitting = false;
    RunFrames(40);
    EXPECT_EQ(trail->positionCount(), 0);
    trail->emitting = true;
    RunFrames(1);
    trail->Clear();
    EXPECT_EQ(trail->positionCount(), 0);
}
