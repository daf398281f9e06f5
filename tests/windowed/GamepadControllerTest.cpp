/*
 * Drives the joypad path from SDL up to the game's own events, using a virtual pad. The fixture
 * makes its SdlGameControllers the input source and collects every joypad event's source in a
 * shared list. Each step changes the pad through SDL, calls Frame, and compares the exact events
 * in their order, so an extra event fails as surely as a lost one.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/input/InputDevices.h"
#include "engine/sdl/SdlGameControllers.h"
#include "platform_sdk/HLJoypadManager.h"
#include "platform_sdk/Hublane.h"
#include "support/EngineFixture.h"

namespace {

using S = HLJoypadEventSource;

// SDL's game controllers with a virtual pad: no display and no /dev/input needed.
class GamepadControllerTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // With no window there is no focus; the pad's events must still come.
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
        ASSERT_TRUE(controllers.Open());
        engine::InputDevices::SetSource(&controllers);
        Hublane::RegisterJoypadCallback([this](const HLJoypadEvent& e) { events.push_back(e.source); },
                                        "test");
    }
    void TearDown() override {
        // The source is a bare pointer to a member of this fixture, so it is taken away before the
        // controllers close and the fixture goes.
        engine::InputDevices::SetSource(nullptr);
        controllers.Close();
        EngineTest::TearDown();
    }
    int AttachPad() {
        return SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                         SDL_CONTROLLER_BUTTON_MAX, 0);
    }
    // The backend's event pump, then one frame of the game.
    std::vector<S> Frame() {
        SDL_PumpEvents();
        SDL_Event e;
        while (SDL_PollEvent(&e)) controllers.Handle(e);
        // Cleared after SDL's queue is handled, so the list holds only what the game frame itself
        // reports.
        events.clear();
        RunFrames(1);
        return events;
    }
    SDL_Joystick* Joystick() {
        const auto devices = controllers.Devices();
        // A device's number is one above SDL's instance id, hence the minus one; the last device
        // is taken.
        return devices.empty() ? nullptr : SDL_JoystickFromInstanceID(SDL_JoystickID(devices.back() - 1));
    }

    engine::sdl::SdlGameControllers controllers;
    std::vector<S> events;
};

TEST_F(GamepadControllerTest, AttachButtonsAxesRemovalAndReattach) {
    const int index = AttachPad();
    ASSERT_GE(index, 0) << SDL_GetError();
    EXPECT_EQ(Frame(), std::vector<S>{S::Connected});
    SDL_Joystick* pad = Joystick();
    ASSERT_NE(pad, nullptr);

    SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_A, 1);
    EXPECT_EQ(Frame(), std::vector<S>{S::ButtonADown});
    EXPECT_TRUE(Frame().empty());
    EXPECT_TRUE(Hublane::joypad().buttonA) << "the pad with the latest input is the active one";
    SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_A, 0);
    EXPECT_EQ(Frame(), std::vector<S>{S::ButtonAUp});

    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTX, -32768);
    EXPECT_EQ(Frame(), std::vector<S>{S::LeftThumbstick});
    // The full left value must come out as exactly -1: dividing -32768 by 32767 would give
    // -1.00003 and fail here.
    EXPECT_FLOAT_EQ(Hublane::joypad().leftThumbStickX, -1);

    SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_A, 1);
    Frame();
    ASSERT_EQ(SDL_JoystickDetachVirtual(index), 0) << SDL_GetError();
    // The pad goes while A is held and the stick is pushed, so both must be reported released
    // after the disconnect.
    EXPECT_EQ(Frame(), (std::vector<S>{S::Disconnected, S::ButtonAUp, S::LeftThumbstick}));

    ASSERT_GE(AttachPad(), 0) << SDL_GetError();
    EXPECT_EQ(Frame(), std::vector<S>{S::Connected}) << "into the old slot";
    EXPECT_EQ(Hublane::joypads().size(), 1u);
}

}  // namespace
