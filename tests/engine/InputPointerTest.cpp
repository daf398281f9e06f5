/*
 * Plays short lists of touch and mouse events and checks what the primary pointer shows after each
 * frame: pressed, held, released and where. The cases are a table of event lists with one expected
 * state per frame, all run through the same loop.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "support/EngineFixture.h"

using engine::Input;
using engine::InputEvent;
using engine::Vector2;

namespace {

class InputPointerTest : public EngineTest {};

// What the primary pointer shows in one frame.
struct PointerFrame {
    bool down, held, up;
    Vector2 at;
};

// The braces set only the type and position; the finger's id is set by name and the remaining
// members keep their defaults.
InputEvent Finger(InputEvent::Type type, int id, Vector2 at) {
    InputEvent e{type, at};
    e.touchId = id;
    return e;
}

// The first finger on an empty screen drives the primary pointer beside its touch; a finger added to it, or
// left over once it lifts, is only a touch; a finger under a held mouse button leaves the pointer to the
// mouse.
TEST_F(InputPointerTest, TheFirstFingerIsThePrimaryPointer) {
    using T = InputEvent::Type;
    // frames and expected run in parallel, so a case needs one expected entry for each of its
    // frames. A press and release within one frame show down and up together while held is false,
    // and the empty frame after it shows both cleared.
    const struct {
        const char* name;
        std::vector<std::vector<InputEvent>> frames;
        std::vector<PointerFrame> expected;
    } cases[] = {
        {"one finger's tap and drag",
         {{Finger(T::TouchDown, 4, {10, 20})},
          {Finger(T::TouchMove, 4, {60, 20})},
          {Finger(T::TouchUp, 4, {70, 25})}},
         {{true, true, false, {10, 20}}, {false, true, false, {60, 20}}, {false, false, true, {70, 25}}}},
        {"down and up in one frame",
         {{Finger(T::TouchDown, 1, {5, 5}), Finger(T::TouchUp, 1, {5, 5})}, {}},
         {{true, false, true, {5, 5}}, {false, false, false, {5, 5}}}},
        {"a second finger is no press and does not move the pointer",
         {{Finger(T::TouchDown, 1, {5, 5})},
          {Finger(T::TouchDown, 2, {300, 5})},
          {Finger(T::TouchMove, 2, {320, 5})}},
         {{true, true, false, {5, 5}}, {false, true, false, {5, 5}}, {false, true, false, {5, 5}}}},
        {"the finger left after the first lifts is only a touch",
         {{Finger(T::TouchDown, 1, {5, 5}), Finger(T::TouchDown, 2, {300, 5})},
          {Finger(T::TouchUp, 1, {5, 5})},
          {Finger(T::TouchMove, 2, {350, 5})},
          {Finger(T::TouchDown, 3, {100, 100})},
          {Finger(T::TouchUp, 2, {350, 5}), Finger(T::TouchUp, 3, {100, 100})}},
         {{true, true, false, {5, 5}},
          {false, false, true, {5, 5}},
          {false, false, false, {5, 5}},
          {false, false, false, {5, 5}},
          {false, false, false, {5, 5}}}},
        {"the mouse held keeps the pointer",
         {{InputEvent{T::PointerDown, {50, 50}}},
          {Finger(T::TouchDown, 1, {5, 5})},
          {Finger(T::TouchUp, 1, {5, 5})}},
         {{true, true, false, {50, 50}}, {false, true, false, {50, 50}}, {false, true, false, {50, 50}}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Some cases end with fingers or the mouse button still down. Without the reset, the first
        // finger of the next case would not land on an empty screen.
        Input::Reset();
        for (size_t f = 0; f < c.frames.size(); ++f) {
            // The whole list goes in before the frame runs, so its events count as one frame; an
            // empty list still runs one.
            for (const InputEvent& e : c.frames[f]) Input::Inject(e);
            engine::World::RunFrame();
            const PointerFrame& want = c.expected[f];
            SCOPED_TRACE("frame " + std::to_string(f));
            // The primary pointer is read as mouse button 0, so a lone finger answers the same
            // queries as a mouse.
            EXPECT_EQ(Input::GetMouseButtonDown(0), want.down);
            EXPECT_EQ(Input::GetMouseButton(0), want.held);
            EXPECT_EQ(Input::GetMouseButtonUp(0), want.up);
            EXPECT_EQ(Input::mousePosition().x, want.at.x);
            EXPECT_EQ(Input::mousePosition().y, want.at.y);
        }
    }
}

}  // namespace
