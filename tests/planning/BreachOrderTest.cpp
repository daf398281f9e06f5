/*
 * Tests the row of four soldier portraits whose order can be dragged and is stored per squad. A
 * stored order is read when the row is initialised, and simulated pointer input then drives a drag
 * or a tap. Soldiers and slots are mapped both ways, and a static flag marks the time in which the
 * portraits slide into place.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Object.h"
#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "planning/DoorEntryManager.h"
#include "planning/ZedezuingReorderer.h"
#include "shell/PlayerValues.h"
#include "shell/ZiruvOrava.h"
#include "support/EngineFixture.h"

namespace {

using Slots = std::vector<int32_t>;

class BreachOrderTest : public EngineTest {
protected:
    // Created on first use, because Init reads the stored order of the selected squad: a test must
    // select the squad and store its slots before the first call.
    ZedezuingReorderer& row() {
        if (!row_) {
            row_ = engine::Object::Create("Door panel")->AddComponent<ZedezuingReorderer>();
            row_->Init();
        }
        return *row_;
    }
    // Expects at least four slots; slots[i] is the slot of soldier i, not the soldier in slot i.
    static void store(int squad, const Slots& slots) {
        for (int i = 0; i < 4; ++i)
            ZiruvOrava::SetInt(ZedezuingReorderer::storageKey(squad, i), slots[size_t(i)]);
    }
    float x(int soldier) { return row().portraits[size_t(soldier)]->transform().localPosition().x; }

    // A press on soldier i's portrait at screen x, the pointer moved to `toX`, and the release.
    void pressMoveRelease(int soldier, float fromX, float toX) {
        // Injected input takes effect when a frame runs, so a frame passes before the button
        // handler is called. The move gets three frames for the row to follow the pointer before
        // the release.
        engine::Input::Inject({engine::InputEvent::Type::PointerDown, {fromX, 300}});
        RunFrames(1);
        row().ButtonDown(*row().portraits[size_t(soldier)]);
        engine::Input::Inject({engine::InputEvent::Type::PointerMove, {toX, 300}});
        RunFrames(3);
        engine::Input::Inject({engine::InputEvent::Type::PointerUp, {toX, 300}});
        RunFrames(1);
        row().ButtonUp(*row().portraits[size_t(soldier)]);
    }

    ZedezuingReorderer* row_ = nullptr;
};

TEST_F(BreachOrderTest, TheStoredOrderIsUsedOnlyWhenItArrangesTheFourSlots) {
    EXPECT_EQ(ZedezuingReorderer::storageKey(1, 2), "1Soldier2zedezuOrder");
    // stored slots of soldiers 0..3 -> slots used
    const std::vector<std::pair<Slots, Slots>> cases{
        {{3, 2, 1, 0}, {3, 2, 1, 0}},
        {{1, 1, 2, 3}, {0, 1, 2, 3}},  // two soldiers in one slot
        {{0, 1, 2, 7}, {0, 1, 2, 3}},  // a slot out of range
        {{-1, 0, 1, 2}, {0, 1, 2, 3}},
    };
    PlayerValues::CurrentlySelectedSquadIndex(1);
    for (const auto& [stored, used] : cases) {
        store(1, stored);
        // An invalid order is dropped as a whole and not repaired: one bad entry puts soldier i
        // back in slot i for all four.
        EXPECT_EQ(ZedezuingReorderer::storedLocations(), used);
    }
    store(1, {3, 2, 1, 0});
    row();
    EXPECT_EQ(row().portraitLocations, (Slots{3, 2, 1, 0}));
    EXPECT_EQ(row().reversePortraitLocations, (Slots{3, 2, 1, 0}));
    EXPECT_FLOAT_EQ(x(0), -40) << "slot 3 is drawn rightmost";
}

TEST_F(BreachOrderTest, ADragToTheRightEndMovesTheSoldierToSlotThreeAndTheRowSettles) {
    PlayerValues::CurrentlySelectedSquadIndex(2);
    row();
    ASSERT_EQ(row().portraitLocations, (Slots{0, 1, 2, 3})) << "nothing stored: soldier i in slot i";
    engine::Time::UseVirtualClock(0.1f);
    pressMoveRelease(0, 200, 1250);
    EXPECT_EQ(row().portraitLocations, (Slots{3, 0, 1, 2}));
    // The reverse list is indexed by slot. Soldier 0 went to slot 3 and the others moved one to
    // the left, so slots 0 to 3 now hold soldiers 1, 2, 3 and 0.
    EXPECT_EQ(row().reversePortraitLocations, (Slots{1, 2, 3, 0}));
    EXPECT_TRUE(ZedezuingReorderer::resolving);
    DoorEntryManager* screen = row().gameObject()->AddComponent<DoorEntryManager>();
    screen->ButtonPressed("NextDoorButton");  // dropped while the row settles
    RunFrames(60);
    EXPECT_FALSE(ZedezuingReorderer::resolving);
    // Read in slot order, with slots 115 apart: -385 + 3 * 115 = -40. The comparison is exact, so
    // the slide has to end on its target and not merely near it.
    EXPECT_EQ((std::vector<float>{x(1), x(2), x(3), x(0)}), (std::vector<float>{-385, -270, -155, -40}));

    row().saveZedezuingLocations();
    EXPECT_EQ(ZiruvOrava::GetInt("2Soldier0zedezuOrder", -1), 3);
    EXPECT_FALSE(ZiruvOrava::HasKey("1Soldier0zedezuOrder")) << "each squad keeps its own order";
}

TEST_F(BreachOrderTest, TwentyPixelsAreStillATapThatAssignsTheSoldierAtTheShownDoor) {
    row();
    DoorEntryManager* screen = row().gameObject()->AddComponent<DoorEntryManager>();
    // A tap is handed on to the door screen, so the row needs this link before the press.
    row().doorEntryManager = screen;
    pressMoveRelease(2, 300, 320);
    EXPECT_EQ(row().portraitLocations, (Slots{0, 1, 2, 3}));
    EXPECT_FALSE(ZedezuingReorderer::resolving);
    EXPECT_EQ(screen->doorAssignments[2], -1) << "without a level the door has no slot to take him";
    pressMoveRelease(2, 300, 321);
    EXPECT_TRUE(ZedezuingReorderer::resolving) << "21 pixels make a drag";
}

}  // namespace
