/*
 * Feeds scripted gamepad readings into the engine and checks the events and pad records that come
 * out through Hublane. A test attaches, sets or removes a pad and then calls Frame(), which
 * returns just the events of that one frame. A reading stays in force until it is set again, so
 * events mark changes and not states.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/input/InputDevices.h"
#include "platform_sdk/HLJoypadManager.h"
#include "platform_sdk/Hublane.h"
#include "support/EngineFixture.h"

namespace {

using S = HLJoypadEventSource;
using engine::GamepadReading;

class GamepadTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        pads = engine::InputDevices::scripted();
        ASSERT_NE(pads, nullptr);
        Hublane::RegisterJoypadCallback([this](const HLJoypadEvent& e) { events.push_back(e.source); },
                                        "test");
    }
    // A recognised pad with nothing pressed; tests alter single fields of it.
    static GamepadReading Pad() {
        GamepadReading r;
        r.attached = r.known = r.supported = true;
        return r;
    }
    std::vector<S> Frame() {
        events.clear();
        RunFrames(1);
        return events;
    }

    engine::ScriptedGamepads* pads = nullptr;
    std::vector<S> events;
};

TEST_F(GamepadTest, WithoutAPadTheBlankRecordAnswers) {
    RunFrames(2);
    EXPECT_FALSE(Hublane::joypad().connected);
    // The list is not empty without a pad: one blank, unconnected record stands in.
    ASSERT_EQ(Hublane::joypads().size(), 1u);
    EXPECT_EQ(Hublane::joypads()[0].device, 0);
    EXPECT_TRUE(events.empty());
}

TEST_F(GamepadTest, ButtonsSticksAndTheLossOfAPad) {
    pads->Attach(7, Pad());
    EXPECT_EQ(Frame(), std::vector<S>{S::Connected}) << "attached before the first frame";

    GamepadReading r = Pad();
    r.action1 = true;
    pads->Set(7, r);
    EXPECT_EQ(Frame(), std::vector<S>{S::ButtonADown});
    EXPECT_TRUE(Frame().empty()) << "held: nothing more";
    EXPECT_TRUE(Hublane::joypad().buttonA);
    r.action1 = false;
    r.action3 = true;
    r.dpadUp = true;
    pads->Set(7, r);
    // Changes made in one frame arrive in a fixed order that the test pins down: A, then X, then
    // the d-pad.
    EXPECT_EQ(Frame(), (std::vector<S>{S::ButtonAUp, S::ButtonXDown, S::DpadNorthDown}));
    r.action3 = false;
    r.dpadUp = false;
    r.leftStick = {-1, 1};
    pads->Set(7, r);
    // Both stick axes moved, yet a single event reports them.
    EXPECT_EQ(Frame(), (std::vector<S>{S::ButtonXUp, S::DpadNorthUp, S::LeftThumbstick}));
    EXPECT_FLOAT_EQ(Hublane::joypad().leftThumbStickY, -1) << "up reads negative";

    // A is pressed again with the stick still pushed over, so the removal finds both in use.
    r.action1 = true;
    pads->Set(7, r);
    Frame();
    pads->Remove(7);
    // Losing the pad also reports the release of what was held, after the disconnection, so a
    // listener is not left with a button stuck down.
    EXPECT_EQ(Frame(), (std::vector<S>{S::Disconnected, S::ButtonAUp, S::LeftThumbstick}));
    EXPECT_FALSE(Hublane::joypads()[0].connected) << "the slot stays";
}

TEST_F(GamepadTest, APadThatTakesAnOldSlotIsConnected) {
    pads->Attach(1, Pad());
    pads->Attach(2, Pad());
    Frame();
    pads->Remove(1);
    EXPECT_EQ(Frame(), std::vector<S>{S::Disconnected});
    pads->Attach(3, Pad());
    EXPECT_EQ(Frame(), std::vector<S>{S::Connected});
    const std::vector<HLJoypadState> list = Hublane::joypads();
    ASSERT_EQ(list.size(), 2u);
    // Device 3 takes slot 0, freed by device 1, so the list stays at two and device 2 keeps index
    // 1.
    EXPECT_EQ(list[0].device, 3) << "into the detached slot";
    EXPECT_EQ(list[1].index, 1);

    // A second listener of the same name replaces the first.
    int replaced = 0;
    Hublane::RegisterJoypadCallback([&](const HLJoypadEvent&) { ++replaced; }, "test");
    pads->Attach(4, Pad());
    Frame();
    EXPECT_EQ(replaced, 1);
    // The fixture's own listener had the same name and was replaced, so it hears nothing of pad 4.
    EXPECT_TRUE(events.empty());
}

}  // namespace
