/*
 * Checks how a custom level's JSON text is read into a CustomLevelRecord and written out again.
 * The tests start from one sound record, change a part of it, dump it to text and send that
 * through the Parse helper, which gathers the record, the error and the notes in one value. Two
 * kinds of failure are told apart: a bad header or tile string leaves no record and sets the
 * error, while a bad list entry is dropped with one note and the rest of the record survives.
 * Anything added to the sound record has to be valid, because the tests expect it to parse without
 * notes.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "grid/editor/CustomLevelRecord.h"

namespace {

using nlohmann::json;

// A sound 4 x 3 record with one entry in every list; cases break one part of it.
json SoundRecord() {
    // The tile string needs exactly width * height characters, here 4 * 3 = 12, and positions run
    // from 0,0 to 3,2. The lists are spelled json::array because nlohmann turns a bare brace list
    // into an object when all its elements are pairs that start with a string. A list with a
    // single entry lets a test see a dropped entry as a size of 0.
    return {{"levelName", "Yard"},
            {"creatorName", "Me"},
            {"width", 4},
            {"height", 3},
            {"tiles", "000012003000"},
            {"decoMeshes", json::array({{{"meshId", "Crate"}, {"position", "1,0"}, {"rotation", 90}}})},
            {"doors", json::array({{{"doorId", "Door"}, {"position", "0,2"}, {"rotation", 0}}})},
            {"enemySpawnsHunt", json::array({{{"enemyType", "Rifleman"},
                                              {"position", "3,2"},
                                              {"rotation", 180},
                                              {"combatBehavior", 1},
                                              {"alertedBehavior", 3},
                                              {"alwaysSpawn", 0},
                                              {"difficulties", "00001"}}})},
            {"enemySpawnsBomb", json::array()},
            {"enemySpawnsEscape", json::array()},
            {"playerSpawnsEscape", json::array({{{"position", "2,2"}, {"rotation", 270}}})},
            {"insertionPoints", json::array({{{"doorCell", "0,2"},
                                              {"allowedEntryTypes", "1010"},
                                              {"spawnPoint1", "1,2"},
                                              {"spawnPoint2", "2,2"},
                                              {"spawnPoint3", "3,2"},
                                              {"spawnPoint4", "3,1"},
                                              {"spawnPoint5", "3,0"}}})}};
}

// One parse result. The record is empty when the text was refused, and error then says why; notes
// has a line for each part that was dropped or replaced in a record that was still accepted.
struct Parsed {
    std::optional<CustomLevelRecord> record;
    std::string error;
    std::vector<std::string> notes;
};

// Error and notes are filled through references, so a new Parsed for each call keeps the lines of
// one parse out of the next.
Parsed Parse(const std::string& text) {
    Parsed p;
    p.record = CustomLevelRecord::Parse(text, p.error, p.notes);
    return p;
}

TEST(CustomLevelRecord, ReadsEveryFieldAndWritesTheSameTextBack) {
    Parsed p = Parse(SoundRecord().dump());
    ASSERT_TRUE(p.record) << p.error;
    EXPECT_TRUE(p.notes.empty());
    const CustomLevelRecord& r = *p.record;
    ASSERT_EQ(r.enemySpawnsHunt.size(), 1u);
    // The flags are read from left to right, one character each: "00001" sets the fifth flag
    // alone, and "1010" further down sets the first and the third.
    EXPECT_EQ(r.enemySpawnsHunt[0].difficulties, (std::array<bool, 5>{false, false, false, false, true}));
    EXPECT_EQ(r.enemySpawnsHunt[0].alertedBehavior, 3);
    ASSERT_EQ(r.insertionPoints.size(), 1u);
    EXPECT_EQ(r.insertionPoints[0].allowedEntryTypes, (std::array<bool, 4>{true, false, true, false}));
    // The keys count from 1 and the array from 0, so spawnPoint5 with "3,0" ends up at index 4.
    EXPECT_EQ(r.insertionPoints[0].spawnPoints[4], Coordinates(3, 0));
    EXPECT_EQ(r.decoMeshes[0].rotation, 90);

    const std::string text = r.ToJson();
    const json written = json::parse(text);
    std::vector<std::string> keys;
    // A plain json object sorts its keys, which would hide the order they were written in. The
    // ordered type keeps the order of the text, so the text is parsed a second time for this
    // check.
    const nlohmann::ordered_json ordered = nlohmann::ordered_json::parse(text);
    for (auto it = ordered.begin(); it != ordered.end(); ++it) keys.push_back(it.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"levelName", "creatorName", "width", "height", "tiles",
                                              "decoMeshes", "doors", "enemySpawnsHunt", "enemySpawnsBomb",
                                              "enemySpawnsEscape", "playerSpawnsEscape", "insertionPoints"}));
    EXPECT_EQ(written["doors"][0]["doorId"], "Door");
    EXPECT_EQ(written["width"], 4);  // integers as numbers
    Parsed again = Parse(text);
    ASSERT_TRUE(again.record);
    // Writing, reading and writing again must give the same text to the last character, so saving
    // a loaded level changes nothing in it.
    EXPECT_EQ(again.record->ToJson(), text);
}

// Numbers in quotes are accepted both in the header and inside a list entry. Text that is no
// number, such as "four", is refused in the test below.
TEST(CustomLevelRecord, ANumberStoredAsTextReadsTheSame) {
    json record = SoundRecord();
    record["width"] = "4";
    record["decoMeshes"][0]["rotation"] = "90";
    Parsed p = Parse(record.dump());
    ASSERT_TRUE(p.record) << p.error;
    EXPECT_EQ(p.record->width, 4);
    EXPECT_EQ(p.record->decoMeshes[0].rotation, 90);
}

// Each hostile record is refused whole (a bad header or tile string) or loses just the bad entry, with a
// line.
TEST(CustomLevelRecord, HostileRecordsAreRefusedOrLoseTheBadEntryWithALine) {
    // One way to break the sound record. The function changes a copy in place, and refused says
    // whether the whole record must be rejected or just one entry lost.
    struct Case {
        const char* what;
        std::function<void(json&)> spoil;
        bool refused;
        const char* list = "";  // the list that loses its entry
    };
    // Some values are picked to slip through a careless check. 4294967300 is 2^32 + 4, so cutting
    // it to 32 bits would leave 4, the correct width. Position "4,0" is the first one off a grid
    // whose x runs from 0 to 3, and 257 is the first side above the limit. The ids with slashes,
    // backslashes or just dots must be dropped and not kept as names.
    const std::vector<Case> cases{
        {"no object", [](json& r) { r = json::array(); }, true},
        {"no tiles", [](json& r) { r.erase("tiles"); }, true},
        {"no width", [](json& r) { r.erase("width"); }, true},
        {"negative width", [](json& r) { r["width"] = -4; }, true},
        {"zero height", [](json& r) { r["height"] = 0; }, true},
        {"side above 256", [](json& r) { r["width"] = 257; }, true},
        {"width past int32", [](json& r) { r["width"] = 4294967300LL; }, true},
        {"width as a fraction", [](json& r) { r["width"] = 4.5; }, true},
        {"width not a number", [](json& r) { r["width"] = "four"; }, true},
        {"tiles too short", [](json& r) { r["tiles"] = "0000"; }, true},
        {"size overflowing with tiles",
         [](json& r) {
             // 65536 * 65536 is 2^32, which becomes 0 in 32-bit arithmetic, so the sides have to
             // be refused without relying on their product.
             r["width"] = 65536;
             r["height"] = 65536;
         },
         true},
        {"name not text", [](json& r) { r["levelName"] = json::object(); }, true},
        {"mesh without position", [](json& r) { r["decoMeshes"][0].erase("position"); }, false, "decoMeshes"},
        {"position without comma", [](json& r) { r["decoMeshes"][0]["position"] = "3"; }, false,
         "decoMeshes"},
        {"position not integers", [](json& r) { r["decoMeshes"][0]["position"] = "a,1"; }, false,
         "decoMeshes"},
        {"position off the grid", [](json& r) { r["decoMeshes"][0]["position"] = "4,0"; }, false,
         "decoMeshes"},
        {"negative position", [](json& r) { r["decoMeshes"][0]["position"] = "-1,0"; }, false, "decoMeshes"},
        {"rotation missing", [](json& r) { r["decoMeshes"][0].erase("rotation"); }, false, "decoMeshes"},
        {"id with a slash", [](json& r) { r["decoMeshes"][0]["meshId"] = "../../Levels/Killhouse/level"; },
         false, "decoMeshes"},
        {"id with a backslash", [](json& r) { r["decoMeshes"][0]["meshId"] = "a\\b"; }, false, "decoMeshes"},
        {"id of dots", [](json& r) { r["doors"][0]["doorId"] = ".."; }, false, "doors"},
        {"enemy type with a slash", [](json& r) { r["enemySpawnsHunt"][0]["enemyType"] = "x/Rifleman"; },
         false, "enemySpawnsHunt"},
        {"four difficulty flags", [](json& r) { r["enemySpawnsHunt"][0]["difficulties"] = "0001"; }, false,
         "enemySpawnsHunt"},
        {"a flag of 2", [](json& r) { r["enemySpawnsHunt"][0]["difficulties"] = "00201"; }, false,
         "enemySpawnsHunt"},
        {"behaviour 7", [](json& r) { r["enemySpawnsHunt"][0]["combatBehavior"] = 7; }, false,
         "enemySpawnsHunt"},
        {"no always flag", [](json& r) { r["enemySpawnsHunt"][0].erase("alwaysSpawn"); }, false,
         "enemySpawnsHunt"},
        {"entry flags missing", [](json& r) { r["insertionPoints"][0].erase("allowedEntryTypes"); }, false,
         "insertionPoints"},
        {"slot off the grid", [](json& r) { r["insertionPoints"][0]["spawnPoint5"] = "9,9"; }, false,
         "insertionPoints"},
        {"start not an object", [](json& r) { r["playerSpawnsEscape"][0] = 5; }, false, "playerSpawnsEscape"},
    };
    for (const Case& c : cases) {
        // Every case breaks its own new copy, so the damage of one cannot reach the next.
        json record = SoundRecord();
        c.spoil(record);
        Parsed p = Parse(record.dump());
        if (c.refused) {
            EXPECT_FALSE(p.record) << c.what;
            EXPECT_FALSE(p.error.empty()) << c.what;
            // A refused record leaves nothing to look into, and reading p.record below would be
            // invalid.
            continue;
        }
        ASSERT_TRUE(p.record) << c.what << ": " << p.error;
        // An assert, because the next line reads the first note. Exactly one note also shows that
        // a single fault is not reported twice and does not drag down entries in other lists.
        ASSERT_EQ(p.notes.size(), 1u) << c.what;
        EXPECT_NE(p.notes[0].find(c.list), std::string::npos) << c.what << ": " << p.notes[0];
        const CustomLevelRecord& r = *p.record;
        // The last branch stands for playerSpawnsEscape without checking the name. A case for
        // another list needs its own branch here, or it would be measured against the wrong list.
        const size_t left = std::string(c.list) == "decoMeshes"        ? r.decoMeshes.size()
                            : std::string(c.list) == "doors"           ? r.doors.size()
                            : std::string(c.list) == "enemySpawnsHunt" ? r.enemySpawnsHunt.size()
                            : std::string(c.list) == "insertionPoints" ? r.insertionPoints.size()
                                                                       : r.playerSpawnsEscape.size();
        EXPECT_EQ(left, 0u) << c.what;
    }
}

TEST(CustomLevelRecord, ACharacterOutsideTheCodesStaysTheZeroColourAndReadsAsOpenFloor) {
    // Both directions are checked: an unknown code turns into the zero colour, and the zero colour
    // is written as '0'. A bad character therefore becomes '0' once the level is saved again.
    EXPECT_EQ(CustomLevelRecord::IntsToColors("5"), (std::vector<engine::Color>{{0, 0, 0, 0}}));
    EXPECT_EQ(CustomLevelRecord::CodeOfColor({0, 0, 0, 0}), '0');
    json record = SoundRecord();
    // The first character is the one spoiled, and the note must name cell (0,0). Unlike a tile
    // string of the wrong length, a wrong character does not get the record refused.
    record["tiles"] = "500012003000";
    Parsed p = Parse(record.dump());
    ASSERT_TRUE(p.record);
    ASSERT_EQ(p.notes.size(), 1u);
    EXPECT_NE(p.notes[0].find("(0,0)"), std::string::npos);
}

}  // namespace
