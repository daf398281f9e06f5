/*
 * Checks how a door in the scene follows its grid cell. Operations on the cell change the
 * simulated state at once and record events, while the leaf moves when those events are executed
 * or when a state visual is set directly. The fixture builds one door on a two-row grid with a
 * soldier beside it, and a helper replays the recorded changes. Recording needs a begun turn, so
 * tests that expect events call BeginTurn before looking at the shared event list.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "combat/CombatantFixture.h"
#include "engine/core/Object.h"
#include "mission/GameRecording.h"
#include "mission/RecEventDoorStateChange.h"
#include "planning/WorldDoor.h"
#include "presentation/markers/OverlayElement.h"
#include "support/AsciiGrid.h"

namespace {

using S = GridCell::doorState;

class WorldDoorTest : public CombatantTest {
protected:
    // The grid has to exist before the door, which binds to the cell under its leaf. The first
    // text row is the highest z, so the D is cell (2, 1) and the leaf at world (2, 0, 1) stands on
    // it. Position and rotation are set before the component is added, because they are the pose a
    // closed door returns to.
    void SetUp() override {
        CombatantTest::SetUp();
        grid = std::make_unique<AsciiGrid>(std::vector<std::string>{"..D..", "....."});
        walker = &soldier(grid->at(1, 1));
        engine::Object* leaf = engine::Object::Create("Door");
        leaf->transform().setPosition({2, 0, 1});
        leaf->transform().setLocalEulerAngles({0, 90, 0});
        door = leaf->AddComponent<WorldDoor>();
        // The two open positions lie half a cell either side of the leaf's x of 2, so the position
        // alone tells a test which way the door swung.
        door->secondLocalPos = {2.5f, 0, 1};
        door->firstLocalPos = {1.5f, 0, 1};
        highlighter = engine::Object::Create("Highlight");
        door->doorHighlighter = highlighter;
    }
    GridCell& cell() { return grid->at(2, 1); }
    // Plays the turn's door changes back, in recorded order.
    std::vector<S> playBack() {
        std::vector<S> shown;
        // Requires a begun turn, since the event list is null until then. Events of other kinds
        // are passed over by the cast.
        for (auto& event : *GameRecording::currentTurnEvents) {
            auto* change = dynamic_cast<RecEventDoorStateChange*>(event.get());
            if (!change) continue;
            change->execute();
            shown.push_back(change->myDoorState);
        }
        return shown;
    }

    std::unique_ptr<AsciiGrid> grid;
    PlayerCharacter* walker = nullptr;
    WorldDoor* door = nullptr;
    engine::Object* highlighter = nullptr;
};

TEST_F(WorldDoorTest, ADoorBindsToItsCellAndListsItselfInCreationOrder) {
    // No frame has run since SetUp, so the binding must not depend on one.
    EXPECT_EQ(door->myGridCell, &cell());
    EXPECT_EQ(cell().worldDoor.get(), door);
    ASSERT_TRUE(WorldDoor::worldDoors);
    ASSERT_EQ(WorldDoor::worldDoors->size(), 1u);
    EXPECT_EQ((*WorldDoor::worldDoors)[0].get(), door);
    EXPECT_NEAR(door->initialRotation.y, 90, 1e-3);
}

TEST_F(WorldDoorTest, ChangesInATurnAreRecordedAndShownOnlyInPlaybackInRecordedOrder) {
    GameRecording::BeginTurn();
    GameRecording::currentFrame = 3;
    cell().openDoor(true, 0, walker);
    GameRecording::currentFrame = 9;
    cell().closeDoor();
    // Closing and breaking share frame 9, so their place in the list is what keeps Closed before
    // Broken in playback.
    cell().breakDoor();
    EXPECT_EQ(door->myDoorState, S::Broken);
    EXPECT_EQ(door->transform().localPosition(), (engine::Vector3{2, 0, 1})) << "the leaf waits for playback";
    ASSERT_EQ(GameRecording::currentTurnEvents->size(), 3u);
    EXPECT_EQ((*GameRecording::currentTurnEvents)[0]->startFrame, 3);
    EXPECT_EQ((*GameRecording::currentTurnEvents)[2]->startFrame, 9);

    EXPECT_EQ(playBack(), (std::vector<S>{S::Open, S::Closed, S::Broken}));
    EXPECT_EQ(door->transform().localPosition(), door->firstLocalPos) << "broken swings to the first side";
    EXPECT_FALSE(highlighter->activeSelf());
    EXPECT_EQ(cell().myDoorState, S::Broken) << "playback leaves the simulated state alone";
}

TEST_F(WorldDoorTest, TheSecondarySideSwingsThereAndAClosedRestorePutsTheLeafBack) {
    door->SetStateVisual(S::Open, true);
    // The position changes at once but the rotation takes frames, so the angle is checked after
    // the run of 40.
    EXPECT_EQ(door->transform().localPosition(), door->secondLocalPos);
    RunFrames(40);
    EXPECT_NEAR(door->transform().localEulerAngles().z, 75, 0.5);
    door->SetStateVisual(S::Closed, false);
    EXPECT_EQ(door->transform().localPosition(), (engine::Vector3{2, 0, 1}));
    EXPECT_NEAR(door->transform().localEulerAngles().y, 90, 1e-3);
    EXPECT_TRUE(highlighter->activeSelf());
}

TEST_F(WorldDoorTest, AWedgedDoorShowsOneIconHoweverOftenShownAndOpeningReleasesItAndTheWedge) {
    engine::Object* wedgeModel = engine::Object::Create("Wedge");
    door->wedge = wedgeModel;
    door->SetStateVisual(S::Wedged, false);
    OverlayElement* icon = door->wedgeIcon.get();
    ASSERT_TRUE(icon);
    door->SetStateVisual(S::Wedged, false);
    EXPECT_EQ(door->wedgeIcon.get(), icon);
    EXPECT_EQ(icon->transform().position(), (engine::Vector3{2, 0, 1}));

    door->SetStateVisual(S::Open, false);
    EXPECT_FALSE(door->wedgeIcon);
    // The raw pointer is read before the next frame runs. After that frame the icon can no longer
    // be found, so the pointer must not be used beyond it.
    EXPECT_FALSE(icon->isActive);
    EXPECT_FALSE(door->wedge);
    RunFrames(1);
    EXPECT_EQ(engine::Object::Find("DoorWedgeIcon"), nullptr);
    EXPECT_EQ(engine::Object::Find("Wedge"), nullptr);
}

TEST_F(WorldDoorTest, AStateOutsideTheFiveIsIgnored) {
    // Opening first moves the leaf to x 1.5, so falling back to the closed pose at x 2 would show
    // up as a failure.
    door->SetStateVisual(S::Open, false);
    door->SetStateVisual(static_cast<S>(9), false);
    EXPECT_EQ(door->transform().localPosition(), door->firstLocalPos);
}

TEST_F(WorldDoorTest, AQueuedStateIsRecordedAtTheNextTurnsFirstFrame) {
    door->QueueSetState(S::Open, true);
    EXPECT_EQ(cell().myDoorState, S::Closed);
    // Applying the queued state records an event, so the turn has to begin first.
    GameRecording::BeginTurn();
    EXPECT_TRUE(door->ApplyQueuedState());
    EXPECT_FALSE(door->ApplyQueuedState()) << "applied once";
    EXPECT_EQ(cell().myDoorState, S::Open);
    EXPECT_TRUE(door->secondary);
    ASSERT_EQ(GameRecording::currentTurnEvents->size(), 1u);
    EXPECT_EQ((*GameRecording::currentTurnEvents)[0]->startFrame, 0);
}

TEST_F(WorldDoorTest, HighlightersShowOnShutDoorsOnly) {
    // Switched off by hand so that the toggle has something to change while the door is still
    // closed.
    highlighter->SetActive(false);
    WorldDoor::ToggleHighlighters(true);
    EXPECT_TRUE(highlighter->activeSelf());
    door->startOpen(false);
    EXPECT_FALSE(highlighter->activeSelf());
    WorldDoor::ToggleHighlighters(true);
    EXPECT_FALSE(highlighter->activeSelf()) << "an open door keeps its highlighter off";
    EXPECT_FALSE(GameRecording::currentTurnEvents) << "the level-start opening records nothing";
}

}  // namespace
