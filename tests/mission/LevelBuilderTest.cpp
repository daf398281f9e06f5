/*
 * Checks the level builder from text grids to finished levels: small maps are parsed, turned into
 * plans of rooms, entries and enemies, and in places written out as JSON whose fields are looked
 * up. Parse and Build wrap the two calls that can fail, so a test can start from a list of rows.
 * Expected coordinates rest on one rule: the first row of text has the highest z, the last row is
 * z 0, and x counts from the left. Drawn enemies depend on the seed, so they are held to rules and
 * bounds, not to exact cells.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "mission/LevelBuilder.h"

namespace {

// Rows are passed on as they are, top of the map first, so they must be equally long for the parse
// to succeed.
std::string GridText(const std::vector<std::string>& rows) {
    std::string text = "name: Test\nrows:\n";
    for (const std::string& row : rows) text += row + "\n";
    return text;
}

// A failed parse is recorded with its message and an empty grid comes back. The check is an EXPECT
// because gtest's ASSERT macros cannot be used in a function that returns a value, so the calling
// test runs on after a failure.
LevelBuilderGrid Parse(const std::vector<std::string>& rows) {
    std::string error;
    std::optional<LevelBuilderGrid> grid = LevelBuilderGrid::Parse(GridText(rows), error);
    EXPECT_TRUE(grid) << error;
    return grid ? *grid : LevelBuilderGrid{};
}

// The names are fixed, so two calls with the same rows, mode and seed pass on identical input. A
// failed build is recorded and gives a default plan.
LevelBuilder::Plan Build(const std::vector<std::string>& rows, LevelBuilder::Mode mode, uint32_t seed = 7) {
    LevelBuilder::Options options{"Test", "Test01", mode, seed};
    std::string error;
    std::optional<LevelBuilder::Plan> plan = LevelBuilder::Build(Parse(rows), options, error);
    EXPECT_TRUE(plan) << error;
    return plan ? *plan : LevelBuilder::Plan{};
}

// Two rooms joined by an inner door, each with a door to the yard above.
const std::vector<std::string> kTwoRooms{
    "..........",  // z 7
    "..........", "..........",
    "##D####D##",  // z 4
    "#...#....#",
    "#...D....#",  // z 2
    "#...#....#", "##########",
};

// Four rooms, cover inside, a yard above.
const std::vector<std::string> kFourRooms{
    "......................",  // z 14
    "......................", "......................",
    "####D##########D######",  // z 11
    "#.........#..........#", "#...h.....#....t.....#", "#.........D..........#", "#.........#......h...#",
    "#####D#########D######",  // z 6
    "#.........#..........#", "#...h.....D..........#", "#.........#....h.....#", "#.........#..........#",
    "#.........#..........#", "######################",
};

// Looks at the four cells that share a side, not at the diagonals. In kFourRooms (5,5) gives true
// because the door (5,6) is right above it, while (4,5) touches that door by a corner and gives
// false.
bool IsDoorAdjacent(const LevelBuilderGrid& g, LevelCell c) {
    return LevelBuilderGrid::IsDoor(g.at(c.x + 1, c.z)) || LevelBuilderGrid::IsDoor(g.at(c.x - 1, c.z)) ||
           LevelBuilderGrid::IsDoor(g.at(c.x, c.z + 1)) || LevelBuilderGrid::IsDoor(g.at(c.x, c.z - 1));
}

// Marksmen come on top of enemiesToSpawn, so they are counted in the list and added: 4 to spawn
// and one marksman make 5.
int32_t Spawned(const LevelBuilder::Difficulty& d) {
    return d.enemiesToSpawn + int32_t(std::count_if(d.enemies.begin(), d.enemies.end(),
                                                    [](const LevelBuilder::Enemy& e) { return e.marksman; }));
}

}  // namespace

// The checks use exact indices, so they also fix the order. Doors are numbered from the lowest z
// up: the inner door (4,2) is door 0, ahead of the outer door (2,4), which is door 1.
TEST(LevelBuilderTest, FindsTheRoomsAsRowRunsAndLinksEveryDoorToItsRooms) {
    const LevelBuilderRooms rooms = LevelBuilderRooms::Find(Parse(kTwoRooms));
    ASSERT_EQ(rooms.rooms.size(), 2u);
    ASSERT_EQ(rooms.rooms[0].rects.size(), 1u) << "equal runs on consecutive rows merge";
    EXPECT_EQ(rooms.rooms[0].rects[0].bottomLeft, (LevelCell{1, 1}));
    EXPECT_EQ(rooms.rooms[0].rects[0].upperRight, (LevelCell{3, 3}));
    EXPECT_EQ(rooms.rooms[1].rects[0].bottomLeft, (LevelCell{5, 1}));
    EXPECT_EQ(rooms.rooms[1].rects[0].upperRight, (LevelCell{8, 3}));
    ASSERT_EQ(rooms.doors.size(), 3u);
    EXPECT_EQ(rooms.doors[0].cell, (LevelCell{4, 2}));
    EXPECT_EQ(rooms.doors[0].rooms, (std::vector<size_t>{0, 1}));
    EXPECT_FALSE(rooms.doors[0].isOuter());
    EXPECT_EQ(rooms.doors[1].cell, (LevelCell{2, 4}));
    EXPECT_EQ(rooms.doors[1].rooms, (std::vector<size_t>{0}));
    EXPECT_TRUE(rooms.doors[1].isOuter());
    // The links run both ways: room 0 names doors 0 and 1, and both of those doors name room 0. A
    // renumbering on one side alone would fail here.
    EXPECT_EQ(rooms.rooms[0].doors, (std::vector<size_t>{0, 1}));
    EXPECT_EQ(rooms.rooms[1].doors, (std::vector<size_t>{0, 2}));
    // Three open rows of 10 cells make 30; the outer doors are not counted as yard.
    EXPECT_EQ(rooms.yard.size(), 30u);

    // A room of uneven rows keeps one rectangle per run; a wall stub inside does not split it.
    const LevelBuilderRooms u =
        LevelBuilderRooms::Find(Parse({"......", "#D####", "#..#.#", "#....#", "######"}));
    ASSERT_EQ(u.rooms.size(), 1u);
    // Row z 1 is one run of four cells. The wall at x 3 cuts row z 2 into x 1 to 2 and x 4 alone.
    // No two runs are equal, so none merge: three rectangles and 4 + 2 + 1 = 7 cells in one room.
    EXPECT_EQ(u.rooms[0].rects.size(), 3u);
    EXPECT_EQ(u.rooms[0].cells.size(), 7u);
}

TEST(LevelBuilderTest, EntriesAreOuterDoorsWithTheirStackInTheYardFacingTheDoor) {
    const LevelBuilder::Plan plan = Build(kTwoRooms, LevelBuilder::Mode::Hunt);
    // The map already has open rows at its top, so no margin is added and the coordinates stay
    // those of kTwoRooms.
    EXPECT_FALSE(plan.padded);
    ASSERT_EQ(plan.entries.size(), 2u) << "one stack for each room with a door outside";
    // Filled across both entries, so it catches an overlap between the stacks of two doors as well
    // as one within a stack.
    std::set<std::pair<int32_t, int32_t>> slotCells;
    for (const LevelBuilder::Entry& e : plan.entries) {
        const LevelBuilderRooms::Door& door = plan.rooms.doors[e.door];
        EXPECT_TRUE(door.isOuter());
        for (const LevelBuilder::Placement& slot : e.slots) {
            EXPECT_TRUE(plan.rooms.isYard(slot.cell) && plan.grid.isFloor(slot.cell));
            EXPECT_FALSE(slot.cell == door.yardSides.front()) << "the cell before the door stays free";
            EXPECT_EQ(slot.facing, LevelBuilder::FacingFromTo(slot.cell, door.cell));
            slotCells.insert({slot.cell.x, slot.cell.z});
        }
    }
    EXPECT_EQ(slotCells.size(), 2u * LevelBuilder::kSlotsPerDoor) << "no two slots share a cell";

    // The document places each door's letter 2 over its cell and its door view 5 cells out in the yard,
    // 7 up, looking back at the door.
    const nlohmann::json document =
        LevelBuilder::Document(plan, {"TwoRooms", "TwoRooms01", LevelBuilder::Mode::Hunt, 1});
    // Points into document instead of copying, so document must stay alive and unchanged while it
    // is used.
    const nlohmann::json* manager = nullptr;
    // A std::function gives the lambda a name by which it can call itself for nested children. The
    // walk does not stop at a match, so the last LevelManager found is the one kept.
    std::function<void(const nlohmann::json&)> find = [&](const nlohmann::json& objects) {
        for (const nlohmann::json& o : objects) {
            if (o.contains("components"))
                for (const nlohmann::json& c : o["components"])
                    if (c.value("type", "") == "LevelManager") manager = &c;
            if (o.contains("children")) find(o["children"]);
        }
    };
    find(document["objects"]);
    ASSERT_TRUE(manager);
    for (size_t i = 0; i < plan.entries.size(); ++i) {
        // insertionPoints follows the order of plan.entries, so one index serves both.
        const nlohmann::json& entry = (*manager)["insertionPoints"][i];
        const LevelCell door = plan.rooms.doors[plan.entries[i].door].cell;
        EXPECT_EQ(entry["doorIconDrawPoint"], nlohmann::json::array({float(door.x), 1.5f, float(door.z)}));
        const nlohmann::json& camera = entry["cameraPoint"]["position"];
        // Rounding finds the cell under the camera; a plain cast would cut a float just below 9
        // down to 8.
        const LevelCell under{int32_t(std::lround(camera[0].get<float>())),
                              int32_t(std::lround(camera[2].get<float>()))};
        EXPECT_EQ(std::abs(under.x - door.x) + std::abs(under.z - door.z), 5);
        EXPECT_FLOAT_EQ(camera[1].get<float>(), 6.5f);
        // Five cells straight up from a door on z 4 is z 9, past the top row at z 7, so a point
        // off the grid is accepted too.
        EXPECT_TRUE(!plan.grid.inside(under) || plan.rooms.isYard(under))
            << "the camera stands over the yard";
        EXPECT_FLOAT_EQ(entry["cameraPoint"]["eulerAngles"][0].get<float>(), 55);
    }
}

// The maps here have walls up to their edge: one with a door, one closed all round. An open field
// and ragged rows follow, and both are refused.
TEST(LevelBuilderTest, ABuildingWithoutAYardGetsOneAndADoorOutWhenItHasNone) {
    const LevelBuilder::Plan withDoor =
        Build({"#####D#####", "#.........#", "#.........#", "###########"}, LevelBuilder::Mode::Hunt);
    EXPECT_TRUE(withDoor.padded);
    EXPECT_EQ(withDoor.grid.width(), 11 + 2 * LevelBuilder::kYardMargin);
    ASSERT_EQ(withDoor.entries.size(), 1u);
    // In the rows as given the door is at (5,3). The margin of 3 cells on the left and below moves
    // it to (8,6), so coordinates from the input do not hold in a padded plan.
    EXPECT_EQ(withDoor.rooms.doors[withDoor.entries[0].door].cell, (LevelCell{8, 6}));

    const LevelBuilder::Plan closed =
        Build({"#########", "#.......#", "#.......#", "#########"}, LevelBuilder::Mode::Hunt);
    ASSERT_EQ(closed.entries.size(), 2u) << "two doors were opened in the outer walls, apart";
    const LevelCell first = closed.rooms.doors[closed.entries[0].door].cell;
    const LevelCell second = closed.rooms.doors[closed.entries[1].door].cell;
    EXPECT_EQ(closed.grid.at(first), 'D');
    EXPECT_EQ(closed.grid.at(second), 'D');
    // The larger of the x and z distances counts. The building is 9 wide and 4 high, so 8 is
    // reached only with one door in the left wall and the other in the right.
    EXPECT_GE(std::max(std::abs(first.x - second.x), std::abs(first.z - second.z)), 8);
    EXPECT_EQ(closed.notes.size(), 3u);

    std::string error;
    // With no walls no floor is enclosed, so the parse succeeds and it is Build that gives up.
    EXPECT_FALSE(
        LevelBuilder::Build(Parse({"....", "....", "...."}), {"T", "T", LevelBuilder::Mode::Hunt, 1}, error));
    EXPECT_NE(error.find("no room"), std::string::npos) << error;
    EXPECT_FALSE(LevelBuilderGrid::Parse("rows:\n###\n##\n", error));
}

// Difficulty 0 is very easy and 4 is very hard. The loop compares each one with the one below it,
// and the counts after it look at the kinds of enemy.
TEST(LevelBuilderTest, HigherDifficultiesBringMoreAndTougherEnemiesWithMixedBehaviours) {
    const LevelBuilder::Plan plan = Build(kFourRooms, LevelBuilder::Mode::Hunt);
    for (int32_t d = 0; d < LevelBuilder::kDifficulties; ++d) {
        const LevelBuilder::Difficulty& diff = plan.difficulties[size_t(d)];
        SCOPED_TRACE("difficulty " + std::to_string(d + 1));
        ASSERT_FALSE(diff.enemies.empty());
        EXPECT_LE(Spawned(diff), int32_t(diff.enemies.size()));
        if (d > 0) {
            const LevelBuilder::Difficulty& lower = plan.difficulties[size_t(d - 1)];
            EXPECT_GT(Spawned(diff), Spawned(lower));
            // A rating may slip by less than 10 from one difficulty to the next: with 50 below, 41
            // passes and 40 fails. Index 0 is valid in both lists, because each has passed the
            // assertion that it is not empty.
            EXPECT_GT(diff.enemies[0].ratings[0], lower.enemies[0].ratings[0] - 10);
        }
        // A set drops duplicates, so equal sizes at the end mean that no two enemies share a cell.
        // It is new for each difficulty; the same cell may be used again in another one.
        std::set<std::pair<int32_t, int32_t>> cells;
        for (const LevelBuilder::Enemy& e : diff.enemies) {
            EXPECT_TRUE(plan.grid.isFloor(e.place.cell));
            EXPECT_GE(plan.rooms.roomOf(e.place.cell), 0) << "enemies stand inside the building";
            EXPECT_FALSE(IsDoorAdjacent(plan.grid, e.place.cell));
            cells.insert({e.place.cell.x, e.place.cell.z});
            for (const LevelBuilder::Placement& p : e.patrol) {
                EXPECT_TRUE(plan.grid.isFloor(p.cell));
                // A patrol keeps to the room of the enemy that walks it. As that room was checked
                // to be 0 or above, this also rules out points in the yard.
                EXPECT_EQ(plan.rooms.roomOf(p.cell), plan.rooms.roomOf(e.place.cell));
            }
        }
        EXPECT_EQ(cells.size(), diff.enemies.size());
    }
    // The predicate is auto because each lambda below has its own type. Enemies are counted in the
    // list, whether or not they are among the number that spawns.
    auto count = [&](int32_t d, auto pred) {
        const auto& e = plan.difficulties[size_t(d)].enemies;
        return std::count_if(e.begin(), e.end(), pred);
    };
    auto marksman = [](const LevelBuilder::Enemy& e) { return e.marksman; };
    auto grenadier = [](const LevelBuilder::Enemy& e) { return e.grenadier; };
    auto patrols = [](const LevelBuilder::Enemy& e) { return !e.patrol.empty(); };
    EXPECT_EQ(count(0, marksman), 0);
    EXPECT_EQ(count(0, grenadier), 0);
    EXPECT_EQ(count(0, patrols), 0);
    EXPECT_GE(count(4, marksman), 1);
    EXPECT_GT(count(4, grenadier), count(1, grenadier));
    // Marksmen are left out, so the other enemies alone must show all four behaviours.
    std::set<int32_t> types;
    for (const LevelBuilder::Enemy& e : plan.difficulties[4].enemies)
        if (!e.marksman) types.insert(e.combatBehavior);
    EXPECT_EQ(types.size(), 4u) << "aggressive, cowardly, defensive and tactical all appear";
    int32_t patrolling = 0;
    // Starts at 1 because difficulty 0 was just found to have no patrols. The sum lets a single
    // difficulty go without them.
    for (int32_t d = 1; d < LevelBuilder::kDifficulties; ++d) patrolling += int32_t(count(d, patrols));
    EXPECT_GT(patrolling, 0);
    // The same marker role is tougher one difficulty up.
    EXPECT_EQ(plan.difficulties[4].enemies[0].ratings[3] - plan.difficulties[0].enemies[0].ratings[3], 8);
}

TEST(LevelBuilderTest, TacticalPositionsFaceTheirRoomsEntryAndCountTheHalfCoverAround) {
    const LevelBuilder::Plan plan = Build(kFourRooms, LevelBuilder::Mode::Hunt);
    std::set<size_t> rooms;
    for (const LevelBuilder::TacticalSpot& t : plan.tacticalSpots) {
        rooms.insert(t.room);
        EXPECT_EQ(plan.rooms.roomOf(t.place.cell), int32_t(t.room));
        // Counts the crates again from the grid, over the 3 x 3 block around the spot, so diagonal
        // ones count too. For the crate at (4,9), a spot at (3,8) gives 1 and a spot at (2,9)
        // gives 0.
        int32_t cover = 0;
        for (int32_t dz = -1; dz <= 1; ++dz)
            for (int32_t dx = -1; dx <= 1; ++dx)
                cover += plan.grid.at(t.place.cell.x + dx, t.place.cell.z + dz) == 'h';
        EXPECT_EQ(t.numAdjacentCover, cover);
    }
    EXPECT_EQ(rooms.size(), plan.rooms.rooms.size()) << "every room has a spot";
    // Half cover draws the best spots: some spot stands next to a crate.
    EXPECT_TRUE(std::any_of(plan.tacticalSpots.begin(), plan.tacticalSpots.end(),
                            [](const LevelBuilder::TacticalSpot& t) { return t.numAdjacentCover > 0; }));
}

// Builds the same four rooms in each mode and checks what the mode adds; for a hunt it checks that
// neither bombs nor an extraction zone appear.
TEST(LevelBuilderTest, TheModeDecidesBombsOrExtraction) {
    const LevelBuilder::Plan hunt = Build(kFourRooms, LevelBuilder::Mode::Hunt);
    EXPECT_TRUE(hunt.bombs.empty());
    EXPECT_FALSE(hunt.extractionZone);
    const nlohmann::json huntDoc = LevelBuilder::Document(hunt, {"Test", "T", LevelBuilder::Mode::Hunt, 7});
    const std::string huntText = huntDoc.dump();
    // Searching the dumped text rules the key out at every depth of the document.
    EXPECT_EQ(huntText.find("bombLayouts"), std::string::npos);
    EXPECT_EQ(huntText.find("extractionZones"), std::string::npos);

    // Every mode: the harder difficulties sound an alarm, sooner on very hard.
    EXPECT_EQ(huntDoc.dump().find("eventsMedium"), std::string::npos);
    ASSERT_TRUE(huntText.find("eventsHard") != std::string::npos);
    EXPECT_GT(hunt.difficulties[3].alarmAfter, hunt.difficulties[4].alarmAfter);
    // Very hard has the smaller value of the two, so a value above 0 here proves the same for
    // hard.
    EXPECT_GT(hunt.difficulties[4].alarmAfter, 0);

    const LevelBuilder::Plan bomb = Build(kFourRooms, LevelBuilder::Mode::Bomb);
    ASSERT_GE(bomb.bombs.size(), 2u);
    for (LevelCell b : bomb.bombs) {
        EXPECT_TRUE(bomb.grid.isFloor(b));
        EXPECT_GE(bomb.rooms.roomOf(b), 0);
    }
    // Bombs and time may stay level from one difficulty to the next but may not fall, so more
    // bombs never come with less time. As the count starts at 1 and ends above 1, it must rise
    // somewhere.
    for (int32_t d = 1; d < LevelBuilder::kDifficulties; ++d) {
        EXPECT_GE(bomb.difficulties[size_t(d)].bombsToSpawn, bomb.difficulties[size_t(d - 1)].bombsToSpawn);
        EXPECT_GE(bomb.difficulties[size_t(d)].bombTimeLimit, bomb.difficulties[size_t(d - 1)].bombTimeLimit);
    }
    EXPECT_EQ(bomb.difficulties[0].bombsToSpawn, 1);
    EXPECT_GT(bomb.difficulties[4].bombsToSpawn, 1);
    // The bomb cells belong to the plan, not to a difficulty, so the enemies of every difficulty
    // have to keep off all of them, however few bombs spawn.
    for (const auto& d : bomb.difficulties)
        for (const LevelBuilder::Enemy& e : d.enemies)
            for (LevelCell b : bomb.bombs) EXPECT_FALSE(e.place.cell == b);

    const LevelBuilder::Plan extraction = Build(kFourRooms, LevelBuilder::Mode::Extraction);
    ASSERT_TRUE(extraction.extractionZone);
    // The zone's corners lie in the yard while the starts below lie in rooms, so the way out leads
    // through a door.
    EXPECT_TRUE(extraction.rooms.isYard(extraction.extractionZone->bottomLeft));
    EXPECT_TRUE(extraction.rooms.isYard(extraction.extractionZone->upperRight));
    EXPECT_TRUE(extraction.bombs.empty());
    for (const auto& d : extraction.difficulties) {
        EXPECT_GE(d.extractionStarts.size(), 4u);
        for (const LevelBuilder::Placement& s : d.extractionStarts) {
            EXPECT_GE(extraction.rooms.roomOf(s.cell), 0) << "extraction starts are inside the level";
            // The larger of the x and z distances must be at least 3. An enemy at (5,3) is too
            // near a start at (7,4), as max(2,1) is 2, but far enough from one at (8,3).
            for (const LevelBuilder::Enemy& e : d.enemies)
                EXPECT_GE(std::max(std::abs(e.place.cell.x - s.cell.x), std::abs(e.place.cell.z - s.cell.z)),
                          3);
        }
    }
}

// Whole documents are compared, so a choice that did not follow from the seed would show up in
// whichever mode it was made.
TEST(LevelBuilderTest, TheSameSeedBuildsTheSameLevel) {
    for (LevelBuilder::Mode mode :
         {LevelBuilder::Mode::Hunt, LevelBuilder::Mode::Bomb, LevelBuilder::Mode::Extraction}) {
        const LevelBuilder::Options options{"Test", "T", mode, 11};
        const auto a = LevelBuilder::Document(Build(kFourRooms, mode, 11), options);
        const auto b = LevelBuilder::Document(Build(kFourRooms, mode, 11), options);
        EXPECT_EQ(a, b);
        const auto c = LevelBuilder::Document(Build(kFourRooms, mode, 12), {"Test", "T", mode, 12});
        EXPECT_NE(a, c) << "another seed places things elsewhere";
    }
}

TEST(LevelBuilderTest, AHandLaidVeryEasyLayoutTakesThePlaceOfTheDrawnOneAndLeavesTheOthers) {
    std::string error;
    // A ratings line holds for the enemies after it until the next such line: the first enemy gets
    // 40 40 25 40 40 40, the second gets 50 throughout. The line starting with // is skipped.
    const std::optional<LevelBuilder::Manning> laid = LevelBuilder::ParseManning(
        "// two riflemen\noptimalTime: 45\nratings: 40 40 25 40 40 40\n2,2 90 Prefab_AK103 Defensive "
        "Cowardly\n"
        "ratings: 50 50 50 50 50 50\n16,2 270 Prefab_M870 Tactical Aggressive\n",
        error);
    ASSERT_TRUE(laid) << error;
    const LevelBuilder::Options options{"Test", "Test01", LevelBuilder::Mode::Hunt, 7};
    const std::optional<LevelBuilder::Plan> plan =
        LevelBuilder::Build(Parse(kFourRooms), options, error, *laid);
    ASSERT_TRUE(plan) << error;
    // The same rows, mode and seed without the hand-laid layout: the measure for the four
    // difficulties that must not change.
    const LevelBuilder::Plan drawn = Build(kFourRooms, LevelBuilder::Mode::Hunt, 7);

    const LevelBuilder::Difficulty& veryEasy = plan->difficulties[0];
    ASSERT_EQ(veryEasy.enemies.size(), 2u);
    const LevelBuilder::Enemy& first = veryEasy.enemies[0];
    EXPECT_EQ(first.name, "VeryEasy E0");
    EXPECT_EQ(first.place.cell, (LevelCell{2, 2}));
    EXPECT_EQ(first.place.facing, 90);
    EXPECT_EQ(first.ratings, (LevelBuilder::Ratings{40, 40, 25, 40, 40, 40}));
    // Behaviours are kept as numbers, Defensive as 2 and Cowardly as 1. An enemy line gives the
    // combat behaviour first, then the alerted one.
    EXPECT_EQ(first.combatBehavior, 2);
    EXPECT_EQ(first.alertedBehavior, 1);
    EXPECT_EQ(veryEasy.enemies[1].gun, "Prefab_M870");
    EXPECT_EQ(veryEasy.enemies[1].ratings[2], 50);
    for (size_t d = 1; d < 5; ++d) {
        // The sizes are asserted first, so that the index below is valid in both lists.
        ASSERT_EQ(plan->difficulties[d].enemies.size(), drawn.difficulties[d].enemies.size()) << d;
        for (size_t i = 0; i < drawn.difficulties[d].enemies.size(); ++i)
            EXPECT_EQ(plan->difficulties[d].enemies[i].place.cell,
                      drawn.difficulties[d].enemies[i].place.cell)
                << "difficulty " << d << " enemy " << i << " moved";
    }

    // In the document every one of them spawns, and the stars' optimal time is the layout's.
    const nlohmann::json doc = LevelBuilder::Document(*plan, options);
    // Searches objects and arrays to any depth and returns the first LevelManager as a pointer
    // into doc, or null when there is none.
    std::function<const nlohmann::json*(const nlohmann::json&)> manager = [&](const nlohmann::json& o) {
        // The kind is tested first because value() throws on anything but an object. Strings and
        // numbers fall through to the null at the end.
        if (o.is_object()) {
            if (o.value("type", "") == "LevelManager") return &o;
            for (const auto& [k, v] : o.items())
                if (const nlohmann::json* found = manager(v)) return found;
        } else if (o.is_array()) {
            for (const nlohmann::json& v : o)
                if (const nlohmann::json* found = manager(v)) return found;
        }
        // The cast gives this return the same type as the others; with a bare nullptr the lambda's
        // return type could not be deduced.
        return static_cast<const nlohmann::json*>(nullptr);
    };
    const nlohmann::json* level = manager(doc);
    ASSERT_TRUE(level);
    EXPECT_EQ((*level)["veryEasyOptimalTime"], 45.0);
    // Easy was drawn, not laid by hand, so it gets no time of its own.
    EXPECT_FALSE(level->contains("easyOptimalTime"));
    const nlohmann::json& layout = (*level)["enemyLayoutsVeryEasy"][0];
    // Both enemies are listed as guaranteed, which leaves 0 to be picked.
    EXPECT_EQ(layout["enemiesToSpawn"], 0);
    EXPECT_EQ(layout["guaranteedSpawnPoints"],
              (nlohmann::json{"Enemies/VeryEasy E0", "Enemies/VeryEasy E1"}));
}

TEST(LevelBuilderTest, AHandLaidLayoutWithABadLineOrAnEnemyOffTheRoomsIsRefused) {
    const struct {
        const char* text;
        const char* error;
    } bad[] = {
        {"", "the layout holds no enemy"},
        {"2,2 90 Prefab_AK103 Defensive\n", "line 1: an enemy is: x,z facing gun combat alerted"},
        {"// c\n2;2 90 Prefab_AK103 Defensive Defensive\n",
         "line 2: expected a cell x,z or ratings:, got '2;2'"},
        {"2,2 360 Prefab_AK103 Defensive Defensive\n", "line 1: the facing is whole degrees from 0 to 359"},
        {"2,2 90 Prefab_AK103 Brave Defensive\n",
         "line 1: behaviours are Aggressive, Cowardly, Defensive or Tactical"},
        {"ratings: 40 40 0 40 40 40\n", "line 1: ratings: needs six whole numbers from 1 to 100"},
        {"optimalTime: 0\n", "line 1: optimalTime: needs seconds above 0, at most 3600"},
    };
    for (const auto& [text, why] : bad) {
        std::string error;
        EXPECT_FALSE(LevelBuilder::ParseManning(text, error)) << text;
        EXPECT_EQ(error, why) << text;
    }
    // A wall, a doorway and the cell beside a door are no place for an enemy.
    for (const char* cell : {"0,2", "10,4", "5,5"}) {
        std::string error;
        const std::optional<LevelBuilder::Manning> laid =
            LevelBuilder::ParseManning(std::string(cell) + " 0 Prefab_AK103 Defensive Defensive\n", error);
        ASSERT_TRUE(laid) << error;
        EXPECT_FALSE(
            LevelBuilder::Build(Parse(kFourRooms), {"Test", "T", LevelBuilder::Mode::Hunt, 7}, error, *laid))
            << cell;
        EXPECT_NE(error.find(std::string("the very easy enemy at ") + cell), std::string::npos) << error;
    }
}
