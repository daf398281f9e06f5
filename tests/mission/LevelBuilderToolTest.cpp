/*
 * Runs the level_builder program as a separate process and judges it by its exit code and the
 * files it leaves in a temporary directory. RunTool hands the command to the shell, and Read
 * brings a written file back as text. One test covers refusals; the other builds the same grid
 * twice and compares the levels.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "mission/LevelBuilder.h"
#include "mission/LevelBuilderGrid.h"
#include "support/BuildDirs.h"
#include "support/TempDir.h"

namespace {

// Runs level_builder with the arguments; its exit code.
int RunTool(const std::string& arguments) {
    // Single quotes keep a path with spaces in one piece in the shell. Output is thrown away, so
    // the exit code is all a caller gets.
    const std::string command =
        std::string("'") + STACKUP_TEST_BINARY_DIR + "/level_builder' " + arguments + " >/dev/null 2>&1";
    const int status = std::system(command.c_str());
    // system() returns a wait status from which the exit code must be taken. A tool ended by a
    // signal has none and gives -1, which no test expects.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string Read(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

}  // namespace

TEST(LevelBuilderToolTest, RefusesBadArgumentsAndGridsWithTheirExitCodes) {
    TempDir dir;
    const std::string grid = dir.Write("grid.txt", "rows:\n####\n#..#\n####\n").string();
    // The runs below share this directory, so the single check at the end covers them all.
    const std::string out = " --out-dir '" + (dir / "Level").string() + "'";
    // Code 2 stands for faulty arguments, code 1 for a grid that cannot be read or built. A
    // missing grid file gives 1, since the argument itself is well formed.
    EXPECT_EQ(RunTool(""), 2);
    EXPECT_EQ(RunTool("--grid '" + grid + "' --mission-id M --mode siege" + out), 2);
    EXPECT_EQ(RunTool("--grid '" + grid + "' --mission-id M --mode hunt --seed x" + out), 2);
    EXPECT_EQ(RunTool("--grid '" + grid + "' --mode hunt" + out), 2) << "the mission id is needed";
    EXPECT_EQ(RunTool("--grid '" + (dir / "none.txt").string() + "' --mission-id M --mode hunt" + out), 1);
    const std::string ragged = dir.Write("ragged.txt", "rows:\n####\n#.\n").string();
    EXPECT_EQ(RunTool("--grid '" + ragged + "' --mission-id M --mode hunt" + out), 1);
    EXPECT_EQ(RunTool("--grid '" + grid + "' --mission-id M --mode bomb" + out), 1)
        << "a room of two cells holds no bomb the squad can reach";
    EXPECT_FALSE(std::filesystem::exists(dir / "Level" / "level.json"));
}

TEST(LevelBuilderToolTest, WritesTheGridWithItsNewYardAndTheSameLevelForTheSameSeed) {
    TempDir dir;
    const std::string grid = dir.Write("grid.txt",
                                       "name: Floor\nrows:\n"
                                       "###########\n#....#....#\n#..h.D....#\n#....#..h.#\n#....#....#\n"
                                       "###########\n")
                                 .string();
    // Ends on an open quote; each run adds its directory and closes it.
    const std::string args =
        "--grid '" + grid + "' --mission-id Floor01 --mode extraction --seed 4 --out-dir '";
    ASSERT_EQ(RunTool(args + (dir / "Floor_A").string() + "'"), 0);
    ASSERT_EQ(RunTool(args + (dir / "Floor_B").string() + "'"), 0);

    const std::string written = Read(dir / "Floor_A" / "grid.txt");
    // rfind from position 0 can match only at the start of the text.
    EXPECT_EQ(written.rfind("// Floor_A (mission Floor01), by level_builder:", 0), 0u) << written;
    std::string error;
    const std::optional<LevelBuilderGrid> padded = LevelBuilderGrid::Parse(written, error);
    ASSERT_TRUE(padded) << error;
    // The map of 11 x 6 has no yard, so 3 cells are added on each side: 11 + 6 = 17 and 6 + 6 =
    // 12.
    EXPECT_EQ(padded->width(), 17);
    EXPECT_EQ(padded->height(), 12);
    EXPECT_EQ(padded->name, "Floor");

    const nlohmann::json a = nlohmann::json::parse(Read(dir / "Floor_A" / "level.json"));
    const std::string textB = Read(dir / "Floor_B" / "level.json");
    EXPECT_EQ(a["objects"][0]["children"][0]["components"][0]["gridResource"], "Levels/Floor_A/grid");
    // Apart from the level's own name in its grid resource, both runs wrote the same level, and it reads
    // back.
    std::string textA = Read(dir / "Floor_A" / "level.json");
    EXPECT_EQ(LevelBuilder::FormatDocument(a), textA) << "the compact form reads back to the same text";
    // Floor_B does not contain Floor_A, so each round removes one match and the loop ends.
    for (size_t at; (at = textA.find("Floor_A")) != std::string::npos;) textA.replace(at, 7, "Floor_B");
    EXPECT_EQ(textA, textB);
}
