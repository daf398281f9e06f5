/*
 * Starts the headless game as a separate process and judges it from outside: by its exit code, its
 * mixed output and what it leaves in its data folder. RunGame() collects the first two, and the
 * tests count lines with Mentioning(). Refusals are checked for bad options and for custom levels
 * spoilt in one field, together with a look at the disk to see that nothing was made or altered.
 * The last test runs three processes over one data folder, in an order that matters, and compares
 * the stored progress before and after.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "engine/store/SettingsStore.h"
#include "support/BuildDirs.h"
#include "support/TempDir.h"

namespace {

using nlohmann::json;

struct Ran {
    // Stays -1 when the process could not be started or did not exit by itself, as after a signal.
    int exitCode = -1;
    std::vector<std::string> lines;  // stdout and stderr
};

// A new headless process of the game with `args` (each quoted) over the data folder `data`.
Ran RunGame(const std::vector<std::string>& args, const std::filesystem::path& data) {
    std::string command = "'" + std::string(STACKUP_TEST_BINARY_DIR) + "/stackup' --headless --data-dir '" +
                          data.string() + "'";
    // The single quotes keep an argument whole through the shell, so "Test Yard" stays one
    // argument and an empty text is still passed. An argument must not contain a single quote
    // itself.
    for (const std::string& a : args) command += " '" + a + "'";
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    Ran ran;
    if (!pipe) return ran;
    std::array<char, 4096> buffer{};
    while (std::fgets(buffer.data(), int(buffer.size()), pipe)) {
        std::string line = buffer.data();
        if (!line.empty() && line.back() == '\n') line.pop_back();
        ran.lines.push_back(line);
    }
    const int status = pclose(pipe);
    // pclose gives a wait status, not the exit code, which has to be unpacked from it.
    ran.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return ran;
}

size_t Mentioning(const Ran& ran, const std::string& text) {
    size_t n = 0;
    for (const std::string& line : ran.lines) n += line.find(text) != std::string::npos;
    return n;
}

std::string Printed(const Ran& ran) {
    std::string all;
    for (const std::string& line : ran.lines) all += line + "\n";
    return all;
}

// Options that contradict each other, do nothing or lack their value stop the run before it starts, with
// one line naming the option (its usage text may follow): exit 2 and no data folder made.
TEST(CommandLineRun, BadOptionSetsAreRefusedWithOneLineAndWriteNothing) {
    const struct {
        std::vector<std::string> args;
        const char* line;
    } cases[] = {
        {{"--level", "--seed", "1"}, "stackup: --level needs a value"},
        {{"--custom-level", "--frames", "2"}, "stackup: --custom-level needs a level name"},
        {{"--front-end", "--headless"}, "stackup: --front-end needs touch, desktop or legacy"},
        {{"--frames", "--seed"}, "stackup: --frames needs a value"},
        {{"--level", "Killhouse", "--custom-level", "Yard"}, "stackup: --level and --custom-level each name"},
        {{"--level", "Killhouse", "--editor"},
         "stackup: --level opens a battle and --editor the level editor"},
        {{"--editor", "Yard", "--custom-level", "Yard"},
         "stackup: --custom-level opens a battle and --editor"},
        {{"--screenshot-frame", "3"}, "stackup: --screenshot-frame does nothing without --screenshot FILE"},
        {{"--difficulty", "3"}, "stackup: --difficulty does nothing without a battle to run"},
        {{"--scene", ""}, "stackup: --scene needs a scene name, not an empty text"},
        {{"--seed", "-1"}, "stackup: --seed needs a whole number >= 0"},
    };
    // The expected text is matched as the start of the first line, so the message may go on after
    // it. In cases such as --level --seed 1 the next option must not be taken for the missing
    // value.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        TempDir dir;
        const Ran ran = RunGame(c.args, dir / "data");
        EXPECT_EQ(ran.exitCode, 2);
        ASSERT_FALSE(ran.lines.empty());
        EXPECT_EQ(ran.lines[0].rfind(c.line, 0), 0u) << Printed(ran);
        EXPECT_EQ(Mentioning(ran, "stackup: "), 1u) << Printed(ran);
        // The folder is not made beforehand, so if it exists the program made it.
        EXPECT_FALSE(std::filesystem::exists(dir / "data")) << Printed(ran);
    }
}

json Enemy(int x, int z, int rotation = 90) {
    return {{"enemyType", "Rifleman"}, {"position", std::to_string(x) + "," + std::to_string(z)},
            {"rotation", rotation},    {"combatBehavior", 0},
            {"alertedBehavior", 0},    {"alwaysSpawn", 1},
            {"difficulties", "11111"}};
}

// A yard with a door at (5, 0), its stack leading north, and one rifleman.
json SoundYard() {
    std::string tiles(12 * 10, '0');
    tiles[5] = '3';
    // json::array marks the lists. Bare braces around pairs that start with a text would become an
    // object, and empty ones would give no array.
    return {{"levelName", "Bad"},
            {"creatorName", "Me"},
            {"width", 12},
            {"height", 10},
            {"tiles", tiles},
            {"decoMeshes", json::array({{{"meshId", "Crate"}, {"position", "2,5"}, {"rotation", 90}}})},
            {"doors", json::array({{{"doorId", "Door"}, {"position", "5,0"}, {"rotation", 0}}})},
            {"enemySpawnsHunt", json::array({Enemy(8, 8)})},
            {"enemySpawnsBomb", json::array()},
            {"enemySpawnsEscape", json::array()},
            {"playerSpawnsEscape", json::array()},
            {"insertionPoints", json::array({{{"doorCell", "5,0"},
                                              {"allowedEntryTypes", "1111"},
                                              {"spawnPoint1", "5,1"},
                                              {"spawnPoint2", "5,2"},
                                              {"spawnPoint3", "5,3"},
                                              {"spawnPoint4", "5,4"},
                                              {"spawnPoint5", "5,5"}}})}};
}

// A saved record with a value no editor writes is refused as a battle and in the editor, with one line
// naming the field: exit 2, the record as it was and the settings not saved.
TEST(CommandLineRun, BadCustomRecordsAreRefusedWithTheFieldNamed) {
    // Each case changes one thing in a sound yard and gives the text the refusal must hold. The
    // lowest 32-bit number has no positive counterpart in 32 bits, so a range check that first
    // dropped the sign would overflow on it. 361 is one past the range. The name with a NUL is
    // built with its length of 4, as it would otherwise end after Ba.
    const struct {
        const char* what;
        std::function<void(json&)> spoil;
        const char* field;
    } cases[] = {
        {"the lowest rotation", [](json& r) { r["enemySpawnsHunt"][0]["rotation"] = -2147483648LL; },
         "\"rotation\" -2147483648 is not -360 to 360"},
        {"a rotation past a turn", [](json& r) { r["enemySpawnsHunt"][0]["rotation"] = 361; },
         "enemySpawnsHunt entry 0 is wrong: \"rotation\" 361"},
        {"a piece turned 45", [](json& r) { r["decoMeshes"][0]["rotation"] = 45; },
         "decoMeshes entry 0 is wrong: \"rotation\" 45 is no multiple of 90"},
        {"two slots on one cell", [](json& r) { r["insertionPoints"][0]["spawnPoint4"] = "5,2"; },
         "\"spawnPoint4\" is the cell of \"spawnPoint2\""},
        {"a NUL in the name", [](json& r) { r["levelName"] = std::string("Ba\0d", 4); }, "\"levelName\""},
        {"a name of 65 characters", [](json& r) { r["levelName"] = std::string(65, 'n'); }, "\"levelName\""},
        {"2,000 enemies",
         [](json& r) {
             r["enemySpawnsHunt"] = json::array();
             // The positions stay inside the 12 x 10 yard, x from 0 to 11 and z from 1 to 9, so
             // the number of entries is what is refused; entry 13, for example, stands at 1,5.
             for (int i = 0; i < 2000; ++i) r["enemySpawnsHunt"].push_back(Enemy(i % 12, 1 + i % 9));
         },
         "holds 2000 entries, more than the cap of 64"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        json record = SoundYard();
        c.spoil(record);
        // Kept as text so that the file can be compared with it byte for byte later. dump() writes
        // the NUL as an escape, so the file holds no raw zero byte.
        const std::string text = record.dump(1, '\t');
        for (const std::vector<std::string>& args :
             {std::vector<std::string>{"--custom-level", "Bad", "--turns", "1", "--seed", "1"},
              std::vector<std::string>{"--editor", "Bad", "--frames", "3"}}) {
            SCOPED_TRACE(args[0]);
            TempDir dir;
            const std::filesystem::path file = dir.Write("data/CustomLevels/Bad", text);
            const Ran ran = RunGame(args, dir / "data");
            EXPECT_EQ(ran.exitCode, 2) << Printed(ran);
            // One line names the field and one line is an error. With no scene loaded, the refusal
            // came before the level was opened.
            EXPECT_EQ(Mentioning(ran, c.field), 1u) << Printed(ran);
            EXPECT_EQ(Mentioning(ran, "error: "), 1u) << Printed(ran);
            EXPECT_EQ(Mentioning(ran, "scene loaded"), 0u) << Printed(ran);
            EXPECT_EQ(Mentioning(ran, "settings saved"), 0u) << Printed(ran);
            std::ifstream in(file, std::ios::binary);
            std::stringstream kept;
            kept << in.rdbuf();
            EXPECT_EQ(kept.str(), text);
        }
    }
    // A link that leaves the folder is not followed, though its target is a sound level.
    for (const char* road : {"--custom-level", "--editor"}) {
        SCOPED_TRACE(road);
        TempDir dir;
        // The target is the sound yard, so the link is the one thing left to refuse.
        const std::filesystem::path outside = dir.Write("elsewhere/Yard", SoundYard().dump(1, '\t'));
        std::filesystem::create_directories(dir / "data/CustomLevels");
        std::filesystem::create_symlink(outside, dir / "data/CustomLevels/Bad");
        const Ran ran = RunGame({road, "Bad", "--frames", "3"}, dir / "data");
        EXPECT_EQ(ran.exitCode, 2) << Printed(ran);
        EXPECT_EQ(Mentioning(ran, "is a link out of the CustomLevels folder: not followed"), 1u)
            << Printed(ran);
        EXPECT_EQ(Mentioning(ran, "error: "), 1u) << Printed(ran);
    }
    // The sound yard itself is played.
    TempDir dir;
    // The counterpart to the refusals: the same yard unspoilt plays with exit 0, so the cases
    // above fail for what was changed in them and not for the yard.
    dir.Write("data/CustomLevels/Bad", SoundYard().dump(1, '\t'));
    const Ran played = RunGame({"--custom-level", "Bad", "--turns", "1", "--seed", "1"}, dir / "data");
    EXPECT_EQ(played.exitCode, 0) << Printed(played);
    EXPECT_EQ(Mentioning(played, "error: "), 0u) << Printed(played);
}

// The record "Progression" as the store of `data` holds it.
std::string Progression(const std::filesystem::path& data) {
    // Opens the store in the test's own process, after RunGame() has waited for the game to end,
    // and closes it again before the next game starts. The two texts in brackets tell a missing
    // store from a missing record.
    if (!engine::SettingsStore::Open(data / "settings.db")) return "(no store)";
    const std::string text = engine::SettingsStore::GetString("save_Progression", "(none)");
    engine::SettingsStore::Close();
    return text;
}

// A won battle of a level outside the catalogue is no mission: after the killhouse was launched from the
// desktop menu (and left unplayed), a custom level won with two stars leaves the mission records alone.
TEST(CommandLineRun, ACustomLevelWonAfterAMenuLaunchStoresNoMissionResult) {
    TempDir dir;
    const std::filesystem::path data = dir / "data";
    const std::string smoke = std::string(STACKUP_SOURCE_DIR) + "/tests/smoke/";
    // The editor script has to leave the Test Yard in the data folder, because the custom battle
    // below plays it from there.
    ASSERT_EQ(RunGame({"--editor", "Test Yard", "--frames", "170", "--seed", "3", "--script",
                       smoke + "editor_test_yard.script"},
                      data)
                  .exitCode,
              0);
    const Ran launched = RunGame({"--front-end", "desktop", "--frames", "3100", "--seed", "3", "--script",
                                  smoke + "desktop_mission_launch.script"},
                                 data);
    ASSERT_EQ(Mentioning(launched, "scene loaded: Killhouse_Hunt_01"), 1u) << Printed(launched);
    const std::string before = Progression(data);
    // The launched mission is still stored as the active one here. Without that, a win could not
    // be credited to it by mistake, and equal records at the end would prove nothing.
    ASSERT_NE(before.find("activeMissionName|s|Killhouse01"), std::string::npos) << before;

    const Ran won =
        RunGame({"--custom-level", "Test Yard", "--seed", "7", "--orders", smoke + "test_yard.orders"}, data);
    ASSERT_EQ(Mentioning(won, "mission over: won"), 1u) << Printed(won);
    ASSERT_EQ(Mentioning(won, "earnedtwostars"), 1u) << Printed(won);
    EXPECT_EQ(Progression(data), before);
}

}  // namespace
