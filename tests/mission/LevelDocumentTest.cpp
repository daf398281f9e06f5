/*
 * Builds the sample level from its JSON resource, then checks the grid, the room list and the
 * order in which rooms come into view when a soldier opens an outer door.
 */
#include <gtest/gtest.h>

#include <vector>

#include "combat/PlayerCharacter.h"
#include "engine/core/Object.h"
#include "engine/core/ObjectDocument.h"
#include "engine/data/Resources.h"
#include "grid/GridCell.h"
#include "grid/GridManager.h"
#include "grid/GridTypes.h"
#include "mission/GameManager.h"
#include "mission/Room.h"
#include "support/GridTest.h"

namespace {

class LevelDocumentTest : public GridTest {};

TEST_F(LevelDocumentTest, TheSampleLevelBuildsItsGridAndRoomsAndRevealsAlongOpenDoors) {
    GridTypes::Register();
    auto document = engine::Resources::LoadJson("Levels/Killhouse/level");
    ASSERT_TRUE(document);
    // The asserts stop the test early because the lines below dereference the grid manager and the
    // room list.
    ASSERT_EQ(engine::ObjectDocument::BuildScene(*document), 1);
    GridManager* grid = GridManager::gridManager.get();
    ASSERT_TRUE(grid && grid->hasGrid());
    EXPECT_EQ(grid->grid().name, "Killhouse");
    EXPECT_EQ(grid->grid().cellsWide, 20);
    EXPECT_EQ(grid->grid().cellsLong, 17) << "three rows of yard north of the building";
    ASSERT_TRUE(Room::allRooms());
    const std::vector<Room*>& rooms = *Room::allRooms();
    ASSERT_EQ(rooms.size(), 5u);
    EXPECT_EQ(rooms[2]->name(), "Corridor");
    EXPECT_EQ(rooms[2]->roomId, 2);
    EXPECT_EQ(grid->getCell(10, 3)->MyRoom(), rooms[2]);
    // The comparison is ordered, so this cell between two rooms must list rooms[1] before
    // rooms[0].
    EXPECT_EQ(grid->getCell(7, 10)->ConnectedRooms(), (std::vector<Room*>{rooms[1], rooms[0]}));

    // A soldier opens the south-west outer door: the room, the corridor behind its broken door and the
    // north-west room behind the corridor's open door come into view; closed doors stop the chain.
    auto* battle = engine::Object::Create("Battle")->AddComponent<GameManager>();
    auto* soldier = engine::Object::Create("Soldier")->AddComponent<PlayerCharacter>();
    soldier->placeOnCell(*grid->getCell(3, 1));
    grid->getCell(3, 0)->openDoor(false, 0, soldier);
    // The order counts here too: the room entered comes first, then the rooms reached through it.
    // Equality also shows that rooms[1] and rooms[4] stayed out and that no room is listed twice.
    EXPECT_EQ(battle->revealedRooms, (std::vector<engine::Ref<Room>>{rooms[3], rooms[2], rooms[0]}));
    EXPECT_TRUE(grid->getCell(2, 11)->isVisible());
    EXPECT_FALSE(grid->getCell(16, 11)->isVisible());
}

}  // namespace
