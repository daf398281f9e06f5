/*
 * Presses digit keys through injected input events and checks which soldier the battle then
 * focuses, first in planning and then in playback. The breach order is read once, before any
 * press, and supplies the expected soldier for each key. Planning has to come first, since the
 * playback check relies on the same order after breachAndPlay().
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "mission/BattleView.h"
#include "planning/DoorEntryManager.h"
#include "planning/ZedezuingReorderer.h"
#include "presentation/HudFixture.h"

namespace {

class TesterKeysTest : public HudBattleTest {
protected:
    // Down and up are injected in separate frames, so the press is processed before the release
    // arrives.
    static void press(engine::KeyCode key) {
        engine::InputEvent down;
        down.type = engine::InputEvent::Type::KeyDown;
        down.key = key;
        engine::Input::Inject(down);
        RunFrames(1);
        engine::InputEvent up = down;
        up.type = engine::InputEvent::Type::KeyUp;
        engine::Input::Inject(up);
        RunFrames(1);
    }
};

// In a development build the digit keys stand for the portraits: 1 is the soldier who stacks first (breach
// slot 3), 4 the last; the top row and the keypad alike. In playback they follow that soldier's shoulder.
TEST_F(TesterKeysTest, TheDigitKeysPressTheSoldiersByTheirPlaceInTheBreachOrder) {
    open();
    toFirstPlanning();
    const std::vector<int32_t> bySlot = ZedezuingReorderer::breachOrder(
        BattleView::Get().doorEntryManager() ? BattleView::Get().doorEntryManager()->reorderer.get()
                                             : nullptr);
    const engine::KeyCode row[4] = {engine::KeyCode::Alpha1, engine::KeyCode::Alpha2, engine::KeyCode::Alpha3,
                                    engine::KeyCode::Alpha4};
    const engine::KeyCode pad[4] = {engine::KeyCode::Keypad1, engine::KeyCode::Keypad2,
                                    engine::KeyCode::Keypad3, engine::KeyCode::Keypad4};
    for (int k = 3; k >= 0; --k)
        for (const engine::KeyCode* keys : {row, pad}) {
            press(keys[k]);
            settle();
            ASSERT_TRUE(battle().currentlyFocusedOnSoldier);
            // Key k + 1 belongs to slot 3 - k: key 4 (k = 3) gives bySlot[0], key 1 (k = 0) gives
            // bySlot[3]. The keypad press repeats the digit just pressed on the row, so a second
            // press must keep the focus.
            EXPECT_EQ(battle().currentlyFocusedOnSoldier.get(), &soldier(bySlot[size_t(3 - k)]))
                << "key " << k + 1 << (keys == pad ? " of the keypad" : "");
        }

    breachAndPlay();
    press(engine::KeyCode::Alpha2);
    EXPECT_TRUE(hud().behindShoulderMode) << "in playback a key follows the soldier's shoulder";
    // Key 2 is k = 1, hence slot 3 - 1 = 2.
    EXPECT_EQ(hud().lastPortraitPressedInAction, bySlot[2]);
}

}  // namespace
