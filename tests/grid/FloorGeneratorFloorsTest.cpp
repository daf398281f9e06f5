// The authored chunk templates and the floors they make: every floor must play.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cstdlib>
#include <deque>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include "engine/core/Object.h"
#include "engine/log/Log.h"
#include "grid/GridText.h"
#include "grid/editor/ChunkVariationPiece.h"
#include "grid/editor/FloorGenerator.h"
#include "grid/editor/FloorGeneratorChunks.h"
#include "grid/editor/FloorGeneratorGrid.h"
#include "grid/editor/FunChunk.h"
#include "support/BuildDirs.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"

namespace {

// The in-process fixture and the command line tool are both pointed at this folder, so their
// floors can be compared row for row.
const std::string kChunkDir = std::string(STACKUP_CONTENT_DIR) + "/Levels/Chunks";

// GoogleTest builds a new fixture for each test, so a test may replace the generator's blueprints
// or parameters without touching the next one.
class FloorGeneratorFloorsTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Log::SetEchoToStderr(false);
        templates = engine::Object::Create("Templates");
        templates->SetActive(false);
        std::string error;
        auto loaded = FloorGeneratorChunks::LoadDirectory(kChunkDir, *templates, error);
        // A fatal failure in SetUp keeps the test body from running, so the bodies can use chunks
        // and gen without checking them.
        ASSERT_TRUE(loaded) << error;
        chunks = *loaded;
        gen = engine::Object::Create("Generator")->AddComponent<FloorGenerator>();
        // With randSeed on, NewSeed would replace the seed text with random digits and no floor
        // here could be repeated.
        gen->randSeed = false;
        gen->chunkBlueprints = chunks;
    }

    // Runs the whole chain for one seed: image, then grid, then text. A failing step is recorded
    // with EXPECT, because ASSERT cannot be used in a function that returns a value, and the
    // caller gets an empty string. The generator keeps the state of this floor afterwards, which
    // the many-seeds test reads through highX.
    std::string Floor(const std::string& seed, GenParameters parameters) {
        gen->seed = seed;
        gen->generationParameters = parameters;
        engine::Texture image = gen->GenerateBrevaneLevel();
        std::string error;
        auto grid = FloorGeneratorGrid::FromImage(*gen, image, "Floor", error);
        EXPECT_TRUE(grid) << error;
        if (!grid) return {};
        auto text = GridText::Format(*grid, error);
        EXPECT_TRUE(text) << error;
        return text.value_or("");
    }

    engine::Object* templates = nullptr;
    std::vector<engine::Ref<FunChunk>> chunks;
    FloorGenerator* gen = nullptr;
};

// Lists what stops a walker, so a code not named here counts as walkable. Doors ('D') are walkable
// too, which lets the flood below pass from room to room.
bool Walkable(char c) {
    return c != '#' && c != 'h' && c != 't' && c != 'p' && c != 'X' && c != '_';
}
// What may stand at either side of a door. 'D' is included so that a door two cells wide passes:
// in "#DD#" each half has a wall on one side and the other half on the other.
bool Blocking(char c) {
    return c == '#' || c == 'X' || c == 'D';
}

// Rows top first; problems: floor or door cells the first one cannot reach (four-way, through floor and
// doors), and doors that do not stand in a wall between two walkable cells (or the outside, past the rim).
std::vector<std::string> Problems(const std::vector<std::string>& rows) {
    std::vector<std::string> problems;
    // The width comes from the first row alone, so the rows must all be equally long. With no rows
    // the size is 0 by 0 and no problem is reported.
    const int h = int(rows.size()), w = h ? int(rows[0].size()) : 0;
    // Outside the grid reads as wall, which keeps the flood inside and lets a door in a corner
    // region find its flanks.
    auto at = [&](int x, int r) {
        return x < 0 || r < 0 || x >= w || r >= h ? '#' : rows[size_t(r)][size_t(x)];
    };
    // Here the outside reads as floor, so a door on the rim counts as leading out instead of
    // failing for want of a cell beyond it.
    auto beside = [&](int x, int r) { return x < 0 || r < 0 || x >= w || r >= h ? '.' : at(x, r); };
    std::vector<bool> seen(size_t(w * h), false);
    std::deque<std::pair<int, int>> open;
    int walkable = 0;
    for (int r = 0; r < h; ++r)
        for (int x = 0; x < w; ++x) {
            char c = at(x, r);
            if (!Walkable(c)) continue;
            ++walkable;
            // Nothing is taken from the queue during this scan, so just the first walkable cell in
            // row order becomes the start of the flood.
            if (open.empty() && !seen[size_t(r * w + x)]) {
                seen[size_t(r * w + x)] = true;
                open.push_back({x, r});
            }
            if (c == 'D') {
                bool acrossX = Walkable(beside(x - 1, r)) && Walkable(beside(x + 1, r)) &&
                               Blocking(at(x, r - 1)) && Blocking(at(x, r + 1));
                // Example: the left half of "#######DD#######" in the top row is x 7, r 0. Above
                // it is the outside, below it floor, to its left '#' and to its right 'D', so it
                // passes as a door crossed from north to south.
                bool acrossZ = Walkable(beside(x, r - 1)) && Walkable(beside(x, r + 1)) &&
                               Blocking(at(x - 1, r)) && Blocking(at(x + 1, r));
                if (!acrossX && !acrossZ)
                    problems.push_back("door not in a wall at " + std::to_string(x) + "," +
                                       std::to_string(r));
            }
        }
    int reached = 0;
    while (!open.empty()) {
        auto [x, r] = open.front();
        open.pop_front();
        ++reached;
        for (auto [dx, dr] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
            int nx = x + dx, nr = r + dr;
            // The wall test has to come first: a neighbour outside the grid reads as '#' and is
            // skipped before its index could go out of range in seen.
            if (!Walkable(at(nx, nr)) || seen[size_t(nr * w + nx)]) continue;
            // Marked when queued, not when taken out, so a cell with several open neighbours is
            // queued and counted once.
            seen[size_t(nr * w + nx)] = true;
            open.push_back({nx, nr});
        }
    }
    // If 100 cells are walkable and the first one's region holds 60, this reports "40 of 100
    // walkable cells cut off".
    if (reached != walkable)
        problems.push_back(std::to_string(walkable - reached) + " of " + std::to_string(walkable) +
                           " walkable cells cut off");
    return problems;
}

// The flag is set after the push, so the "rows:" line itself is left out and every later line is
// taken as a row. Text without that line gives an empty list.
std::vector<std::string> RowsOf(const std::string& gridText) {
    std::vector<std::string> rows;
    std::istringstream in(gridText);
    bool inRows = false;
    for (std::string line; std::getline(in, line);) {
        if (inRows) rows.push_back(line);
        if (line == "rows:") inRows = true;
    }
    return rows;
}

// The rows of a layout, top (north) first, in our codes.
std::vector<std::string> LayoutRows(const FloorGenerator& gen, const engine::Texture& layout) {
    std::vector<std::string> rows;
    // Pixel y grows to the north while row 0 is the north edge, so y runs downwards.
    for (int y = FunChunk::kSize - 1; y >= 0; --y) {
        std::string row;
        for (int x = 0; x < FunChunk::kSize; ++x)
            row += FloorGeneratorGrid::CodeOf(gen, layout.GetPixel(x, y));
        rows.push_back(row);
    }
    return rows;
}

}  // namespace

// Every chunk opens where its kind says and nowhere else, in the same place on every side, so any two
// neighbours meet opening to opening whichever is stamped last; and each layout is one connected floor.
TEST_F(FloorGeneratorFloorsTest, EveryChunkOpensOnItsSidesOnlyAndIsConnected) {
    // Drawn straight: which of north, east, south, west each kind opens.
    const std::map<ChunkConnections, std::array<bool, 4>> opens = {
        {ChunkConnections::Single, {false, false, true, false}},
        {ChunkConnections::Hall, {true, false, true, false}},
        {ChunkConnections::Elbow, {true, true, false, false}},
        {ChunkConnections::TJunction, {true, true, true, false}},
        {ChunkConnections::Crossroads, {true, true, true, true}}};
    std::set<ChunkConnections> kinds;
    for (const engine::Ref<FunChunk>& ref : chunks) {
        FunChunk* chunk = ref.get();
        kinds.insert(chunk->connections);
        const std::array<ChunkSide, 4> sides = {chunk->northSide, chunk->eastSide, chunk->southSide,
                                                chunk->westSide};
        for (size_t l = 0; l < chunk->layouts.size(); ++l) {
            std::vector<std::string> rows = LayoutRows(*gen, chunk->layouts[l]);
            std::string where = chunk->gameObject()->name() + " layout " + std::to_string(l);
            for (size_t s = 0; s < 4; ++s) {
                // Edge and the line inside it, walked along the side.
                auto edge = [&](int i, int depth) {
                    // Depth 0 is the outermost line and depth 1 the next one in. For the east side
                    // (s 1) at depth 1 that is column 14.
                    switch (s) {
                        case 0:
                            return rows[size_t(depth)][size_t(i)];
                        case 1:
                            return rows[size_t(i)][size_t(15 - depth)];
                        case 2:
                            return rows[size_t(15 - depth)][size_t(i)];
                        default:
                            return rows[size_t(i)][size_t(depth)];
                    }
                };
                std::string line, inside;
                for (int i = 0; i < 16; ++i) {
                    line += edge(i, 0);
                    inside += edge(i, 1);
                }
                std::string expected = "################";
                // at() throws for a kind missing from the table, so a new kind needs an entry
                // here.
                if (opens.at(chunk->connections)[s]) {
                    ASSERT_TRUE(sides[s] == ChunkSide::Door || sides[s] == ChunkSide::Hall)
                        << where << " side " << s;
                    // A door takes cells 7 and 8, a hall cells 6 to 9. Both patterns read the same
                    // from either end, so turning a chunk does not move its opening along the
                    // edge.
                    expected = sides[s] == ChunkSide::Door ? "#######DD#######" : "######....######";
                    // Cells 6 to 9 behind the edge must be floor even for the narrower door, since
                    // a neighbour's hall opening is four cells wide.
                    EXPECT_EQ(inside.substr(6, 4), "....") << where << " side " << s;
                } else {
                    EXPECT_EQ(sides[s], ChunkSide::Nothing) << where << " side " << s;
                }
                EXPECT_EQ(line, expected) << where << " side " << s;
            }
            // Open sides are closed off here; a chunk alone must still be one floor.
            EXPECT_EQ(Problems(rows), std::vector<std::string>{}) << where;
        }
    }
    EXPECT_EQ(kinds.size(), 5u) << "every kind needs a template, or its blocks stay blank";
}

TEST_F(FloorGeneratorFloorsTest, EveryFloorOverManySeedsIsConnectedAndLoads) {
    for (int length = 1; length <= 9; ++length)
        for (int s = 0; s < 25; ++s) {
            // Fewer than 100 seeds per length keeps the texts distinct: length 3 with s 7 gives
            // "307".
            std::string seed = std::to_string(length * 100 + s);
            std::string text = Floor(seed, {{length, length}, {0, 3}});
            std::string error;
            auto grid = GridText::Parse(text, error);
            ASSERT_TRUE(grid) << error;
            // No blank line is left: blocks overlap by one line.
            EXPECT_EQ((grid->cellsWide - 1) % 15, 0);
            // Each block adds 15 new lines to a first one, so three blocks give 46 cells, and 46 -
            // 1 divides by 15.
            EXPECT_EQ((grid->cellsLong - 1) % 15, 0);
            // highX counts 16 per block, before the overlap: 48 means three blocks, hence 3 * 15 +
            // 1 = 46 cells.
            EXPECT_EQ(grid->cellsWide, (gen->highX / 16) * 15 + 1);
            std::vector<std::string> problems = Problems(RowsOf(text));
            EXPECT_EQ(problems, std::vector<std::string>{}) << "seed " << seed << "\n" << text;
            // Stops at the first bad floor, so the output holds one printed floor instead of up to
            // 225.
            if (!problems.empty()) return;
        }
}

TEST_F(FloorGeneratorFloorsTest, SameSeedGivesTheSameFloorAndOtherSeedsOthers) {
    GenParameters parameters{{4, 7}, {1, 3}};
    std::string first = Floor("12", parameters);
    EXPECT_EQ(Floor("12", parameters), first);
    std::set<std::string> floors{first};
    for (int s = 0; s < 10; ++s) floors.insert(Floor("other" + std::to_string(s), parameters));
    // The set drops duplicates, so one repeated floor among the eleven seeds would lower the
    // count.
    EXPECT_EQ(floors.size(), 11u);
}

TEST_F(FloorGeneratorFloorsTest, MalformedChunkFilesAreRefusedWithTheirLine) {
    std::string layout;
    for (int i = 0; i < 16; ++i) layout += "################\n";
    // The error is a fragment to look for in the message; a number between colons is the line of
    // the text at fault, counted from 1.
    struct Case {
        std::string text, error;
    };
    const Case cases[] = {
        {"south: Door\nlayout:\n" + layout, "no \"connections\" line"},
        {"connections: Loop\n", ":1: unknown connections \"Loop\""},
        {"connections: Hall\nnorth: Window\n", ":2: unknown side \"Window\""},
        {"connections: Hall\n", "no layout"},
        {"connections: Hall\nlayout:\n################\n", "fewer than 16 rows"},
        {"connections: Hall\nlayout:\n#######\n", ":3: a layout row needs 16 tiles"},
        {"connections: Hall\nlayout:\n#######?########\n", ":3: unknown tile '?'"},
        {"connections: Hall\nvariation: Crates 1 1\nlayout:\n" + layout, "one flag per layout"},
        {"connections: Hall\ncolour red\n", ":2: expected \"key: value\""},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_EQ(FloorGeneratorChunks::Parse(c.text, "bad.txt", *templates, error), nullptr) << c.text;
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
        // rfind with position 0 matches at the start only, so the message must begin with the file
        // name passed in.
        EXPECT_EQ(error.rfind("bad.txt", 0), 0u) << error;
    }
    TempDir empty;
    std::string error;
    EXPECT_FALSE(FloorGeneratorChunks::LoadDirectory(empty.path().string(), *templates, error));
    EXPECT_NE(error.find("no chunk files"), std::string::npos) << error;
    // A missing folder must be told apart from one that exists but holds no chunk files.
    EXPECT_FALSE(FloorGeneratorChunks::LoadDirectory((empty / "missing").string(), *templates, error));
    EXPECT_NE(error.find("cannot read the chunk folder"), std::string::npos) << error;
}

TEST_F(FloorGeneratorFloorsTest, VariationPiecesShowWithTheirLayoutsOnTheStampedCopy) {
    std::string layout;
    for (int i = 0; i < 16; ++i) layout += "................\n";
    std::string error;
    FunChunk* chunk = FloorGeneratorChunks::Parse(
        "connections: Crossroads\nvariation: Crates 1 0\nlayout:\n" + layout + "layout:\n" + layout,
        "crates.txt", *templates, error);
    ASSERT_NE(chunk, nullptr) << error;
    // This template becomes the only choice. The two layouts are identical, so the crates piece,
    // flagged 1 for the first and 0 for the second, is what tells them apart.
    gen->chunkBlueprints = {engine::Ref<FunChunk>(chunk)};
    bool seen[2] = {false, false};
    // The seed decides which layout is stamped, so seeds are tried until both have turned up,
    // twenty at most.
    for (int s = 0; s < 20 && !(seen[0] && seen[1]); ++s) {
        gen->seed = "crates" + std::to_string(s);
        gen->generationParameters = {{1, 1}, {0, 0}};
        gen->GenerateBrevaneLevel();
        // Checked on every round, this also shows that the copy from the previous floor was
        // removed.
        ASSERT_EQ(gen->gameObject()->childCount(), 1u);
        engine::Object* copy = gen->gameObject()->GetChild(0);
        engine::Object* crates = copy->GetChild(0);
        ASSERT_NE(crates, nullptr);
        // The copy's piece, not the template's, is the one switched.
        EXPECT_EQ(copy->GetComponent<FunChunk>()->chunkVariationPieces[0]->gameObject(), crates);
        // Slot 0 records a copy with the crates shown, slot 1 one with them hidden.
        seen[crates->activeSelf() ? 0 : 1] = true;
    }
    EXPECT_TRUE(seen[0] && seen[1]);
}

TEST_F(FloorGeneratorFloorsTest, ToolWritesTheFloorAndRefusesBadArguments) {
    TempDir dir;
    const std::string tool = std::string(STACKUP_TEST_BINARY_DIR) + "/floor_gen";
    // system() returns a wait status, not the exit code itself, so WEXITSTATUS takes the code out.
    // Error output goes to a file in the temporary folder.
    auto run = [&](const std::string& args) {
        int status = std::system((tool + " " + args + " 2>" + (dir / "err.txt").string()).c_str());
        return WEXITSTATUS(status);
    };
    std::string out = (dir / "grid.txt").string();
    ASSERT_EQ(run("--seed 7 --chunks " + kChunkDir + " --length 5 --name Seven --out " + out), 0);
    std::ifstream in(out);
    std::stringstream text;
    text << in.rdbuf();
    std::string error;
    auto grid = GridText::Parse(text.str(), error);
    ASSERT_TRUE(grid) << error;
    EXPECT_EQ(grid->name, "Seven");
    EXPECT_NE(text.str().find("\"7!!!!!!!!!!!!!!!\""), std::string::npos);
    // The header holds the floor's name, "Seven" from the tool and "Floor" from the fixture, so
    // only the part from "rows:" on is compared.
    auto rowsOf = [](const std::string& t) { return t.substr(t.find("rows:")); };
    // The tool was given no side room option, so equal rows also hold its default to the range {1,
    // 3} used here.
    EXPECT_EQ(rowsOf(Floor("7", {{5, 5}, {1, 3}})), rowsOf(text.str()));

    // Exit code 2 answers bad usage: a missing seed, a length above the nine blocks of the grid,
    // an unknown option or missing chunks.
    EXPECT_EQ(run("--chunks " + kChunkDir), 2);
    EXPECT_EQ(run("--seed 7 --chunks " + kChunkDir + " --length 10"), 2);
    EXPECT_EQ(run("--seed 7 --chunks " + kChunkDir + " --bogus 1"), 2);
    EXPECT_EQ(run("--seed 7"), 2);
    // The arguments are well formed here but the folder does not exist, which gives 1 instead of
    // 2.
    EXPECT_EQ(run("--seed 7 --chunks " + (dir / "none").string()), 1);
}
