/*
 * Exercises the map areas of a level and the managers that use them. Zones turn pairs of corner
 * coordinates into cell rectangles; rooms build on the same corner lists and add doors, overhead
 * quads, observer counts and occupants. The game manager tests reveal rooms and take them back,
 * which changes the observer counts of cells, and the level manager tests fill enemy and bomb
 * layouts from spawn points in the scene. Grids are drawn as text, with the last row at z 0, so a
 * cell is read as (column, rows from the bottom).
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "ai/EnemyCharacter.h"
#include "ai/EnemySpawnPoint.h"
#include "combat/PlayerCharacter.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/log/Log.h"
#include "grid/CharacterPlacement.h"
#include "grid/GridCell.h"
#include "mission/Bomb.h"
#include "mission/BombSpawnPoint.h"
#include "mission/GameManager.h"
#include "mission/LevelManager.h"
#include "mission/Room.h"
#include "mission/Zone.h"
#include "support/AsciiGrid.h"
#include "support/GridTest.h"

namespace {

class ZoneRoomTest : public GridTest {
protected:
    // The two lists run in parallel: low[i] and high[i] are the corners of rectangle i, as x and
    // z. They are filled in after the component is added, so the zone resolves them when it starts
    // on the next frame, or earlier if a test asks about a cell.
    Zone& zone(std::vector<engine::Vector2> low, std::vector<engine::Vector2> high) {
        Zone* z = engine::Object::Create("Zone")->AddComponent<Zone>();
        z->bottomLeftCellVec = std::move(low);
        z->upperRightCellVec = std::move(high);
        return *z;
    }
};

TEST_F(ZoneRoomTest, RectanglesIncludeBothCornersAndResolveOnFirstUse) {
    AsciiGrid grid(std::vector<std::string>(6, "......"));
    Zone& z = zone({{1, 1}, {4, 4}}, {{2, 3}, {4, 4}});
    // Asked before the level started: the corners are resolved on the spot.
    EXPECT_TRUE(z.IsCellWithinZone(grid.at(1, 1)));
    EXPECT_TRUE(z.IsCellWithinZone(grid.at(2, 3)));
    // Cell (3, 3) lies inside the box around both rectangles but in neither of them, so membership
    // has to be tested per rectangle.
    EXPECT_FALSE(z.IsCellWithinZone(grid.at(3, 3)));
    EXPECT_TRUE(z.IsCellWithinZone(grid.at(4, 4)));
    EXPECT_EQ(z.getBottomLeft(0), &grid.at(1, 1));
    RunFrames(1);  // the zone starts
    // Width and height are differences of the outermost corners, not cell counts: x runs from 1 to
    // 4, which gives 3, and the centre is (1 + 4) / 2 = 2.5. That is why the single-cell zone
    // below measures 0.
    EXPECT_EQ(z.gridWidth, 3);
    EXPECT_EQ(z.gridHeight, 3);
    EXPECT_EQ(z.centerPosition, (engine::Vector3{2.5f, -0.5f, 2.5f}));

    Zone& single = zone({{5, 0}}, {{5, 0}});
    RunFrames(1);
    EXPECT_EQ(single.gridWidth, 0);
    EXPECT_EQ(single.gridHeight, 0);
    EXPECT_TRUE(single.IsCellWithinZone(5, 0));
    EXPECT_FALSE(single.IsCellWithinZone(5, 1));
    // Stored coordinates are truncated to cell indices.
    Zone& fractional = zone({{0.9f, 0.2f}}, {{1.9f, 1.7f}});
    // The corners (0.9, 0.2) and (1.9, 1.7) become (0, 0) and (1, 1). Rounding to the nearest
    // would give (1, 0) and (2, 2), and both checks would fail.
    EXPECT_TRUE(fractional.IsCellWithinZone(0, 0));
    EXPECT_FALSE(fractional.IsCellWithinZone(2, 0));
}

TEST_F(ZoneRoomTest, CornersFarOutsideTheGridAreRefused) {
    AsciiGrid grid(std::vector<std::string>(4, "...."));
    const float kNaN = std::numeric_limits<float>::quiet_NaN();
    const float kInf = std::numeric_limits<float>::infinity();
    struct Case {
        engine::Vector2 low, high;
        bool refused;
    };
    // The limit is 1,000,000 either way and is itself allowed: -1000001 is refused and -1e6 is
    // not. A corner slightly off the grid, such as (-2, -2), is accepted too. NaN, infinity and
    // values like 3e9 have to be caught while still floats, because converting a float that does
    // not fit into an int is undefined in C++.
    const Case cases[] = {
        {{-3e9f, 0}, {2, 2}, true}, {{0, 0}, {3e9f, 3e9f}, true}, {{0, -1000001}, {1, 1}, true},
        {{kNaN, 0}, {1, 1}, true},  {{0, 0}, {kInf, 1}, true},    {{-1e6f, -1e6f}, {1e6f, 1e6f}, false},
        {{-2, -2}, {1, 1}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.low.x << "," << c.low.y << " " << c.high.x << "," << c.high.y);
        // Capture restarts for each case, so a refusal logged by an earlier case cannot be
        // mistaken for one here; the last two cases expect none.
        engine::Log::StartCapture();
        // The bad rectangle sits between two good ones, which keep their places.
        Zone& z = zone({{3, 3}, c.low, {0, 3}}, {{3, 3}, c.high, {0, 3}});
        RunFrames(1);
        EXPECT_EQ(engine::Log::CaptureContains("rectangle refused"), c.refused) << engine::Log::TakeCapture();
        // A refused rectangle leaves both corner lists together, so the remaining corners still
        // pair up: the last upper corner is (0, 3) either way.
        ASSERT_EQ(z.bottomLeftCellVec.size(), c.refused ? 2u : 3u);
        EXPECT_EQ(z.getBottomLeft(0), &grid.at(3, 3));
        EXPECT_EQ(z.getUpperRight(z.upperRightCellVec.size() - 1), &grid.at(0, 3));
        // Cell (1, 1) is covered by the middle rectangle alone, so it shows whether that rectangle
        // was kept.
        EXPECT_EQ(z.IsCellWithinZone(1, 1), !c.refused);
        // The widest accepted rectangle runs from -1e6 to 1e6, a width of 2,000,000, which bounds
        // the result.
        EXPECT_LE(z.gridWidth, 2000000);
        EXPECT_GE(z.gridWidth, 0);
    }

    // A room's door cell is checked the same way.
    engine::Log::StartCapture();
    Room& room = grid.addRoom({{0, 0, 1, 1}}, {{1, 1}});
    EXPECT_FALSE(engine::Log::CaptureContains("door refused"));
    engine::Object* object = engine::Object::Create("Far room");
    // A room sets itself up as soon as it is created on an active object. Keeping the object
    // inactive delays that until the corners and doors are filled in, and activating it then runs
    // the set-up.
    object->SetActive(false);
    Room* far = object->AddComponent<Room>();
    far->bottomLeftCellVec = {{0, 0}};
    far->upperRightCellVec = {{1, 1}};
    far->doorVecs = {{1, 1}, {5e9f, 1}};
    object->SetActive(true);
    EXPECT_TRUE(engine::Log::CaptureContains("door refused"));
    // Unlike a rectangle, a refused door keeps its place as a null entry, so indices in doors
    // still match those in doorVecs and users of the list must allow for null.
    ASSERT_EQ(far->doors.size(), 2u);
    EXPECT_EQ(far->doors[0], &grid.at(1, 1));
    EXPECT_EQ(far->doors[1], nullptr);
    EXPECT_EQ(room.doors[0], &grid.at(1, 1));
}

TEST_F(ZoneRoomTest, AllCellsInZoneKeepsDoorsAndListsOverlapsTwice) {
    AsciiGrid grid({"..D", ".#.", "..."});
    Zone& z = zone({{0, 0}, {1, 0}}, {{2, 2}, {1, 0}});
    auto cells = z.allCellsInZone();
    EXPECT_EQ(cells.size(), 9u);  // eight walkable cells, the overlap (1, 0) twice, the wall left out
    EXPECT_EQ(std::count(cells.begin(), cells.end(), &grid.at(2, 2)), 1);
    EXPECT_EQ(std::count(cells.begin(), cells.end(), &grid.at(1, 0)), 2);
    // The first rectangle is walked column by column: x stays at 0 while z advances, so (0, 1)
    // comes second rather than (1, 0).
    EXPECT_EQ(cells.front(), &grid.at(0, 0));
    EXPECT_EQ(cells[1], &grid.at(0, 1));
}

TEST_F(ZoneRoomTest, RoomsTakeTheirPlaceDoorsAndOverheadsOnCreation) {
    AsciiGrid grid(std::vector<std::string>(20, std::string(30, '.')));
    Room& wide = grid.addRoom({{0, 0, 25, 4}}, {{3, 5}});
    Room& tall = grid.addRoom({{0, 6, 1, 19}, {2, 6, 3, 7}});
    EXPECT_EQ(wide.roomId, 0);
    EXPECT_EQ(tall.roomId, 1);
    // The longer side decides the rotation. The wide room spans 25 by 4; the tall one spans x 0 to
    // 3 and z 6 to 19 over its two rectangles, 3 by 13, and is turned. The same longer side, 25 or
    // 13, goes into the camera height.
    EXPECT_FALSE(wide.rotate90Degs);
    EXPECT_TRUE(tall.rotate90Degs);
    EXPECT_FLOAT_EQ(wide.cameraHeight, 44.5f);  // (25 - 10) * 0.4 + 38.5
    EXPECT_FLOAT_EQ(tall.cameraHeight, 39.7f);  // (13 - 10) * 0.4 + 38.5
    ASSERT_EQ(wide.doors.size(), 1u);
    EXPECT_EQ(wide.doors[0], &grid.at(3, 5));
    ASSERT_EQ(tall.roomOverheads.size(), 2u);
    engine::Object* quad = tall.roomOverheads[1].get();
    EXPECT_EQ(quad->name(), "RoomOverhead,1");
    EXPECT_FALSE(quad->activeSelf());
    // The quad covers whole cells, so its scale counts them: x 2 to 3 is 3 - 2 + 1 = 2 cells,
    // where a zone's width would give 1. Its centre is midway between the corner cells, (2 + 3) /
    // 2 = 2.5 and (6 + 7) / 2 = 6.5.
    EXPECT_EQ(quad->transform().position(), (engine::Vector3{2.5f, 2, 6.5f}));
    EXPECT_EQ(quad->transform().localScale(), (engine::Vector3{2, 0, 2}));
    EXPECT_EQ(tall.roomOverheadOffsets.size(), 2u);

    tall.ToggleOverheadGlow(true);
    EXPECT_TRUE(quad->activeSelf());
    // The pulse starts from fully transparent, so switching the glow on causes no jump in
    // brightness.
    EXPECT_EQ(tall.overheadTint.a, 0.0f);
    RunFrames(30);  // half a second of real time: halfway up the pulse
    EXPECT_NEAR(tall.overheadTint.a, 0.25f, 0.02f);
}

TEST_F(ZoneRoomTest, SeeingARoomCountsAnObserverPerRectangle) {
    AsciiGrid grid({"....", "...."});
    Room& room = grid.addRoom({{0, 0, 1, 1}, {1, 0, 2, 0}});
    room.seeAllCells();
    // Cell (1, 0) belongs to both rectangles and is counted once for each. Unseeing has to walk
    // the rectangles the same way, or the shared cell would keep a leftover observer and stay
    // visible.
    EXPECT_EQ(grid.at(1, 0).numSeenBy, 2);
    EXPECT_EQ(grid.at(0, 1).numSeenBy, 1);
    EXPECT_TRUE(grid.at(2, 0).isVisible());
    EXPECT_FALSE(grid.at(3, 0).isVisible());
    room.unseeAllCells();
    EXPECT_EQ(grid.at(1, 0).numSeenBy, 0);
    EXPECT_EQ(grid.at(0, 1).numSeenBy, 0);
}

TEST_F(ZoneRoomTest, ARoomIsClearOnlyWhenItsEnemiesAreDead) {
    AsciiGrid grid({"...."});
    Room& room = grid.addRoom({{0, 0, 2, 0}});
    auto* enemy = engine::Object::Create("Enemy")->AddComponent<EnemyCharacter>();
    enemy->placeOnCell(grid.at(1, 0));
    auto* outside = engine::Object::Create("Outside")->AddComponent<EnemyCharacter>();
    // The enemy at x 3 stands outside the room's x range of 0 to 2 and stays alive throughout, so
    // it must neither be listed nor keep the room from being clear.
    outside->placeOnCell(grid.at(3, 0));
    EXPECT_EQ(room.getAllOccupants(), (std::vector<Character*>{enemy}));
    EXPECT_FALSE(room.isClear());
    enemy->life.myCondition = Character::condition::dbno;
    EXPECT_FALSE(room.isClear()) << "a downed enemy is not dead";
    enemy->life.myCondition = Character::condition::dead;
    EXPECT_TRUE(room.isClear());
    // Brought back to good condition first, so that being pooled is the one thing that can make
    // the room clear.
    enemy->life.myCondition = Character::condition::good;
    enemy->life.isPooled = true;
    EXPECT_TRUE(room.isClear());
}

TEST_F(ZoneRoomTest, RevealingARoomShowsItsHiddenBombsInDefusal) {
    AsciiGrid grid({"....", "...."});
    Room& room = grid.addRoom({{0, 0, 1, 1}});
    grid.addRoom({{2, 0, 3, 1}});
    auto* battle = engine::Object::Create("Battle")->AddComponent<GameManager>();
    // The bomb is listed with the manager and given its cell by hand. Revealing a room goes by
    // that cell: (1, 1) is in the first room and (2, 1) in the second, which stays unrevealed.
    auto bombAt = [&](int x, int z) {
        Bomb* bomb = engine::Object::Create("Bomb")->AddComponent<Bomb>();
        bomb->myGridCells = {&grid.at(x, z)};
        battle->bombs.push_back(bomb);
        return bomb;
    };
    Bomb* inside = bombAt(1, 1);
    Bomb* beyond = bombAt(2, 1);
    GameManager::currGameMode = int(GameManager::GameMode::BombDefusal);
    battle->revealRoom(room);
    // The second call finds the room among the revealed ones and changes nothing. Counting it
    // again would leave an observer behind after a single unreveal.
    battle->revealRoom(room);
    EXPECT_EQ(battle->revealedRooms.size(), 1u);
    EXPECT_EQ(grid.at(0, 0).numSeenBy, 1) << "revealing twice adds no second observer";
    EXPECT_FALSE(inside->isHidden);
    EXPECT_TRUE(beyond->isHidden);
}

TEST_F(ZoneRoomTest, PlacesWithCoverFacingTheSquad) {
    AsciiGrid grid({".......", "...h...", ".......", "...1..."});
    Room& room = grid.addRoom({{0, 0, 6, 3}});
    auto* battle = engine::Object::Create("Battle")->AddComponent<GameManager>();
    auto* soldier = engine::Object::Create("Soldier")->AddComponent<PlayerCharacter>();
    soldier->placeOnCell(grid.marker('1'));
    battle->playerCharacters = {soldier};
    auto places = room.placesWithCoverFromPlayers();
    bool behindCover = false;
    // The soldier is at (3, 0) and the cover at (3, 2), so the cell behind it is (3, 3). Every
    // place returned is turned toward the soldier, whichever cell it is on.
    for (const auto& p : places) {
        EXPECT_FLOAT_EQ(p->rot, p->cell->angleToFaceCell(grid.marker('1')));
        behindCover = behindCover || p->cell == &grid.at(3, 3);
    }
    EXPECT_TRUE(behindCover);
    // Dead soldiers are left out, and with nobody to take cover from the list is empty rather than
    // the whole room.
    soldier->life.myCondition = Character::condition::dead;
    EXPECT_TRUE(room.placesWithCoverFromPlayers().empty());
}

}  // namespace

// The controller's operations that nothing in the game calls yet: a wedge the enemies learn of, the
// reveals taken back, every enemy shown.
TEST_F(ZoneRoomTest, TheUncalledRevealAndWedgeOperationsDoWhatTheyName) {
    AsciiGrid grid({"....", "...."});
    Room& left = grid.addRoom({{0, 0, 1, 1}});
    Room& right = grid.addRoom({{2, 0, 3, 1}});
    auto* battle = engine::Object::Create("Battle")->AddComponent<GameManager>();
    battle->revealRoom(left);
    battle->revealRoom(right);
    ASSERT_EQ(grid.at(0, 0).numSeenBy, 1);
    // Taking the reveals back has to undo the observer counts and also empty the list of revealed
    // rooms; a room left in the list would be skipped by the next revealRoom.
    battle->unrevealRooms();
    EXPECT_TRUE(battle->revealedRooms.empty());
    EXPECT_EQ(grid.at(0, 0).numSeenBy, 0);
    EXPECT_EQ(grid.at(3, 1).numSeenBy, 0);
    battle->revealRoom(left);
    EXPECT_EQ(grid.at(0, 0).numSeenBy, 1) << "a room taken back can be revealed again";

    EXPECT_FALSE(battle->knownToBeWedged(&grid.at(1, 0)));
    // The knowledge is kept per cell, so the neighbouring cell (2, 0) stays unknown.
    battle->wedgeDiscovered(grid.at(1, 0));
    EXPECT_TRUE(battle->knownToBeWedged(&grid.at(1, 0)));
    EXPECT_FALSE(battle->knownToBeWedged(&grid.at(2, 0)));

    std::vector<EnemyCharacter*> enemies;
    for (int x = 0; x < 3; ++x) {
        auto* e = engine::Object::Create("Enemy")->AddComponent<EnemyCharacter>();
        e->placeOnCell(grid.at(x, 1));
        // Hidden by hand so the call has something to change. The three enemies stand at x 0 to 2,
        // across both rooms, neither of which decides who is shown.
        e->look.isHidden = true;
        battle->enemyCharacters.emplace_back(e);
        enemies.push_back(e);
    }
    battle->showAllEnemies();
    for (EnemyCharacter* e : enemies) EXPECT_FALSE(e->look.isHidden);
}

// The level editor's tools on the level manager: the layouts filled from the scene's spawn points, the
// very easy layout copied to the others, the enemy markers shown and taken away.
TEST_F(ZoneRoomTest, TheLevelToolsFillTheLayoutsFromTheScene) {
    engine::Object* mission = engine::Object::Create("Mission");
    auto* level = mission->AddComponent<LevelManager>();
    // The points sit one level below the manager, under Enemies, so that a stored name has to
    // carry the path and not just the object's own name.
    engine::Object* enemies = engine::Object::Create("Enemies", mission);
    std::vector<EnemySpawnPoint*> points;
    for (const char* name : {"E0", "E1"})
        points.push_back(engine::Object::Create(name, enemies)->AddComponent<EnemySpawnPoint>());
    auto* bombPoint = engine::Object::Create("B0", mission)->AddComponent<BombSpawnPoint>();

    level->FindEnemySpawnPoints();
    ASSERT_EQ(level->enemyLayouts.size(), 1u);
    EXPECT_EQ(level->enemyLayouts[0].spawnPoints.size(), 2u);
    EXPECT_EQ(level->enemyLayouts[0].spawnPointNames, (std::vector<std::string>{"Enemies/E0", "Enemies/E1"}))
        << "stored as paths under the level manager";

    level->FindBombSpawnPoints();
    // The one bomb point found goes into the layouts of all five difficulties, whereas the enemy
    // search above fills a single list.
    for (auto* list : {&level->bombLayoutsVeryEasy, &level->bombLayoutsEasy, &level->bombLayouts,
                       &level->bombLayoutsHard, &level->bombLayoutsVeryHard}) {
        ASSERT_EQ(list->size(), 1u);
        EXPECT_EQ((*list)[0].numBombsToSpawn, 1);
        ASSERT_EQ((*list)[0].spawnPoints.size(), 1u);
        EXPECT_EQ((*list)[0].spawnPoints[0].get(), bombPoint);
        EXPECT_TRUE((*list)[0].guaranteedSpawnPoints.empty());
    }

    level->CopyEasyLayout();
    EXPECT_EQ(level->enemyLayoutsEasy.size(), 0u) << "nothing to copy without a very easy layout";
    LevelManager::EnemyLayout easy;
    // The values are chosen to differ from what the copies should hold where a field is reset: the
    // bomb count 5 becomes -1 and showEnemies true becomes false, while the enemy count and both
    // point lists carry over.
    easy.enemiesToSpawn = 3;
    easy.enemiesToSpawnBomb = 5;
    easy.showEnemies = true;
    easy.spawnPoints = {points[0]};
    easy.guaranteedSpawnPoints = {points[1]};
    level->enemyLayoutsVeryEasy = {easy};
    level->CopyEasyLayout();
    for (auto* list : {&level->enemyLayoutsEasy, &level->enemyLayouts, &level->enemyLayoutsHard,
                       &level->enemyLayoutsVeryHard}) {
        ASSERT_FALSE(list->empty());
        const LevelManager::EnemyLayout& copy = list->back();
        EXPECT_EQ(copy.enemiesToSpawn, 3);
        EXPECT_EQ(copy.enemiesToSpawnBomb, -1);
        EXPECT_FALSE(copy.showEnemies);
        EXPECT_EQ(copy.spawnPoints, easy.spawnPoints);
        EXPECT_EQ(copy.guaranteedSpawnPoints, easy.guaranteedSpawnPoints);
    }
    EXPECT_EQ(level->enemyLayouts.size(), 2u) << "appended after the found layout";

    // Registered before the markers are shown, since they are made from this template by name; an
    // empty builder is enough here.
    engine::Templates::Register("EnemySpawnVisual", [](engine::Object&) {});  // the editor's marker
    level->ShowEnemySpawnVisuals();
    for (EnemySpawnPoint* p : points) EXPECT_TRUE(p->visual) << p->gameObject()->name();
    level->DestroyEnemySpawnVisuals();
    for (EnemySpawnPoint* p : points) EXPECT_FALSE(p->visual) << p->gameObject()->name();
}
