/*
 * Injects mouse and touch events frame by frame and checks which gestures the recognizer reports,
 * with their phases, deltas and order. The fixture subscribes one recording handler per kind of
 * gesture, and the helpers inject events and then run one frame, so a test reads as a list of
 * frames followed by a look at the recorded lists. Handlers get the gesture by reference and run
 * in the order they subscribed, which the pinch test relies on.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/Object.h"
#include "engine/input/GestureRecognizer.h"
#include "engine/input/Input.h"
#include "support/EngineFixture.h"

using engine::DragGesture;
using engine::GesturePhase;
using engine::GestureRecognizer;
using engine::Input;
using engine::InputEvent;
using engine::PinchGesture;
using engine::RotateGesture;
using engine::SwipeDirection;
using engine::SwipeGesture;
using engine::TapGesture;
using engine::Vector2;
using Type = InputEvent::Type;

namespace {

class GestureTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        g = &GestureRecognizer::Instance();
        // The recorders store copies and subscribe before any handler of a test, so the lists hold
        // the values as the recognizer sent them, even when a later handler rewrites the gesture.
        g->onTap.Subscribe([this](TapGesture& t) { taps.push_back(t); });
        g->onDrag.Subscribe([this](DragGesture& d) { drags.push_back(d); });
        g->onMultiFingerDrag.Subscribe([this](DragGesture& d) { multiDrags.push_back(d); });
        g->onPinch.Subscribe([this](PinchGesture& p) { pinches.push_back(p); });
        g->onRotate.Subscribe([this](RotateGesture& r) { rotations.push_back(r); });
        g->onSwipe.Subscribe([this](SwipeGesture& s) { swipes.push_back(s); });
    }

    // Each call is one frame of input.
    static void Mouse(Type type, Vector2 p, int button = 0) {
        Input::Inject({type, p, button});
        RunFrames(1);
    }
    static void Fingers(std::initializer_list<std::pair<int, Vector2>> moves, Type type = Type::TouchMove) {
        // All the fingers of one call move within the same frame. Moved in separate frames they
        // would pass through gaps and angles that the test does not mean.
        for (auto [id, p] : moves) Input::Inject({.type = type, .position = p, .touchId = id});
        RunFrames(1);
    }

    GestureRecognizer* g = nullptr;
    std::vector<TapGesture> taps;
    std::vector<DragGesture> drags, multiDrags;
    std::vector<PinchGesture> pinches;
    std::vector<RotateGesture> rotations;
    std::vector<SwipeGesture> swipes;
};

struct PressCase {
    float move;      // pixels the pointer strays before release
    int heldFrames;  // frames between press and release
    bool tap, drag;
};

TEST_F(GestureTest, TapOrDragDependsOnTheMoveToleranceAndTheHoldTime) {
    // The tolerance lies between 9 and 11 pixels: 9 is still a tap, 11 is a drag. A press held 40
    // frames without moving is neither, but the hold time does not stop a drag, as the last case
    // shows.
    const PressCase cases[] = {
        {0, 1, true, false},   {9, 2, true, false},   {11, 2, false, true},
        {0, 40, false, false}, {30, 40, false, true},
    };
    for (const PressCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "move " << c.move << ", held " << c.heldFrames);
        taps.clear();
        drags.clear();
        Mouse(Type::PointerDown, {100, 100});
        // Starts at 1 because the release takes a frame too: with heldFrames 2 there is one move
        // frame and then the release, with 1 there is only the release.
        for (int i = 1; i < c.heldFrames; ++i) Mouse(Type::PointerMove, {100 + c.move, 100});
        Mouse(Type::PointerUp, {100 + c.move, 100});
        EXPECT_EQ(taps.size(), c.tap ? 1u : 0u);
        EXPECT_EQ(!drags.empty(), c.drag);
    }
    // Pressed and released within one frame still taps.
    taps.clear();
    // Injected without running a frame, so the press waits for the release and both are handled in
    // the frame that Mouse runs.
    Input::Inject({Type::PointerDown, {5, 5}});
    Mouse(Type::PointerUp, {5, 5});
    ASSERT_EQ(taps.size(), 1u);
    EXPECT_TRUE(taps[0].isMouse);
    EXPECT_EQ(taps[0].position, Vector2(5, 5));
}

TEST_F(GestureTest, DragReportsDeltasFromThePressAndTheButton) {
    Mouse(Type::PointerDown, {200, 200}, 1);
    Mouse(Type::PointerMove, {205, 200}, 1);  // within the tolerance: nothing yet
    Mouse(Type::PointerMove, {220, 200}, 1);
    Mouse(Type::PointerMove, {225, 205}, 1);
    Mouse(Type::PointerMove, {225, 205}, 1);  // no movement, no event
    Mouse(Type::PointerUp, {225, 205}, 1);
    ASSERT_EQ(drags.size(), 3u);
    EXPECT_EQ(drags[0].phase, GesturePhase::Started);
    // The first event carries the whole way from the press, 200 to 220, so the 5 pixels held back
    // under the tolerance are not lost. The next delta counts from there: (225, 205) - (220, 200)
    // = (5, 5).
    EXPECT_EQ(drags[0].delta, Vector2(20, 0));
    EXPECT_EQ(drags[1].phase, GesturePhase::Updated);
    EXPECT_EQ(drags[1].delta, Vector2(5, 5));
    EXPECT_EQ(drags[1].totalMove, Vector2(25, 5));
    EXPECT_EQ(drags[2].phase, GesturePhase::Ended);
    for (const DragGesture& d : drags) {
        EXPECT_TRUE(d.isMouse);
        EXPECT_EQ(d.index, 1);  // the right button
        EXPECT_EQ(d.startPosition, Vector2(200, 200));
    }
    EXPECT_TRUE(taps.empty());
}

TEST_F(GestureTest, QuickDragsAreSwipesAndSlowOnesAreNot) {
    Fingers({{3, {100, 300}}}, Type::TouchDown);
    // Four frames of 60 pixels take the finger from 100 to 340, which gives the move of 240
    // checked below.
    for (int i = 1; i <= 4; ++i) Fingers({{3, {100.0f + 60 * i, 300}}});
    Fingers({{3, {340, 300}}}, Type::TouchUp);
    ASSERT_EQ(swipes.size(), 1u);
    EXPECT_EQ(swipes[0].direction, SwipeDirection::Right);
    EXPECT_EQ(swipes[0].move, Vector2(240, 0));
    EXPECT_FALSE(swipes[0].isMouse);
    EXPECT_EQ(swipes[0].index, 3);
    EXPECT_GT(swipes[0].velocity, 1000.0f);
    EXPECT_EQ(drags.back().phase, GesturePhase::Ended);
    EXPECT_EQ(drags.front().index, 3);

    // The y position falls from 400 to 200 and the swipe is Down, so y grows upwards here. The
    // sideways drift of 10 pixels does not change the direction.
    Mouse(Type::PointerDown, {50, 400});
    Mouse(Type::PointerMove, {55, 300});
    Mouse(Type::PointerUp, {60, 200});
    ASSERT_EQ(swipes.size(), 2u);
    EXPECT_EQ(swipes[1].direction, SwipeDirection::Down);

    Mouse(Type::PointerDown, {0, 0});
    // 300 pixels is further than the 240 of the first swipe, but at 5 pixels a frame it is too
    // slow, so the count stays at 2.
    for (int i = 1; i <= 60; ++i) Mouse(Type::PointerMove, {5.0f * i, 0});
    Mouse(Type::PointerUp, {300, 0});
    EXPECT_EQ(swipes.size(), 2u);
}

TEST_F(GestureTest, PinchMagnitudeIsTheChangeInFingerDistanceAndHandlersMayRewriteIt) {
    std::vector<float> seenAfterClamp;
    // Changes the gesture in place; the handler subscribed after it sees 30, 10 and -20 as 8, 8
    // and -8.
    g->onPinch.Subscribe(
        [](PinchGesture& p) { p.magnitude = std::fmax(-8.0f, std::fmin(8.0f, p.magnitude)); });
    g->onPinch.Subscribe([&](PinchGesture& p) { seenAfterClamp.push_back(p.magnitude); });

    Fingers({{1, {100, 100}}, {2, {200, 100}}}, Type::TouchDown);
    Fingers({{1, {98, 100}}, {2, {202, 100}}});  // 4 px: below the threshold
    // The gap goes 100, 104, 130, 140, 120. The first report is 30, not 26, because it counts from
    // the gap at touch-down and includes the 4 pixels held back; the later ones are the changes 10
    // and -20.
    Fingers({{1, {85, 100}}, {2, {215, 100}}});
    Fingers({{1, {80, 100}}, {2, {220, 100}}});
    Fingers({{1, {90, 100}}, {2, {210, 100}}});
    ASSERT_EQ(pinches.size(), 3u);
    EXPECT_EQ(pinches[0].phase, GesturePhase::Started);
    EXPECT_FLOAT_EQ(pinches[0].magnitude, 30.0f);
    EXPECT_FLOAT_EQ(pinches[0].gap, 130.0f);
    EXPECT_FLOAT_EQ(pinches[1].magnitude, 10.0f);
    EXPECT_FLOAT_EQ(pinches[2].magnitude, -20.0f);
    EXPECT_EQ(pinches[2].position, Vector2(150, 100));
    EXPECT_EQ(seenAfterClamp, (std::vector<float>{8, 8, -8}));
    EXPECT_TRUE(multiDrags.empty());
    EXPECT_TRUE(rotations.empty());

    // Lifting one finger ends the pinch; the finger left behind makes no one-finger gesture.
    Fingers({{2, {210, 100}}}, Type::TouchUp);
    EXPECT_EQ(pinches.back().phase, GesturePhase::Ended);
    Fingers({{1, {300, 300}}});
    Fingers({{1, {300, 300}}}, Type::TouchUp);
    EXPECT_TRUE(drags.empty());
    EXPECT_TRUE(taps.empty());
    // A frame without input passes before finger 4 lands. Its tap shows that the leftover finger
    // does not block the gestures that follow.
    RunFrames(1);
    Fingers({{4, {10, 10}}}, Type::TouchDown);
    Fingers({{4, {10, 10}}}, Type::TouchUp);
    EXPECT_EQ(taps.size(), 1u);
}

TEST_F(GestureTest, TwoFingersTurningReportTheirRotation) {
    const Vector2 centre{150, 100};
    // Gives a point on a circle of radius 50 around the centre, with sign choosing the opposite
    // end. The fingers stay 100 pixels apart and their midpoint stays put, so only the angle
    // changes.
    auto at = [&](float degrees, float sign) {
        float r = degrees * 3.14159265f / 180.0f;
        return centre + Vector2{std::cos(r), std::sin(r)} * (50.0f * sign);
    };
    Fingers({{1, at(0, -1)}, {2, at(0, 1)}}, Type::TouchDown);
    for (int step = 1; step <= 7; ++step) Fingers({{1, at(30.0f * step, -1)}, {2, at(30.0f * step, 1)}});
    ASSERT_EQ(rotations.size(), 7u);
    EXPECT_EQ(rotations[0].phase, GesturePhase::Started);
    float sum = 0;
    for (const RotateGesture& r : rotations) {
        EXPECT_NEAR(r.magnitude, 30.0f, 1e-3f);
        sum += r.magnitude;
    }
    // The angle from the first to the last position alone would read as -150 degrees; 210 comes
    // out only when the steps of 30 are added up.
    EXPECT_NEAR(rotations.back().totalAngle, 210.0f, 1e-2f);  // past half a turn
    EXPECT_NEAR(sum, 210.0f, 1e-2f);
    EXPECT_TRUE(pinches.empty());
    EXPECT_TRUE(multiDrags.empty());
}

TEST_F(GestureTest, FingersMovingTogetherMakeAMultiFingerDrag) {
    Fingers({{1, {100, 100}}, {2, {200, 100}}}, Type::TouchDown);
    // Both fingers move by the same amount, so their gap and angle stay as they were and only the
    // shared movement is left to report.
    Fingers({{1, {140, 100}}, {2, {240, 100}}});
    Fingers({{1, {140, 110}}, {2, {240, 110}}});
    Fingers({{1, {140, 110}}, {2, {240, 110}}}, Type::TouchUp);
    ASSERT_EQ(multiDrags.size(), 3u);
    EXPECT_EQ(multiDrags[0].delta, Vector2(40, 0));
    EXPECT_EQ(multiDrags[0].fingerCount, 2);
    EXPECT_EQ(multiDrags[1].delta, Vector2(0, 10));
    EXPECT_EQ(multiDrags[2].phase, GesturePhase::Ended);
    EXPECT_TRUE(drags.empty());
    EXPECT_TRUE(pinches.empty());
}

// Adds nothing to Component; it gives a handler an owner that can be destroyed.
class Listener : public engine::Component {};

TEST_F(GestureTest, HandlersComeAndGoSafely) {
    int bound = 0, removed = 0, selfRemoving = 0, addedLate = 0;
    engine::Object* host = engine::Object::Create("listener");
    g->onTap.Subscribe(host->AddComponent<Listener>(), [&](TapGesture&) { ++bound; });
    engine::GestureHandlerId gone = g->onTap.Subscribe([&](TapGesture&) { ++removed; });
    engine::GestureHandlerId self = 0;
    // Captures self by reference because the id is known only once Subscribe has returned. The
    // handler removes itself and adds another while the tap is being delivered, so the list
    // changes in the middle of the delivery.
    self = g->onTap.Subscribe([&](TapGesture&) {
        ++selfRemoving;
        g->onTap.Unsubscribe(self);
        g->onTap.Subscribe([&](TapGesture&) { ++addedLate; });
    });
    // An empty handler is not added and gives id 0.
    EXPECT_EQ(g->onTap.Subscribe(nullptr), 0u);
    g->onTap.Unsubscribe(gone);

    Mouse(Type::PointerDown, {1, 1});
    Mouse(Type::PointerUp, {1, 1});
    EXPECT_EQ(bound, 1);
    EXPECT_EQ(removed, 0);
    EXPECT_EQ(selfRemoving, 1);
    EXPECT_EQ(addedLate, 0);  // joined during the delivery: from the next tap on

    // Destroying the owner takes its handler along: the second tap leaves bound at 1, and the
    // count at the end no longer includes it.
    engine::Object::DestroyImmediate(host);
    Mouse(Type::PointerDown, {1, 1});
    Mouse(Type::PointerUp, {1, 1});
    EXPECT_EQ(bound, 1);
    EXPECT_EQ(selfRemoving, 1);
    EXPECT_EQ(addedLate, 1);
    EXPECT_EQ(taps.size(), 2u);
    EXPECT_EQ(g->onTap.handlerCount(), 2u);  // the fixture's and the late one
}

}  // namespace
