/*
 * Checks what doors do to the battle around them: which rooms they reveal, who hears them, who may
 * open them and how their state moves between closed, open, wedged, locked and broken. Most tests
 * lay out three rooms in a row with build, act on a door cell and then read the battle's revealed
 * rooms, the enemy's list of heard sounds or the door objects attached to the cell. Revealing
 * depends on what was revealed before, so the order of the door calls within a test matters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ai/EnemyCharacter.h"
#include "combat/PlayerCharacter.h"
#include "engine/core/Object.h"
#include "grid/GridCell.h"
#include "grid/GridCellWorld.h"
#include "mission/GameManager.h"
#include "mission/Room.h"
#include "planning/WorldDoor.h"
#include "presentation/markers/OverlayElement.h"
#include "support/AsciiGrid.h"
#include "support/GridTest.h"

namespace {

// Notes the source of each sound instead of reacting to it, so tests can count what reached the
// enemy.
struct ListeningEnemy : EnemyCharacter {
    std::vector<GridCell*> heard;
    bool hearSound(GridCell& source, bool) override {
        heard.push_back(&source);
        return true;
    }
};

// Three rooms in a row: A with an outer door at the bottom, a door from A to B, a door from B to C.
class DoorTest : public GridTest {
protected:
    // The letters set the starting state of a door: D closed, O open, W wedged. The last string is
    // row z = 0, so the outer door lies at (2, 0) and both inner doors in row 2. Each door between
    // two rooms is listed with both of them. The enemy at (6, 2) stands 2 cells from either inner
    // door.
    void build(char doorAB, char doorBC, char outer = 'D') {
        std::string bottom = "##.##########";
        bottom[2] = outer;
        std::string middle = "#...D...O...#";
        middle[4] = doorAB;
        middle[8] = doorBC;
        grid = std::make_unique<AsciiGrid>(
            std::vector<std::string>{"#############", "#...#...#...#", middle, "#...#...#...#", bottom});
        a = &grid->addRoom({{1, 1, 3, 3}}, {{4, 2}, {2, 0}});
        b = &grid->addRoom({{5, 1, 7, 3}}, {{4, 2}, {8, 2}});
        c = &grid->addRoom({{9, 1, 11, 3}}, {{8, 2}});
        battle = engine::Object::Create("Battle")->AddComponent<GameManager>();
        soldier = engine::Object::Create("Soldier")->AddComponent<PlayerCharacter>();
        soldier->placeOnCell(grid->at(2, 1));
        enemy = engine::Object::Create("Enemy")->AddComponent<ListeningEnemy>();
        enemy->placeOnCell(grid->at(6, 2));
        battle->playerCharacters = {soldier};
        battle->enemyCharacters = {enemy};
    }
    GridCell& doorAB() { return grid->at(4, 2); }
    GridCell& doorBC() { return grid->at(8, 2); }
    GridCell& outer() { return grid->at(2, 0); }
    // The grid does not give its door cells an object, so tests that look at the door object or
    // its wedge icon link one first.
    WorldDoor& attachDoorObject(GridCell& cell) {
        WorldDoor* door = engine::Object::Create("Door")->AddComponent<WorldDoor>();
        cell.worldDoor = door;
        return *door;
    }

    std::unique_ptr<AsciiGrid> grid;
    Room *a = nullptr, *b = nullptr, *c = nullptr;
    GameManager* battle = nullptr;
    PlayerCharacter* soldier = nullptr;
    ListeningEnemy* enemy = nullptr;
};

TEST_F(DoorTest, ConnectedRoomsLookUpDownRightLeft) {
    build('D', 'O');
    // Above and below the door at (4, 2) are walls, so the right side, room b, comes first and
    // then a on the left. The outer door has a room on its upper side alone.
    EXPECT_EQ(doorAB().ConnectedRooms(), (std::vector<Room*>{b, a}));
    EXPECT_EQ(outer().ConnectedRooms(), (std::vector<Room*>{a}));
}

TEST_F(DoorTest, OpeningAnOuterDoorRevealsTheRoomAndChainsThroughOpenDoors) {
    build('O', 'O');
    outer().openDoor(false, 0, soldier);
    // The order is the order of revealing: a behind the outer door, then b and c through the doors
    // that already stand open.
    EXPECT_EQ(battle->revealedRooms, (std::vector<engine::Ref<Room>>{a, b, c}));
    EXPECT_TRUE(grid->at(10, 3).isVisible());
    EXPECT_FALSE(grid->at(0, 0).isVisible());
}

TEST_F(DoorTest, ADoorRevealsTheUnrevealedSideOnlyWhenTheOtherIsRevealed) {
    build('D', 'O');
    doorAB().openDoor(false, 0, soldier);
    EXPECT_TRUE(battle->revealedRooms.empty()) << "both sides unrevealed";

    // Closed again for two reasons: the door has to stop the chain from a, and an open door would
    // ignore the openDoor call further down.
    doorAB().setDoorState(GridCell::doorState::Closed);
    outer().openDoor(false, 0, soldier);
    EXPECT_EQ(battle->revealedRooms, (std::vector<engine::Ref<Room>>{a}))
        << "the closed door stops the chain";
    doorAB().openDoor(false, 0, soldier);
    EXPECT_EQ(battle->revealedRooms, (std::vector<engine::Ref<Room>>{a, b, c}));
}

TEST_F(DoorTest, AnEnemyRevealsOnlyNextToARevealedRoom) {
    build('O', 'D');
    outer().openDoor(false, 0, enemy);
    EXPECT_TRUE(battle->revealedRooms.empty());
    // Has to be closed first, since opening an open door does nothing.
    outer().setDoorState(GridCell::doorState::Closed);
    battle->revealRoom(*b);
    outer().openDoor(false, 0, enemy);
    EXPECT_EQ(battle->revealedRooms, (std::vector<engine::Ref<Room>>{b, a}));
}

TEST_F(DoorTest, WedgedDoorsOpenForSoldiersOnly) {
    build('W', 'O');
    WorldDoor& door = attachDoorObject(doorAB());
    OverlayElement* marker = engine::Object::Create("Wedge")->AddComponent<OverlayElement>();
    door.wedgeIcon = marker;
    battle->knownWedges = {&doorAB()};

    // The noise value of 5 would reach the enemy 2 cells away, so an empty list of heard sounds
    // shows that the attempt made no noise at all.
    doorAB().openDoor(false, 5, enemy);
    EXPECT_EQ(doorAB().myDoorState, GridCell::doorState::Wedged);
    EXPECT_TRUE(marker->isActive);
    EXPECT_TRUE(enemy->heard.empty());
    EXPECT_FALSE(enemy->sight.observedDoorChange);

    doorAB().openDoor(true, 5, soldier);
    EXPECT_EQ(doorAB().myDoorState, GridCell::doorState::Open);
    // Opening a wedged door also clears up the wedge: the icon is switched off and unlinked, and
    // the battle forgets the cell.
    EXPECT_FALSE(marker->isActive);
    EXPECT_FALSE(door.wedgeIcon);
    EXPECT_TRUE(battle->knownWedges.empty());
    EXPECT_TRUE(enemy->sight.observedDoorChange);
    EXPECT_TRUE(soldier->sight.observedDoorChange);
    EXPECT_EQ(door.myDoorState, GridCell::doorState::Open);
    // The first argument of openDoor is handed on to the door object.
    EXPECT_TRUE(door.secondary);
}

TEST_F(DoorTest, OnlyClosedOrWedgedDoorsOpen) {
    using S = GridCell::doorState;
    for (S state : {S::Open, S::Broken, S::Locked}) {
        build('D', 'O');
        WorldDoor& door = attachDoorObject(doorAB());
        // Changes the cell alone. The door object keeps its initial Closed, so it would show if
        // openDoor had passed a new state on to it.
        doorAB().setDoorState(state);
        doorAB().openDoor(false, 5, soldier);
        EXPECT_EQ(doorAB().myDoorState, state);
        EXPECT_EQ(door.myDoorState, S::Closed) << "the door object was not told";
        EXPECT_TRUE(enemy->heard.empty());
        // The world is torn down and set up by hand so that each state starts with an empty
        // battle. The loop ends on a setup, which pairs with the teardown the test framework runs
        // afterwards.
        GridTest::TearDown();
        GridTest::SetUp();
    }
}

TEST_F(DoorTest, NoiseUnlessLockPickedOrSilent) {
    build('D', 'D');
    doorBC().openDoor(false, 5, soldier);
    EXPECT_EQ(enemy->heard.size(), 1u) << "the enemy is 2 cells from each inner door";
    doorAB().lockPicked = true;
    doorAB().openDoor(false, 5, soldier);
    // A noise value of 0 makes the opening silent, so the count stays at the one sound from the
    // first door.
    outer().openDoor(false, 0, soldier);
    EXPECT_EQ(enemy->heard.size(), 1u);
}

TEST_F(DoorTest, BreakingIsLoudButRevealsNothingAndClosingKeepsTheColliderOff) {
    build('D', 'O');
    GridCellWorld* world = engine::Object::Create("Leaf")->AddComponent<GridCellWorld>();
    outer().gridCellWorld = world;
    outer().breakDoor();
    EXPECT_EQ(outer().myDoorState, GridCell::doorState::Broken);
    EXPECT_EQ(enemy->heard.size(), 1u);
    // Room a lies behind the broken door and would be revealed if the door had been opened.
    EXPECT_TRUE(battle->revealedRooms.empty());
    EXPECT_TRUE(world->colliderIsTrigger);
    EXPECT_EQ(world->gameObject()->layer(), 8);

    doorAB().gridCellWorld = engine::Object::Create("Leaf2")->AddComponent<GridCellWorld>();
    doorAB().openDoor(false, 0, soldier);
    EXPECT_FALSE(doorAB().gridCellWorld->colliderEnabled);
    EXPECT_FLOAT_EQ(doorAB().gridCellWorld->materialColor.a, 0.4f);
    doorAB().closeDoor();
    EXPECT_EQ(doorAB().myDoorState, GridCell::doorState::Closed);
    // Closing brings back the colour, the layer and a solid collider setting, but does not switch
    // the collider on again after opening turned it off.
    EXPECT_FALSE(doorAB().gridCellWorld->colliderEnabled);
    EXPECT_FALSE(doorAB().gridCellWorld->colliderIsTrigger);
    EXPECT_FLOAT_EQ(doorAB().gridCellWorld->materialColor.a, 0.8f);
    EXPECT_EQ(doorAB().gridCellWorld->gameObject()->layer(), 12);
}

TEST_F(DoorTest, LockWedgeAndUnlockGuards) {
    build('D', 'O');
    GridCell& door = doorAB();
    door.wedgeDoor();
    EXPECT_EQ(door.myDoorState, GridCell::doorState::Wedged);
    // Locking works straight from the wedged state, and unlocking then leads to Closed, not back
    // to Wedged.
    door.lockDoor();
    EXPECT_EQ(door.myDoorState, GridCell::doorState::Locked);
    EXPECT_TRUE(door.canUnlockDoor());
    door.unlockDoor();
    EXPECT_EQ(door.myDoorState, GridCell::doorState::Closed);
    door.startDoorOpen(false, soldier);
    EXPECT_FALSE(door.canLockDoor());
    // Wedging an open door is ignored, so the state stays Open.
    door.wedgeDoor();
    EXPECT_EQ(door.myDoorState, GridCell::doorState::Open);
}

}  // namespace
