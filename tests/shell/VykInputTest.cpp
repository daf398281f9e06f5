/*
 * Feeds mouse and touch events to the input filter and checks what it reports frame by frame. A
 * probe component ticks the filter once per frame and stores its down, held and up answers, so a
 * frame's index in the list is also its time since the test began. Events are injected first and
 * take effect in the next RunFrames call. The filter keeps static state between frames, which is
 * why tests with several presses release one before starting the next.
 */
#include <gtest/gtest.h>

#include <vector>

#include "ShellTest.h"
#include "engine/core/Object.h"
#include "engine/input/Input.h"
#include "shell/VykInput.h"

using engine::Input;
using engine::InputEvent;
using engine::Vector2;

namespace {

struct FrameFlags {
    bool down = false, held = false, up = false;
};

// Runs the filter once per frame, as the planning tools do, and keeps what it answered.
class InputProbe : public engine::Component {
public:
    std::vector<FrameFlags> frames;

protected:
    void Update() override {
        // Tick comes before the three questions, so that the answers belong to this frame.
        VykInput::Tick();
        frames.push_back(
            {VykInput::GetMouseButtonDown(), VykInput::GetMouseButton(), VykInput::GetMouseButtonUp()});
    }
};

class VykInputTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        probe = engine::Object::Create("probe")->AddComponent<InputProbe>();
        RunFrames(1);  // the clock starts
        // Drops the warm-up frame, so index 0 is the first frame a test runs itself.
        probe->frames.clear();
    }

    // Injected events are seen by the next frame.
    void Mouse(InputEvent::Type type, Vector2 at) { Input::Inject({type, at}); }
    void Finger(InputEvent::Type type, int id, Vector2 at) {
        InputEvent e{type, at};
        e.touchId = id;
        Input::Inject(e);
    }

    // Takes a pointer to one of the three flags, so one function can count any of them.
    int Count(bool FrameFlags::*flag) const {
        int n = 0;
        for (const FrameFlags& f : probe->frames) n += (f.*flag) ? 1 : 0;
        return n;
    }
    // Index of the first frame where flag holds, -1 if none.
    int First(bool FrameFlags::*flag) const {
        for (size_t i = 0; i < probe->frames.size(); ++i)
            if (probe->frames[i].*flag) return int(i);
        return -1;
    }

    InputProbe* probe = nullptr;
};

TEST_F(VykInputTest, ShortTapIsNoPressButEndsWithUp) {
    Mouse(InputEvent::Type::PointerDown, {100, 100});
    // Five frames are about 0.083 s. They get the indexes 0 to 4, so the release is seen at index
    // 5.
    RunFrames(5);  // under 0.15 s
    Mouse(InputEvent::Type::PointerUp, {100, 100});
    RunFrames(3);
    EXPECT_EQ(Count(&FrameFlags::down), 0);
    EXPECT_EQ(Count(&FrameFlags::held), 0);
    EXPECT_EQ(Count(&FrameFlags::up), 1);
    EXPECT_EQ(First(&FrameFlags::up), 5);  // the frame that sees the release
}

TEST_F(VykInputTest, RestingFingerCountsOncePressedAndHoldsUntilRelease) {
    Finger(InputEvent::Type::TouchDown, 0, {200, 300});
    RunFrames(20);
    Finger(InputEvent::Type::TouchUp, 0, {200, 300});
    RunFrames(2);
    ASSERT_EQ(Count(&FrameFlags::down), 1);
    int pressed = First(&FrameFlags::down);
    // 0.15 s at 60 frames a second: the press counts in its 9th or 10th frame.
    EXPECT_GE(pressed, 8);
    EXPECT_LE(pressed, 10);
    EXPECT_EQ(First(&FrameFlags::held), pressed);
    // The hold includes the frame of the press and ends before the release at index 20: pressed at
    // 9, it covers 9 to 19, which is 11 frames.
    EXPECT_EQ(Count(&FrameFlags::held), 20 - pressed);
    EXPECT_EQ(First(&FrameFlags::up), 20);
    EXPECT_EQ(Count(&FrameFlags::up), 1);
}

TEST_F(VykInputTest, MoveBeyondTenPixelsIsADrag) {
    struct Case {
        float dx;
        bool moved;
    };
    // Exactly 10 pixels still counts as resting, and the direction does not matter. The move
    // arrives after two frames, well within the hold time, so both questions have the same answer.
    for (Case c : {Case{11, true}, Case{10, false}, Case{-11, true}}) {
        Mouse(InputEvent::Type::PointerDown, {100, 100});
        RunFrames(2);
        Mouse(InputEvent::Type::PointerMove, {100 + c.dx, 100});
        RunFrames(2);
        EXPECT_EQ(VykInput::FingerMovedOnFirstDown(), c.moved) << c.dx;
        EXPECT_EQ(VykInput::FingerMovedSinceFirstDown(), c.moved) << c.dx;
        Mouse(InputEvent::Type::PointerUp, {100 + c.dx, 100});
        RunFrames(2);
    }
}

TEST_F(VykInputTest, MoveAfterTheHoldTimeIsNoEarlyMove) {
    Mouse(InputEvent::Type::PointerDown, {100, 100});
    // 15 frames are 0.25 s, past the 0.15 s hold time. The later move therefore counts for the
    // whole press but not for its first moments.
    RunFrames(15);
    Mouse(InputEvent::Type::PointerMove, {150, 100});
    RunFrames(1);
    EXPECT_FALSE(VykInput::FingerMovedOnFirstDown());
    EXPECT_TRUE(VykInput::FingerMovedSinceFirstDown());
}

TEST_F(VykInputTest, TwoFingersAreIgnored) {
    Finger(InputEvent::Type::TouchDown, 0, {100, 100});
    Finger(InputEvent::Type::TouchDown, 1, {300, 100});
    RunFrames(20);
    Finger(InputEvent::Type::TouchUp, 0, {100, 100});
    Finger(InputEvent::Type::TouchUp, 1, {300, 100});
    RunFrames(3);
    EXPECT_EQ(Count(&FrameFlags::down), 0);
    EXPECT_EQ(Count(&FrameFlags::held), 0);
    // Unlike a short tap, a touch with two fingers does not even end with an up.
    EXPECT_EQ(Count(&FrameFlags::up), 0);
}

// A pinch that ends one finger at a time leaves a finger on the screen; it must not become a press.
TEST_F(VykInputTest, FingerLeftFromAPinchIsNoPress) {
    Finger(InputEvent::Type::TouchDown, 0, {100, 100});
    RunFrames(2);
    Finger(InputEvent::Type::TouchDown, 1, {300, 100});
    RunFrames(20);
    Finger(InputEvent::Type::TouchUp, 1, {300, 100});
    // The remaining finger rests for a third of a second, long enough to count as a press if the
    // second finger had been forgotten.
    RunFrames(20);
    EXPECT_EQ(Count(&FrameFlags::down), 0);
    EXPECT_EQ(Count(&FrameFlags::held), 0);
    Finger(InputEvent::Type::TouchUp, 0, {100, 100});
    RunFrames(2);
    // The mark set by the second finger is cleared only when the last finger has lifted.
    EXPECT_FALSE(VykInput::multipleFingersDown);

    // The next ordinary press counts again.
    probe->frames.clear();
    Finger(InputEvent::Type::TouchDown, 0, {100, 100});
    RunFrames(15);
    EXPECT_EQ(Count(&FrameFlags::down), 1);
}

TEST_F(VykInputTest, PressRemembersWhetherItBeganOverAWidget) {
    bool overUi = true;
    Input::SetPointerOverUiQuery([&] { return overUi; });
    Mouse(InputEvent::Type::PointerDown, {10, 10});
    RunFrames(1);
    // The answer is taken in the frame of the press and kept. Only the second press below asks
    // again, and it then gets false.
    overUi = false;  // where the pointer goes afterwards does not matter
    RunFrames(1);
    EXPECT_TRUE(VykInput::wasHoveredObject);
    Mouse(InputEvent::Type::PointerUp, {10, 10});
    RunFrames(1);
    Mouse(InputEvent::Type::PointerDown, {10, 10});
    RunFrames(1);
    EXPECT_FALSE(VykInput::wasHoveredObject);
}

}  // namespace
