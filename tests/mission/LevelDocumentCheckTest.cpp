/*
 * Plays damaged copies of one level in a headless engine and reads the outcome from the exit code
 * and the log. A test loads the level as JSON, changes it through At or LevelManagerOf and hands
 * the text to play, which registers the game's parts, puts the text in place of the level
 * resource, runs the scene and returns code and log. The log line "turn 1 ends" is the sign that a
 * battle ran: the refused cases in the table must lack it, and the level with skipped markers must
 * have it.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>

#include "campaign/CampaignRegistration.h"
#include "combat/CombatRegistration.h"
#include "engine/core/Backend.h"
#include "engine/core/Player.h"
#include "engine/data/Resources.h"
#include "grid/GridTypes.h"
#include "mission/BattleScene.h"
#include "mission/LevelDocumentCheck.h"
#include "mission/MissionTypes.h"
#include "presentation/view/ScreenBattleView.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"

// Damaged copies of the Killhouse level, each played as `stackup --headless --level Killhouse` plays it:
// what the battle cannot run is refused before it starts with exit code 2 and a line naming the file, the
// object and the field; what it can do without is logged and skipped, and the battle plays.
namespace {

using nlohmann::json;

constexpr const char* kLevel = "Levels/Killhouse/level";
constexpr const char* kFile = "content/Levels/Killhouse/level.json";

// The object at the path of names under the document's first object ("Level").
json& At(json& document, std::initializer_list<const char*> names) {
    json* o = &document["objects"][0];
    for (const char* name : names)
        for (json& child : (*o)["children"])
            if (child["name"] == name) {
                // Steps down one object. The loop over the old children ends here, and the next
                // name is looked up among the new object's children.
                o = &child;
                break;
            }
    return *o;
}

// An object that Nested replaces by 20,000 objects nested in one another. They are written as text: a
// JSON value that deep would be copied and printed by recursion.
constexpr const char* kNest = "the nest";

// Finds the placeholder in its compact form, so the text must come from dump() without
// indentation. Text that lacks it is returned unchanged, which lets every case pass through here.
std::string Nested(std::string text) {
    const std::string marker = std::string("{\"name\":\"") + kNest + "\"}";
    const size_t at = text.find(marker);
    if (at == std::string::npos) return text;
    std::string nest;
    // Each round opens an object and its children array, and the second loop closes both, so the
    // brackets balance around the one object at the bottom. The name Nest is the one the refusal
    // reports.
    for (int i = 0; i < 20000; ++i) nest += "{\"name\":\"Nest\",\"children\":[";
    nest += "{\"name\":\"Deepest\"}";
    for (int i = 0; i < 20000; ++i) nest += "]}";
    return text.replace(at, marker.size(), nest);
}

// The type is not checked, so the LevelManager has to be the first component of Mission.
json& LevelManagerOf(json& document) {
    return At(document, {"Mission"})["components"][0];
}

class LevelDocumentCheckTest : public EngineTest {
protected:
    struct Run {
        int code = -1;
        std::string log;
    };

    // Plays the level with the given document (and grid text, when given) for one turn of hold, at most
    // 3000 frames.
    Run play(const std::string& document, const std::optional<std::string>& grid = std::nullopt,
             int32_t mode = 0) {
        // One test may play many levels in the same process, so each play resets the engine and
        // registers everything again. The overrides must be in place before Run loads the level.
        engine::ResetRegistry::ResetAll();
        RegisterRecords();
        RegisterCampaign();
        GridTypes::Register();
        MissionTypes::Register();
        ScreenBattleView::Register();
        BattleScene::Register();
        engine::Resources::SetOverride(kLevel, document);
        if (grid) engine::Resources::SetOverride("Levels/Killhouse/grid", *grid);
        BattleScene::Options battle;
        battle.level = "Killhouse";
        battle.mode = mode;
        battle.turns = 1;
        std::string error;
        EXPECT_TRUE(BattleScene::Open(battle, error)) << error;
        engine::PlayerOptions options;
        options.headless = true;
        options.dataDir = (dir_ / "data").string();
        options.frames = 3000;
        Run run;
        run.code = engine::Player::Run(
            options, [](std::string&) { return std::make_unique<engine::HeadlessBackend>(); },
            BattleScene::kSceneName);
        // The log is read once Run has returned, and its directory is removed afterwards, so a
        // line from one play cannot be found in the next.
        std::ifstream in(dir_ / "data" / "stackup.log");
        std::stringstream text;
        text << in.rdbuf();
        run.log = text.str();
        std::filesystem::remove_all(dir_ / "data");
        return run;
    }

    static json Killhouse() {
        // A level that does not load is recorded as a failure, and an empty object takes its
        // place.
        std::optional<json> document = engine::Resources::LoadJson(kLevel);
        EXPECT_TRUE(document);
        return document.value_or(json::object());
    }

    TempDir dir_;
};

TEST_F(LevelDocumentCheckTest, WhatTheBattleCannotRunIsRefusedWithFileObjectAndField) {
    const std::string slots = std::string(kFile) + ": object Level/Mission/Stacks/";
    // Each case holds a damage to do and the line the log must then contain. The mode is 0, a
    // hunt, unless a case sets its own.
    const struct {
        const char* name;
        std::function<void(json&)> damage;
        std::string line;
        int32_t mode = 0;
    } cases[] = {
        {"every slot off the grid",
         [](json& d) {
             // A position is x, height, z. On 20 x 17 cells x runs from 0 to 19 and z from 0 to
             // 16. All slots are moved, and the line for West 0 is the one looked for.
             for (json& slot : At(d, {"Mission", "Stacks"})["children"]) slot["position"][0] = 500;
         },
         slots + "West 0, field position: cell (500, 14) is off the grid of 20 x 17 cells"},
        {"one slot off the grid",
         [](json& d) {
             At(d, {"Mission", "Stacks", "West 3"})["position"][2] = -4;
         },
         slots + "West 3, field position: cell (7, -4) is off the grid of 20 x 17 cells"},
        {"a slot on a wall",
         [](json& d) {
             // (0,13) lies within the grid, so this slot is refused for what stands on the cell,
             // not for its range.
             At(d, {"Mission", "Stacks", "East 1"})["position"] = {0, -0.5, 13};
         },
         slots + "East 1, field position: cell (0, 13) is a wall or cover"},
        {"an enemy off the grid",
         [](json& d) {
             // The last column is 19, so 20 is the first x past the edge.
             At(d, {"Mission", "Enemies", "E4"})["position"][0] = 20;
         },
         std::string(kFile) + ": object Level/Mission/Enemies/E4, field position: cell (20, 6) is off the "
                              "grid of 20 x 17 cells"},
        {"a count below 0", [](json& d) { LevelManagerOf(d)["enemyLayouts"][0]["enemiesToSpawn"] = -5; },
         std::string(kFile) + ": object Level/Mission, field enemyLayouts[0].enemiesToSpawn: -5 is below 0"},
        {"a room outside the grid",
         [](json& d) {
             // Only the second corner in the list is damaged. The expected line names the field
             // without an index, unlike the one for insertionPoints[1].
             At(d, {"Rooms", "Corridor"})["components"][0]["upperRightCellVec"][1] = {40, 5};
         },
         std::string(kFile) + ": object Level/Rooms/Corridor, field upperRightCellVec: cell (40, 5) is off "
                              "the grid of 20 x 17 cells"},
        {"a room's doorway off the grid",
         [](json& d) {
             At(d, {"Rooms", "Corridor"})["components"][0]["doorVecs"][0] = {-1, 8};
         },
         std::string(kFile) +
             ": object Level/Rooms/Corridor, field doorVecs: cell (-1, 8) is off the grid of 20 x 17 cells"},
        {"an entry door off the grid",
         [](json& d) {
             LevelManagerOf(d)["insertionPoints"][1]["doorCell"] = {15, 30};
         },
         std::string(kFile) + ": object Level/Mission, field insertionPoints[1].doorCell: cell (15, 30) is "
                              "off the grid of 20 x 17 cells"},
        {"no entry door", [](json& d) { LevelManagerOf(d)["insertionPoints"] = json::array(); },
         std::string(kFile) + ": object Level/Mission, field insertionPoints: the level has no entry door; "
                              "the squad has nowhere to "
                              "enter"},
        {"no LevelManager", [](json& d) { At(d, {"Mission"})["components"] = json::array(); },
         std::string(kFile) + ": no object has a LevelManager: the level has no mission data"},
        {"no enemy layout for a hunt", [](json& d) { LevelManagerOf(d)["enemyLayouts"] = json::array(); },
         std::string(kFile) +
             ": object Level/Mission, field enemyLayouts: a hunt needs an enemy layout; the level has none"},
        {"a bomb off the grid",
         [](json& d) {
             // An xCoordinate2 of 25 is reported as a cell with x 24, under the field name
             // xCoordinate. This case runs in mode 1.
             At(d, {"Mission", "Bombs", "B1"})["components"][0]["xCoordinate2"] = 25;
         },
         std::string(kFile) + ": object Level/Mission/Bombs/B1, field xCoordinate: cell (24, 3) is off the "
                              "grid of 20 x 17 cells",
         1},
        {"20,000 nested children",
         [](json& d) {
             // Adds just the placeholder; the deep objects are put in once the document has become
             // text.
             d["objects"][0]["children"].push_back({{"name", kNest}});
         },
         std::string(kFile) + ": object Nest, field children: nested deeper than 64 objects"},
    };
    for (const auto& c : cases) {
        json document = Killhouse();
        c.damage(document);
        // The order matters: the damage works on JSON, dump() turns it into text, and Nested then
        // works on that text.
        const Run run = play(Nested(document.dump()), std::nullopt, c.mode);
        EXPECT_EQ(run.code, 2) << c.name << "\n" << run.log;
        EXPECT_NE(run.log.find(c.line), std::string::npos) << c.name << "\n" << run.log;
        EXPECT_EQ(run.log.find("turn 1 ends"), std::string::npos) << c.name << ": the battle started";
    }
}

// A grid too large to be a level is refused by its size, before a cell of it is built.
TEST_F(LevelDocumentCheckTest, AGridAboveTheBoundIsRefusedBeforeItIsBuilt) {
    // The level document stays whole and only the grid text is replaced, by 1000 rows of 1000
    // characters. The expected line still names the level file, because its gridResource field is
    // what asks for the grid.
    std::string grid = "name: Huge\nrows:\n";
    const std::string row(1000, '.');
    for (int i = 0; i < 1000; ++i) grid += row + "\n";
    const Run run = play(Killhouse().dump(), grid);
    EXPECT_EQ(run.code, 2) << run.log;
    EXPECT_NE(
        run.log.find(std::string(kFile) +
                     ": object Level/Grid, field gridResource: the grid Levels/Killhouse/grid is 1000 x 1000 "
                     "cells; a level has at most 512 a side"),
        std::string::npos)
        << run.log;
}

// Markers only the enemies' choices read are dropped with a warning, and the battle plays on.
TEST_F(LevelDocumentCheckTest, MarkersOffTheGridAreSkippedAndTheBattlePlays) {
    json document = Killhouse();
    // The nested braces make components an array that holds one object. An x of 30 lies past the
    // last column, 19, and the -3 of the next marker lies before the first.
    At(document, {"Mission"})["children"].push_back(
        {{"name", "Stray"}, {"position", {30, -0.5, 2}}, {"components", {{{"type", "PatrolPoint"}}}}});
    At(document, {"Mission"})["children"].push_back(
        {{"name", "Lost"}, {"position", {-3, -0.5, 2}}, {"components", {{{"type", "TacticalPosition"}}}}});
    // Both markers are in the same document, so skipping the first must not keep the second from
    // being reported.
    const Run run = play(document.dump());
    EXPECT_EQ(run.code, 0) << run.log;
    EXPECT_NE(
        run.log.find("object Level/Mission/Stray, field position: the patrol point is off the grid; skipped"),
        std::string::npos)
        << run.log;
    EXPECT_NE(
        run.log.find("object Level/Mission/Lost, field position: the tactical position is off the grid; "
                     "skipped"),
        std::string::npos)
        << run.log;
    EXPECT_NE(run.log.find("turn 1 ends"), std::string::npos) << run.log;
}

}  // namespace
