/*
 * Checks the campaign's levels in two ways: by reading their files, and by playing them in a
 * battle without a display. CheckLevel reads a level's grid and document and gathers a list of
 * problems, while play opens a battle, runs its turns of hold orders and returns the errors as
 * text; an empty result means none was found. The list in levels.txt ties the parts together: it
 * is compared with the mission catalogue, names levels for the file checks and supplies the
 * parameters of the test run once per level. Listed levels that have not been built are skipped,
 * not failed. Each battle starts from a reset registry and a fixed random seed, so it does not
 * depend on the battle before it.
 */
#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "HeadlessBattleFixture.h"
#include "campaign/CampaignRegistration.h"
#include "combat/CombatRegistration.h"
#include "engine/core/Object.h"
#include "engine/core/ResetRegistry.h"
#include "engine/core/SceneManager.h"
#include "engine/data/Resources.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "grid/GridTypes.h"
#include "mission/BattleScene.h"
#include "mission/BattleScript.h"
#include "mission/DoorViewPoints.h"
#include "mission/GameRecording.h"
#include "mission/LevelBuilder.h"
#include "mission/MissionTypes.h"
#include "mission/RecEventDoorStateChange.h"
#include "mission/RecTurn.h"
#include "planning/WorldDoor.h"
#include "support/BuildDirs.h"

namespace {
using nlohmann::json;
namespace fs = std::filesystem;

// Built from the source folder, so the tests read the same content whatever folder they are
// started in.
const fs::path kContent = fs::path(STACKUP_SOURCE_DIR) / "content";
// Keys of the LevelManager component, from very easy to very hard. The medium list in the middle
// has no suffix, and it is the one that must not be empty.
const std::array<const char*, 5> kEnemyLists{"enemyLayoutsVeryEasy", "enemyLayoutsEasy", "enemyLayouts",
                                             "enemyLayoutsHard", "enemyLayoutsVeryHard"};
const std::array<const char*, 5> kBombLists{"bombLayoutsVeryEasy", "bombLayoutsEasy", "bombLayouts",
                                            "bombLayoutsHard", "bombLayoutsVeryHard"};
const std::array<const char*, 5> kStartLists{"extractionVESpawns", "extractionESpawns", "extractionMSpawns",
                                             "extractionHSpawns", "extractionVHSpawns"};

// A file that cannot be opened gives an empty text and no error here. It shows up later, as a
// document that does not parse or a list without lines.
std::string ReadFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// One line of levels.txt. The level is also the name of its folder under Levels, and the mode is
// one of the words MissionMode returns.
struct Line {
    std::string level, mode, mission;
};

// The test framework finds this function by the type of its argument, so it has to stay in the
// namespace of Line. It gives failures a readable parameter.
void PrintTo(const Line& l, std::ostream* out) {
    *out << l.level << " (" << l.mode << ")";
}

std::vector<Line> LevelsList() {
    std::vector<Line> out;
    std::istringstream in(ReadFile(kContent / "Levels" / "levels.txt"));
    std::string line;
    while (std::getline(in, line)) {
        // Blank lines and lines that begin with "#" hold no level.
        if (line.empty() || line[0] == '#') continue;
        std::istringstream words(line);
        Line l;
        std::string seed, length;
        // The words are split at white space and come in a fixed order. The seed and length are
        // read only to get to the mission in fifth place, and a word missing at the end leaves its
        // field empty.
        words >> l.level >> l.mode >> seed >> length >> l.mission;
        out.push_back(l);
    }
    return out;
}

// The objects of a level document by their paths ("Mission/Enemies/E0").
void Collect(const json& objects, const std::string& prefix, std::map<std::string, const json*>& out) {
    // Also ends the walk for a document without an object list.
    if (!objects.is_array()) return;
    for (const json& o : objects) {
        const std::string path = prefix + o.value("name", "");
        // The map points into the document, so the document must outlive it and stay unchanged. If
        // two objects share a path, the later one takes the entry.
        out[path] = &o;
        if (o.contains("children")) Collect(o["children"], path + "/", out);
    }
}

// Returns the first component of the type, or null. Callers also use it to ask what kind of object
// they have, since null means it is not of that type.
const json* ComponentOf(const json& object, const std::string& type) {
    if (!object.contains("components")) return nullptr;
    for (const json& c : object["components"])
        if (c.value("type", "") == type) return &c;
    return nullptr;
}

// Takes x and z and leaves out the height between them. Rounding to the nearest cell lets a marker
// stand a little off centre: 4.6 gives 5, where cutting off the fraction would give 4.
LevelCell CellOf(const json& object) {
    const json& p = object["position"];
    return {int32_t(std::lround(p[0].get<double>())), int32_t(std::lround(p[2].get<double>()))};
}

// The door view of an entry: its camera (the document's, else the one the battle gives it at load) stands
// at least 4 cells out on its first slot's side of the door, over a cell of no room.
std::string DoorViewProblem(const LevelBuilderGrid& grid, const std::map<std::string, const json*>& objects,
                            const json& entry, LevelCell slot) {
    const LevelCell door{entry["doorCell"][0].get<int32_t>(), entry["doorCell"][1].get<int32_t>()};
    const DoorViewPoints rule = DoorViewPoints::Make(
        door.x, door.z, slot.x, slot.z, {float(door.x), -0.5f, float(door.z)}, [&](int32_t x, int32_t z) {
            // The first test keeps cells off the grid from being read. Doors are named separately
            // because a door cell may count as walkable.
            return grid.inside(x, z) && (!grid.isWalkable({x, z}) || LevelBuilderGrid::IsDoor(grid.at(x, z)));
        });
    engine::Vector3 camera = rule.camera.position;
    if (entry.contains("cameraPoint") && entry["cameraPoint"].is_object()) {
        const json& p = entry["cameraPoint"]["position"];
        camera = {p[0].get<float>(), p[1].get<float>(), p[2].get<float>()};
    }
    // The camera's offset from the door, measured along the outward direction. With the door at z
    // 4 and outward (0, -1), a camera at z -1 gives 5 and passes, and one at z 1 gives 3 and does
    // not. A camera on the wrong side gives a negative number, so the same limit catches it.
    const float out =
        float(rule.outX) * (camera.x - float(door.x)) + float(rule.outZ) * (camera.z - float(door.z));
    if (out < 4) return "its door camera stands " + std::to_string(out) + " cells out on its stack's side";
    const LevelCell under{int32_t(std::lround(camera.x)), int32_t(std::lround(camera.z))};
    for (const auto& [path, o] : objects)
        if (const json* room = ComponentOf(*o, "Room"))
            for (size_t i = 0; i < (*room)["bottomLeftCellVec"].size(); ++i) {
                // The two lists go in pairs: entry i of both makes one rectangle, given as x and z
                // with both corners inside it. A room may have several, and the camera must be
                // over none of them.
                const json& a = (*room)["bottomLeftCellVec"][i];
                const json& b = (*room)["upperRightCellVec"][i];
                if (under.x >= a[0].get<int>() && under.x <= b[0].get<int>() && under.z >= a[1].get<int>() &&
                    under.z <= b[1].get<int>())
                    return "its door camera stands over room " + path;
            }
    return "";
}

// Everything a level must hold to play: the grid parses, rooms and doors are on it, every marker stands on
// floor, every enemy, bomb and extraction zone can be reached from each entry, every difficulty has its
// layout.
std::vector<std::string> CheckLevel(const std::string& level, const std::string& mode) {
    // Problems are collected and not returned one at a time, so a single run shows all that is
    // wrong with a level. It returns early only where the rest could not be read at all.
    std::vector<std::string> problems;
    auto problem = [&](const std::string& text) { problems.push_back(level + ": " + text); };
    const fs::path folder = kContent / "Levels" / level;
    std::string error;
    std::optional<LevelBuilderGrid> grid = LevelBuilderGrid::Parse(ReadFile(folder / "grid.txt"), error);
    if (!grid) return {level + ": grid: " + error};
    // The false turns exceptions off: a broken or unreadable file gives a discarded value, which
    // becomes a problem in the list instead of ending the test.
    const json doc = json::parse(ReadFile(folder / "level.json"), nullptr, false);
    if (doc.is_discarded()) return {level + ": level.json does not parse"};
    std::map<std::string, const json*> objects;
    Collect(doc["objects"], "", objects);

    const json* manager = nullptr;
    std::string managerPath;
    for (const auto& [path, o] : objects) {
        if (const json* c = ComponentOf(*o, "LevelManager")) {
            manager = c;
            // Layouts name their points relative to the manager's object. With the manager at
            // "Level/Mission", the name "Enemies/E0" is looked up as "Level/Mission/Enemies/E0".
            managerPath = path + "/";
        }
        if (const json* room = ComponentOf(*o, "Room")) {
            for (size_t i = 0; i < (*room)["bottomLeftCellVec"].size(); ++i) {
                const json& a = (*room)["bottomLeftCellVec"][i];
                const json& b = (*room)["upperRightCellVec"][i];
                // True only if no cell of the rectangle is on the grid. On a grid 22 cells wide, x
                // from 20 to 25 passes and x from 22 to 25 is reported.
                if (a[0].get<int>() >= grid->width() || a[1].get<int>() >= grid->height() ||
                    b[0].get<int>() < 0 || b[1].get<int>() < 0)
                    problem("room " + path + " has a rectangle off the grid");
            }
            for (const json& d : (*room)["doorVecs"])
                if (!LevelBuilderGrid::IsDoor(grid->at(d[0].get<int>(), d[1].get<int>())))
                    problem("room " + path + " names a door cell that is no door");
        }
        // These four kinds of marker must be on floor, so a marker on a door or wall cell is
        // reported.
        for (const char* marker : {"EnemySpawnPoint", "PlayerSpawnPoint", "PatrolPoint", "TacticalPosition"})
            if (ComponentOf(*o, marker) && !grid->isFloor(CellOf(*o)))
                problem(std::string(marker) + " " + path + " does not stand on floor");
    }
    // Every door cell has exactly one door object, which keeps and records its state.
    std::map<std::pair<int32_t, int32_t>, int> doorObjects;
    for (const auto& [path, o] : objects)
        if (ComponentOf(*o, "WorldDoor")) {
            // The object is counted for its cell even if that is no door cell. The second loop
            // looks only at door cells, so such an object is reported once, here.
            const LevelCell c = CellOf(*o);
            if (!grid->inside(c) || !LevelBuilderGrid::IsDoor(grid->at(c)))
                problem("door object " + path + " stands on no door cell");
            ++doorObjects[{c.x, c.z}];
        }
    // Looking up a cell that has no object adds it with 0, so a missing door object and a doubled
    // one both fail the comparison with 1.
    for (int32_t z = 0; z < grid->height(); ++z)
        for (int32_t x = 0; x < grid->width(); ++x)
            if (LevelBuilderGrid::IsDoor(grid->at(x, z)) && doorObjects[{x, z}] != 1)
                problem("the door cell " + std::to_string(x) + "," + std::to_string(z) + " has " +
                        std::to_string(doorObjects[{x, z}]) + " door objects");
    if (!manager) return {level + ": no LevelManager"};
    // Finds an object by the name a layout gives and makes sure it has the component of that type.
    // It reports the problem itself and returns null, so callers either skip the point or, where
    // they only want the name checked, drop the result.
    auto named = [&](const json& name, const std::string& type) -> const json* {
        auto it = objects.find(managerPath + name.get<std::string>());
        if (it == objects.end() || !ComponentOf(*it->second, type)) {
            problem(name.get<std::string>() + " names no " + type);
            return nullptr;
        }
        return it->second;
    };

    // Bombs block their cells.
    std::vector<LevelCell> bombs;
    // Bombs are gathered from the layouts of all difficulties and block together, which is
    // stricter than one battle with one layout. A point named by several layouts is added more
    // than once, which does not change the search.
    for (const char* list : kBombLists)
        if (manager->contains(list))
            for (const json& layout : (*manager)[list])
                for (const char* key : {"spawnPoints", "guaranteedSpawnPoints"})
                    for (const json& name : layout.value(key, json::array()))
                        if (const json* o = named(name, "BombSpawnPoint")) {
                            const json& b = *ComponentOf(*o, "BombSpawnPoint");
                            // The two corners may come in either order, and the higher one is not
                            // part of the bomb: 4 and 6 cover cells 4 and 5. Room and zone
                            // rectangles, by contrast, include both corners.
                            for (int x = std::min(b["xCoordinate"].get<int>(), b["xCoordinate2"].get<int>());
                                 x < std::max(b["xCoordinate"].get<int>(), b["xCoordinate2"].get<int>()); ++x)
                                for (int z =
                                         std::min(b["zCoordinate"].get<int>(), b["zCoordinate2"].get<int>());
                                     z < std::max(b["zCoordinate"].get<int>(), b["zCoordinate2"].get<int>());
                                     ++z)
                                    bombs.push_back({x, z});
                        }

    const json insertions = manager->value("insertionPoints", json::array());
    if (insertions.empty()) problem("no insertion point");
    for (const json& entry : insertions) {
        // Starts anew for each insertion point, so everything has to be reachable from that entry
        // alone, not from all entries together.
        std::vector<char> seen(size_t(grid->width()) * size_t(grid->height()), 0);
        auto at = [&](LevelCell c) -> char& {
            // Cells are stored row by row: on a grid 22 wide, cell (3, 2) is at 2 * 22 + 3 = 47.
            // There is no range check here, so the cell must be on the grid.
            return seen[size_t(c.z) * size_t(grid->width()) + size_t(c.x)];
        };
        std::deque<LevelCell> queue;
        for (const json& slot : entry["spawnPoints"])
            if (const json* o = named(slot, "PlayerSpawnPoint")) {
                // Slots are marked as they are queued, like the cells found later. The search then
                // spreads from all of them at once.
                at(CellOf(*o)) = 1;
                queue.push_back(CellOf(*o));
            }
        // A slot whose name does not resolve is not queued, so it is missing from this count too.
        if (queue.size() < 4)
            problem("insertion point " + entry.value("name", "") + " has fewer than four slots");
        // Has to run before the search below, which empties the queue. Here the front is still the
        // entry's first slot, and that slot decides which side of the door is outside.
        if (!queue.empty())
            if (const std::string p = DoorViewProblem(*grid, objects, entry, queue.front()); !p.empty())
                problem("insertion point " + entry.value("name", "") + ": " + p);
        while (!queue.empty()) {
            const LevelCell c = queue.front();
            queue.pop_front();
            // Steps go to the four sides only. With diagonal steps the search could slip between
            // two walls that touch at a corner.
            for (LevelCell d : {LevelCell{0, 1}, LevelCell{0, -1}, LevelCell{1, 0}, LevelCell{-1, 0}}) {
                const LevelCell n{c.x + d.x, c.z + d.z};
                if (!grid->isWalkable(n) || at(n) || std::find(bombs.begin(), bombs.end(), n) != bombs.end())
                    continue;
                // Marked when queued and not when taken out, so a cell with several reached
                // neighbours enters the queue once.
                at(n) = 1;
                queue.push_back(n);
            }
        }
        const std::string from = " cannot be reached from " + entry.value("name", "");
        for (const auto& [path, o] : objects)
            if (ComponentOf(*o, "EnemySpawnPoint") && !at(CellOf(*o))) problem("enemy " + path + from);
        // The search does not enter bomb cells, so a bomb is judged by its neighbours: each of its
        // cells needs a reached cell on at least one side.
        for (LevelCell b : bombs) {
            bool side = false;
            for (LevelCell d : {LevelCell{0, 1}, LevelCell{0, -1}, LevelCell{1, 0}, LevelCell{-1, 0}})
                side |= grid->inside(b.x + d.x, b.z + d.z) && at({b.x + d.x, b.z + d.z});
            if (!side)
                problem("the bomb at (" + std::to_string(b.x) + "," + std::to_string(b.z) + ")" + from);
        }
        for (const json& zone : manager->value("extractionZones", json::array()))
            if (const json* o = named(zone["zone"], "Zone")) {
                const json& z = *ComponentOf(*o, "Zone");
                bool reached = false;
                // One reached cell is enough for the zone. The second coordinate, called y here,
                // is the grid's z, and both corners belong to the rectangle.
                for (int x = z["bottomLeftCellVec"][0][0]; x <= z["upperRightCellVec"][0][0].get<int>(); ++x)
                    for (int y = z["bottomLeftCellVec"][0][1]; y <= z["upperRightCellVec"][0][1].get<int>();
                         ++y)
                        reached |= grid->inside(x, y) && at({x, y});
                if (!reached) problem("the extraction zone" + from);
            }
    }

    // Layouts: the medium list serves every empty difficulty, so it must hold one; every name resolves.
    for (const char* list : kEnemyLists)
        for (const json& layout : manager->value(list, json::array())) {
            // Only the points of "spawnPoints" that resolve count towards enemiesToSpawn;
            // guaranteed points have their names checked but are not added. Six enemies with five
            // usable points is a problem, even with a guaranteed point beside them.
            size_t candidates = 0;
            for (const json& name : layout.value("spawnPoints", json::array()))
                candidates += named(name, "EnemySpawnPoint") != nullptr;
            for (const json& name : layout.value("guaranteedSpawnPoints", json::array()))
                named(name, "EnemySpawnPoint");
            if (layout.value("enemiesToSpawn", 0) > int(candidates))
                problem(std::string(list) + " spawns more enemies than it has points");
        }
    if (manager->value("enemyLayouts", json::array()).empty()) problem("no medium enemy layout");
    if (mode == "bomb" && manager->value("bombLayouts", json::array()).empty())
        problem("no medium bomb layout");
    if (mode == "extraction") {
        if (manager->value("extractionZones", json::array()).empty()) problem("no extraction zone");
        // Each difficulty needs its own four starts. A missing key reads as an empty list and is
        // reported, with no falling back on the medium list as there is for layouts.
        for (const char* list : kStartLists) {
            const json starts = manager->value(list, json::array());
            for (const json& name : starts) named(name, "PlayerSpawnPoint");
            if (starts.size() < 4) problem(std::string(list) + " holds fewer than four starts");
        }
    }
    return problems;
}

// Turns the catalogue's mission type into the mode word used in levels.txt. A type other than the
// two named here counts as a hunt.
std::string MissionMode(const std::string& type) {
    return type == "BombDefusal" ? "bomb" : type == "Extraction" ? "extraction" : "hunt";
}

// The helpers return the problems as text, so a test compares the result with an empty string and
// a failure prints the reasons. They are protected so that the test run per level can use them
// too.
class AllLevelsTest : public HeadlessBattleTest {
protected:
    // Plays `turns` turns of hold orders; the log lines of errors, none when it played cleanly.
    // Every door ends the last turn where the turn's recorded start and its recorded changes put it (no
    // change of the simulation went unrecorded), and is shown there.
    static std::string DoorsFollowTheRecording() {
        GameManager* battle = GameManager::m.get();
        const RecTurn* turn = battle ? battle->recording().CurrentTurn() : nullptr;
        // Without a battle, a recorded turn or doors there is nothing to compare, and that is not
        // an error of the doors.
        if (!turn || !WorldDoor::worldDoors) return "";
        const auto& doors = *WorldDoor::worldDoors;
        // The recorded starts are matched to the doors by position, so the two lists must be
        // equally long before an index can be used for both.
        if (turn->doorsStartState.size() != doors.size())
            return "the turn recorded the start of " + std::to_string(turn->doorsStartState.size()) + " of " +
                   std::to_string(doors.size()) + " doors\n";
        std::vector<GridCell::doorState> ends;
        for (const RecDoorInfo& start : turn->doorsStartState) ends.push_back(start.myDoorState);
        // Applies the recorded changes in their order to the recorded start. If a door changes
        // twice in the turn, the later change is the one left in ends.
        for (const auto& event : turn->events)
            if (auto* change = dynamic_cast<const RecEventDoorStateChange*>(event.get()))
                for (size_t k = 0; k < doors.size(); ++k)
                    if (doors[k].get() == change->worldDoor.get()) ends[k] = change->myDoorState;
        std::string errors;
        for (size_t k = 0; k < doors.size(); ++k) {
            const WorldDoor& door = *doors[k];
            // Two separate comparisons: the first finds a change that the simulation made and the
            // recording lacks, the second finds a door whose display does not match the
            // simulation.
            if (ends[k] != door.myDoorState)
                errors += "door " + std::to_string(k) + " changed in the turn without a recorded event\n";
            if (door.shownState != door.myDoorState)
                errors += "door " + std::to_string(k) + " is shown otherwise than the recording left it\n";
        }
        return errors;
    }

    static std::string play(const std::string& level, int32_t mode, int32_t difficulty, int turns,
                            const std::map<std::string, std::string>& resources = {}) {
        // The reset comes first, so that the types, overrides and seed set below are those of this
        // battle. Types have to be registered again after it and before the level is opened.
        engine::ResetRegistry::ResetAll();
        registerTypes();
        for (const auto& [path, text] : resources) engine::Resources::SetOverride(path, text);
        // Capturing starts before the battle is opened, so errors logged while the level loads
        // count as well as those of the turns.
        engine::Log::StartCapture();
        // A fixed seed gives each run the same random numbers, so a failure can be repeated.
        engine::Random::SeedBoth(3);
        BattleScene::Options options;
        options.level = level;
        options.mode = mode;
        options.difficulty = difficulty;
        options.turns = turns;
        std::string error;
        BattleScript* opened = openBattle(options, error);
        if (!opened) return error;
        BattleScript& script = *opened;
        runToEnd(script);
        std::string errors;
        std::istringstream log(engine::Log::TakeCapture());
        std::string line;
        while (std::getline(log, line))
            if (line.find("error: ") != std::string::npos) errors += line + "\n";
        errors += DoorsFollowTheRecording();
        if (!script.finished) errors += "the battle did not finish its turns\n";
        // A battle that stopped at once would log no errors. Asking for at least one line keeps it
        // from passing as if it had been played.
        if (script.lines.empty()) errors += "no turn was played\n";
        return errors;
    }
};

}  // namespace

TEST_F(AllLevelsTest, TheListHoldsEveryMissionOfTheCatalogueWithItsMode) {
    std::map<std::string, Line> listed;
    // Inserting fails for a level already in the map, which is how a level listed twice is found.
    for (const Line& l : LevelsList()) EXPECT_TRUE(listed.emplace(l.level, l).second) << l.level << " twice";
    size_t missions = 0;
    for (const auto& file : fs::directory_iterator(kContent / "Data" / "Missions")) {
        const json group = json::parse(ReadFile(file.path()));
        for (const json& m : group["children"]) {
            ++missions;
            const std::string id = m["levelID"];
            auto it = listed.find(id);
            // This check has to stop the test, since the iterator is used in the next lines.
            ASSERT_NE(it, listed.end()) << id << " is not in levels.txt";
            EXPECT_EQ(it->second.mode, MissionMode(m["missionType"])) << id;
            EXPECT_EQ(it->second.mission, m["id"].get<std::string>()) << id;
            EXPECT_TRUE(LevelBuilder::ModeNamed(it->second.mode)) << id;
        }
    }
    // A fixed number, to be changed along with the catalogue. Without it, losing missions from
    // both the catalogue and the list would go unnoticed.
    EXPECT_EQ(missions, 65u);
    // Each mission was found in the list above. As long as no two missions share a level, equal
    // counts also mean that the list has no level outside the catalogue.
    EXPECT_EQ(listed.size(), missions);
}

TEST_F(AllLevelsTest, EveryLevelHoldsTogether) {
    // Checked whether or not levels.txt names them, so their files must exist. Killhouse appears
    // twice because the mode decides which layouts, zones and starts are required.
    std::vector<std::pair<std::string, std::string>> levels{
        {"Killhouse", "bomb"}, {"Killhouse", "extraction"}, {"TutorialLand2", "hunt"}};
    std::vector<std::string> missing;
    for (const Line& l : LevelsList()) {
        if (fs::exists(kContent / "Levels" / l.level / "level.json"))
            levels.push_back({l.level, l.mode});
        else
            missing.push_back(l.level);
    }
    // Adding a failure does not stop the loop, so one run reports the problems of all built
    // levels.
    for (const auto& [level, mode] : levels)
        for (const std::string& p : CheckLevel(level, mode)) ADD_FAILURE() << p;
    // Comes after the checks, so levels still to be built do not hide failures in those that are
    // there.
    if (!missing.empty())
        GTEST_SKIP() << missing.size()
                     << " levels of levels.txt are not built yet (tools/build_levels.sh), the first "
                     << missing.front();
}

TEST_F(AllLevelsTest, TheTutorialLevelHoldsEveryCellTheTutorialNames) {
    // The lambda lets the grid be constant although Parse needs a variable for its error text.
    const std::optional<LevelBuilderGrid> grid = [] {
        std::string error;
        return LevelBuilderGrid::Parse(ReadFile(kContent / "Levels" / "TutorialLand2" / "grid.txt"), error);
    }();
    ASSERT_TRUE(grid);
    // The squad's goals and waypoints of the four tutorial turns, then the enemies' scripted cells.
    const std::vector<LevelCell> cells{{23, 10}, {23, 12}, {24, 11}, {24, 10}, {18, 6},  {18, 13},
                                       {23, 16}, {23, 8},  {16, 12}, {15, 16}, {23, 21}, {21, 12},
                                       {14, 21}, {15, 14}, {18, 30}, {19, 23}, {17, 21}, {20, 20},
                                       {12, 15}, {19, 12}, {10, 11}, {13, 7},  {19, 18}, {19, 24}};
    for (LevelCell c : cells) EXPECT_TRUE(grid->isFloor(c)) << "(" << c.x << "," << c.z << ")";
    const json doc = json::parse(ReadFile(kContent / "Levels" / "TutorialLand2" / "level.json"));
    std::map<std::string, const json*> objects;
    Collect(doc["objects"], "", objects);
    // The path is fixed: at throws if the object is missing. The layouts below are read from this
    // manager.
    const json& manager = *ComponentOf(*objects.at("Level/Mission"), "LevelManager");
    // The scripted moves name enemies 2 to 5 by spawn order: six points spawning six enemies in list order.
    for (const char* list : kEnemyLists) {
        const json& layout = manager[list][0];
        EXPECT_EQ(layout["enemiesToSpawn"], 6);
        EXPECT_EQ(layout["spawnPoints"].size(), 6u);
    }
    EXPECT_EQ(manager["insertionPoints"].size(), 1u);
}

TEST_F(AllLevelsTest, TheTutorialAndBuiltLevelsPlayTurnsOfHoldWithoutAnError) {
    // Mode 0 is a hunt, followed by difficulty 2 and three turns.
    EXPECT_EQ(play("TutorialLand2", 0, 2, 3), "");

    // A level built from a grid, loaded as the battle loads any level.
    const std::string gridText =
        "name: Built\nrows:\n"
        "......................\n......................\n......................\n"
        "####D##########D######\n#.........#..........#\n#...h.....#....t.....#\n#.........D..........#\n"
        "#.........#......h...#\n#####D#########D######\n#.........#..........#\n#...h.....D..........#\n"
        "#.........#....h.....#\n#.........#..........#\n#.........#..........#\n######################\n";
    std::string error;
    const std::optional<LevelBuilderGrid> grid = LevelBuilderGrid::Parse(gridText, error);
    ASSERT_TRUE(grid) << error;
    // The order is that of the battle's mode numbers, 0 hunt, 1 bomb and 2 extraction, because the
    // loop uses one number both for building and for playing.
    const std::array<LevelBuilder::Mode, 3> modes{LevelBuilder::Mode::Hunt, LevelBuilder::Mode::Bomb,
                                                  LevelBuilder::Mode::Extraction};
    for (int32_t mode = 0; mode < 3; ++mode) {
        const LevelBuilder::Options options{"BuiltTest", "BuiltTest01", modes[size_t(mode)], 5};
        const std::optional<LevelBuilder::Plan> plan = LevelBuilder::Build(*grid, options, error);
        ASSERT_TRUE(plan) << error;
        // The two ends of the scale, on which 3 is medium.
        for (int32_t difficulty : {1, 5}) {
            // The level is never written to disk. Its grid and document are given under the
            // resource paths the battle loads, which have no file extension and must contain the
            // level name passed to play.
            const std::map<std::string, std::string> level{
                {"Levels/BuiltTest/grid", gridText},
                {"Levels/BuiltTest/level", LevelBuilder::Document(*plan, options).dump()}};
            EXPECT_EQ(play("BuiltTest", mode, difficulty, 3, level), "")
                << "mode " << mode << " difficulty " << difficulty;
        }
    }
}

// Every built level of the catalogue plays two turns of hold orders at medium difficulty without an error:
// one test a level, so that a run spreads them over its jobs.
class CatalogueLevelTest : public AllLevelsTest, public testing::WithParamInterface<Line> {};

TEST_P(CatalogueLevelTest, PlaysTurnsOfHold) {
    const Line& l = GetParam();
    if (!fs::exists(kContent / "Levels" / l.level / "level.json"))
        GTEST_SKIP() << l.level << " of levels.txt is not built yet (tools/build_levels.sh)";
    // The same mode numbers as above; a word other than the two named plays as a hunt.
    const int32_t mode = l.mode == "bomb" ? 1 : l.mode == "extraction" ? 2 : 0;
    EXPECT_EQ(play(l.level, mode, 3, 2), "") << l.level;
}

// Names each test after its level, so one level can be picked out on the command line. The
// framework needs these names to be unique and made of letters, digits and underscores, so a level
// listed twice would break the run.
INSTANTIATE_TEST_SUITE_P(EveryBuiltLevel, CatalogueLevelTest, testing::ValuesIn(LevelsList()),
                         [](const testing::TestParamInfo<Line>& info) { return info.param.level; });
