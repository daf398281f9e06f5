/*
 * Checks the floor generator stage by stage, using small templates built in code instead of chunk
 * files. A seed keys the random number generator, a critical path is walked on a 3 by 3 block
 * grid, side rooms are hung on it, each used block gets a chunk kind and turn from its neighbours,
 * and the blocks are shifted to start at zero and stamped into an image. The stages pass their
 * results on through the generator's public fields, so their order matters. Some tests fill those
 * fields by hand to check one stage, others call GenerateBrevaneLevel for the whole run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "engine/core/Object.h"
#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/random/MersenneTwister.h"
#include "grid/editor/FloorGenerator.h"
#include "grid/editor/FunChunk.h"
#include "support/EngineFixture.h"

namespace {

// Starts without templates, since the tests of draws, paths and requirements need none; the others
// add the kinds they want.
class FloorGeneratorTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Log::SetEchoToStderr(false);
        gen = engine::Object::Create("Generator")->AddComponent<FloorGenerator>();
        gen->randSeed = false;
    }

    // A template of `kind` whose single layout is floor with a marker tile at (1, 14), near the north-west.
    FunChunk* AddTemplate(ChunkConnections kind, TileType marker = TileType::HalfCover) {
        // The shared parent is made on first use, so several calls in one test put their chunks
        // under the same inactive object.
        if (!templates) {
            templates = engine::Object::Create("Templates");
            templates->SetActive(false);
        }
        FunChunk* chunk = engine::Object::Create("Chunk", templates)->AddComponent<FunChunk>();
        chunk->connections = kind;
        engine::Texture layout(16, 16, gen->cFloor.ToColor32());
        // The marker sits off centre near one corner, so each of the four turns moves it to a
        // different place and a wrong turn shows.
        layout.SetPixel(1, 14, gen->TileTypeToColor(marker).ToColor32());
        chunk->layouts.push_back(layout);
        gen->chunkBlueprints.emplace_back(chunk);
        return chunk;
    }

    // Runs the stages up to the side rooms and stops before requirements and shift, so coordinates
    // are still those of the walk. NewSeed comes first because it rekeys the draws, and the path
    // comes before the rooms that hang off its blocks.
    void Generate(const std::string& seed, int pathLow, int pathHigh, int sideLow, int sideHigh) {
        gen->seed = seed;
        gen->generationParameters.criticalPathLength = {pathLow, pathHigh};
        gen->generationParameters.sideRooms = {sideLow, sideHigh};
        gen->NewSeed();
        gen->GenerateCriticalPath();
        gen->GenerateSideRooms();
    }

    // True for a shared edge only: a diagonal neighbour has distance 2 and the block itself 0.
    static bool Adjacent(Coordinates a, Coordinates b) {
        return std::abs(a.x - b.x) + std::abs(a.y - b.y) == 1;
    }

    FloorGenerator* gen = nullptr;
    engine::Object* templates = nullptr;
};

// Returns a fresh generator at the start of the stream for this key, whose outputs are known in
// advance.
engine::MersenneTwister ReferenceKeyed() {
    const uint32_t key[] = {0x123, 0x234, 0x345, 0x456};
    engine::MersenneTwister mt;
    mt.init_by_array(key, 4);
    return mt;
}

}  // namespace

// The draws read the reference stream: outputs 1067595299 955945823 477289528 4107218783 4228976476 for
// this key. A real takes two outputs, a range one real, a coin one output.
TEST_F(FloorGeneratorTest, DrawsReadTheReferenceStream) {
    gen->mt = ReferenceKeyed();
    // Joins the top 27 bits of one output and the top 26 of the next into 53 bits and divides by 2
    // to the 53rd, which gives a fraction from 0 up to but not including 1 before it is rounded to
    // float.
    auto real = [](uint32_t a, uint32_t b) {
        return float(((a >> 5) * 67108864.0 + (b >> 6)) / 9007199254740992.0);
    };
    int rolls = gen->funRolls;

    // The first two outputs give about 0.2486, so the result is about 4 * 0.2486 + 2 = 2.994.
    EXPECT_EQ(gen->FloatRange(2, 6), 4 * real(1067595299u, 955945823u) + 2);
    float u = real(477289528u, 4107218783u);
    // The fraction is stretched over -0.49 to 9.49 and rounded, so 0 to 9 get nearly equal shares
    // and 10 cannot come up. Here u is about 0.111, giving 0.619 and so 1.
    EXPECT_EQ(gen->IntRange(0, 10), engine::Mathf::RoundToInt((9.49f - -0.49f) * u + -0.49f));
    EXPECT_TRUE(gen->CoinFlip());  // 4228976476 is even
    // Three calls add four rolls while taking five outputs, so funRolls is neither a count of
    // calls nor of outputs.
    EXPECT_EQ(gen->funRolls - rolls, 4);

    // Empty ranges count a roll but draw nothing.
    engine::MersenneTwister before = gen->mt;
    // An empty range gives 0 and not its lower bound, even when 0 lies outside the range asked
    // for.
    EXPECT_EQ(gen->IntRange(3, 3), 0);
    EXPECT_EQ(gen->FloatRange(2, 1), 0.0f);
    EXPECT_EQ(gen->funRolls - rolls, 6);
    // Both generators continue with the same output, so the two empty ranges left the stream where
    // it was.
    EXPECT_EQ(gen->mt.genrand_int32(), before.genrand_int32());
}

TEST_F(FloorGeneratorTest, IntRangeGivesEveryValueOfItsRangeAndNoOther) {
    gen->seed = "range";
    gen->NewSeed();
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) seen.insert(gen->IntRange(-1, 3));
    // The top of the range is excluded. Starting at -1 also checks the rounding below zero, where
    // cutting off the fraction would favour 0.
    EXPECT_EQ(seen, (std::set<int>{-1, 0, 1, 2}));
}

TEST_F(FloorGeneratorTest, SeedTextIsPaddedOrCutToSixteenAndKeysTheGenerator) {
    struct Case {
        std::string given, used;
    };
    // Covers padding a short text, padding an empty one, cutting one of nineteen characters, and a
    // single digit.
    for (const Case& c : {Case{"abc", "abc!!!!!!!!!!!!!"}, Case{"", "!!!!!!!!!!!!!!!!"},
                          Case{"0123456789abcdefXYZ", "0123456789abcdef"}, Case{"7", "7!!!!!!!!!!!!!!!"}}) {
        gen->seed = c.given;
        gen->NewSeed();
        EXPECT_EQ(gen->seed, c.used);
        int32_t key[16];
        // One key entry per character. The cast through uint8_t keeps a byte above 127 from
        // turning negative.
        for (int i = 0; i < 16; ++i) key[i] = int32_t(uint8_t(c.used[size_t(i)]));
        engine::MersenneTwister expected;
        expected.init_by_array(key, 16);
        EXPECT_EQ(gen->mt.genrand_int32(), expected.genrand_int32()) << c.given;
    }
    // Keyed by UTF-16 code: "é" is one unit (233), not its two UTF-8 bytes.
    gen->seed = "\xC3\xA9";
    gen->NewSeed();
    // Sixteen units but seventeen bytes: padding counts "é" once and adds fifteen marks.
    EXPECT_EQ(gen->seed, "\xC3\xA9!!!!!!!!!!!!!!!");
    int32_t key[16];
    std::fill(key, key + 16, int32_t('!'));
    key[0] = 233;
    engine::MersenneTwister expected;
    expected.init_by_array(key, 16);
    EXPECT_EQ(gen->mt.genrand_int32(), expected.genrand_int32());

    gen->randSeed = true;
    gen->NewSeed();
    // With randSeed on, the text set before is dropped and sixteen digits take its place.
    EXPECT_EQ(gen->seed.size(), 16u);
    EXPECT_TRUE(
        std::all_of(gen->seed.begin(), gen->seed.end(), [](char ch) { return ch >= '0' && ch <= '9'; }));
}

TEST_F(FloorGeneratorTest, CriticalPathIsAWalkOfTheDrawnLengthWithinTheBlockGrid) {
    for (int length = 1; length <= 9; ++length)
        for (int s = 0; s < 40; ++s) {
            engine::Log::StartCapture();
            Generate("walk" + std::to_string(s), length, length, 0, 0);
            // The path may be reversed after the walk, and its blocks alone do not show which end
            // was laid first, so the log message is used to find out.
            bool flipped = engine::Log::CaptureContains("flip em!!");
            const auto& path = gen->criticalPath;
            ASSERT_EQ(int(path.size()), length) << "seed " << s;
            for (size_t i = 0; i < path.size(); ++i) {
                EXPECT_TRUE(path[i].x >= 0 && path[i].x <= 2 && path[i].y >= 0 && path[i].y <= 2);
                // A count of 1 means the walk never enters a block twice.
                EXPECT_EQ(std::count(path.begin(), path.end(), path[i]), 1);
                if (i > 0) {
                    EXPECT_TRUE(Adjacent(path[i - 1], path[i]));
                }
            }
            Coordinates walkStart = flipped ? path.back() : path.front();
            // A walk that starts on the middle of a side can get stuck too early: (0,1), (1,1),
            // (1,0), (0,0) has no free neighbour left after four blocks. From a corner or the
            // centre five blocks can always be laid.
            if (length == 5) {
                for (Coordinates side :
                     {Coordinates{0, 1}, Coordinates{1, 0}, Coordinates{2, 1}, Coordinates{1, 2}})
                    EXPECT_FALSE(walkStart == side) << "seed " << s;
            }
            // From a corner a walk can be stuck at five: (0,0), (1,0), (1,1), (2,1), (2,0). From
            // the centre it steps onto the ring of eight outer blocks and can follow it round, so
            // any length up to nine works.
            if (length >= 6) {
                EXPECT_EQ(walkStart, (Coordinates{1, 1})) << "seed " << s;
            }
            // Start and end follow the stored order, so after a flip the start is the block the
            // walk reached last.
            EXPECT_EQ(gen->startBlock, path.front());
            EXPECT_EQ(gen->endBlock, path.back());
        }
}

TEST_F(FloorGeneratorTest, PathLengthRangeIsClampedAndAnEmptyRangeGivesOneBlock) {
    Generate("clamp", 12, 40, 0, 0);
    // Both ends of the range lie above nine, the number of blocks in the grid, so the length is
    // nine.
    EXPECT_EQ(gen->criticalPath.size(), 9u);
    Generate("clamp", 7, 3, 0, 0);  // the clamped top below the bottom: a length of 0
    // Even with a length of 0 the first block is laid, so the path is never empty.
    EXPECT_EQ(gen->criticalPath.size(), 1u);
}

TEST_F(FloorGeneratorTest, SideRoomsHangOffDistinctPathBlocksOnFreeNeighbours) {
    for (int s = 0; s < 60; ++s) {
        Generate("side" + std::to_string(s), 2, 9, 0, 4);
        const auto& path = gen->criticalPath;
        // The two lists run in parallel: entry i of the roots is the path block that room i hangs
        // on. The loop below indexes both, hence the ASSERT.
        ASSERT_EQ(gen->sideRooms.size(), gen->sideRoomRoots.size());
        std::set<std::pair<int, int>> rooms, roots;
        for (size_t i = 0; i < gen->sideRooms.size(); ++i) {
            Coordinates room = gen->sideRooms[i], root = gen->sideRoomRoots[i];
            EXPECT_TRUE(Adjacent(room, root));
            EXPECT_EQ(std::count(path.begin(), path.end(), room), 0);
            EXPECT_EQ(std::count(path.begin(), path.end(), root), 1);
            EXPECT_TRUE(rooms.insert({room.x, room.y}).second) << "two side rooms on one block";
            EXPECT_TRUE(roots.insert({root.x, root.y}).second) << "two side rooms on one root";
        }
        // Used blocks are the path plus the rooms with none counted twice, which fits the rooms
        // lying off the path.
        EXPECT_EQ(gen->usedCoordinates.size(), path.size() + gen->sideRooms.size());
    }
}

TEST_F(FloorGeneratorTest, SideRoomCountIsCappedAtThePathLengthAndAnEmptyRangeGivesNone) {
    engine::Log::StartCapture();
    Generate("many", 2, 2, 5, 5);  // more roots than path blocks: would never find distinct slots
    // Each room needs a root of its own, so a path of two blocks can carry two rooms at most.
    EXPECT_LE(gen->sideRooms.size(), 2u);
    EXPECT_TRUE(engine::Log::CaptureContains("5 side rooms asked for"));

    Generate("none", 4, 4, 3, 1);
    // The range 3 to 1 is empty and draws 0, so the used blocks are just the four of the path.
    EXPECT_TRUE(gen->sideRooms.empty());
    EXPECT_EQ(gen->usedCoordinates.size(), 4u);
}

TEST_F(FloorGeneratorTest, ConnectionRequirementsFollowTheNeighbourTable) {
    struct Case {
        std::vector<Coordinates> used;
        Coordinates block;
        ChunkConnections kind;
        std::set<ChunkOrientation> orientations;
    };
    using CC = ChunkConnections;
    using CO = ChunkOrientation;
    // North is y + 1 and east is x + 1. Drawn straight, a single opens south, an elbow north and
    // east, a junction everywhere but west, and a hall north and south. A left turn carries north
    // to east and south to west, so a single whose neighbour is at (0, 1) is turned Left. Where
    // several turns look alike, each of them is accepted, and a block with no neighbours is a
    // crossroads.
    const Case cases[] = {
        {{{1, 1}, {1, 2}}, {1, 1}, CC::Single, {CO::Backwards}},
        {{{1, 1}, {0, 1}}, {1, 1}, CC::Single, {CO::Left}},
        {{{1, 1}, {1, 0}}, {1, 1}, CC::Single, {CO::Straight}},
        {{{1, 1}, {2, 1}}, {1, 1}, CC::Single, {CO::Right}},
        {{{1, 1}, {1, 2}, {2, 1}}, {1, 1}, CC::Elbow, {CO::Straight}},
        {{{1, 1}, {1, 0}, {2, 1}}, {1, 1}, CC::Elbow, {CO::Left}},
        {{{1, 1}, {1, 0}, {0, 1}}, {1, 1}, CC::Elbow, {CO::Backwards}},
        {{{1, 1}, {1, 2}, {0, 1}}, {1, 1}, CC::Elbow, {CO::Right}},
        {{{1, 1}, {1, 2}, {1, 0}}, {1, 1}, CC::Hall, {CO::Straight, CO::Backwards}},
        {{{1, 1}, {0, 1}, {2, 1}}, {1, 1}, CC::Hall, {CO::Left, CO::Right}},
        {{{1, 1}, {1, 0}, {0, 1}, {2, 1}}, {1, 1}, CC::TJunction, {CO::Left}},
        {{{1, 1}, {1, 2}, {1, 0}, {2, 1}}, {1, 1}, CC::TJunction, {CO::Straight}},
        {{{1, 1}, {1, 2}, {0, 1}, {2, 1}}, {1, 1}, CC::TJunction, {CO::Right}},
        {{{1, 1}, {1, 2}, {1, 0}, {0, 1}}, {1, 1}, CC::TJunction, {CO::Backwards}},
        {{{1, 1}}, {1, 1}, CC::Crossroads, {CO::Straight, CO::Backwards, CO::Left, CO::Right}},
        {{{1, 1}, {1, 2}, {1, 0}, {0, 1}, {2, 1}},
         {1, 1},
         CC::Crossroads,
         {CO::Straight, CO::Backwards, CO::Left, CO::Right}},
    };
    gen->seed = "table";
    gen->NewSeed();
    for (size_t i = 0; i < std::size(cases); ++i) {
        // Requirements are worked out from usedCoordinates alone, so the table needs no path or
        // rooms. Only the block at (1, 1) is looked up, though its neighbours are in the list as
        // well.
        gen->usedCoordinates = cases[i].used;
        gen->GenerateConnectionRequirements();
        EXPECT_EQ(gen->connectionRequirements.at(cases[i].block), cases[i].kind) << "case " << i;
        EXPECT_EQ(cases[i].orientations.count(gen->connectionOrientations.at(cases[i].block)), 1u)
            << "case " << i;
    }
}

TEST_F(FloorGeneratorTest, ShiftMakesTheLeastCoordinatesZeroAndKeepsRootsUnmoved) {
    // The block at the origin has neighbours to the east, west and south. The least x and y are
    // both -1, so every shifted coordinate goes up by one.
    gen->usedCoordinates = {{0, 0}, {1, 0}, {-1, 0}, {0, -1}};
    gen->criticalPath = {{0, 0}, {1, 0}};
    gen->sideRooms = {{-1, 0}, {0, -1}};
    gen->sideRoomRoots = {{0, 0}, {0, 0}};
    gen->startBlock = {0, 0};
    gen->endBlock = {1, 0};
    // Has to run before the shift, so that there are requirements to move along with their blocks.
    gen->GenerateConnectionRequirements();
    gen->ShiftCoordinates();
    EXPECT_EQ(gen->usedCoordinates, (std::vector<Coordinates>{{1, 1}, {2, 1}, {0, 1}, {1, 0}}));
    EXPECT_EQ(gen->sideRooms, (std::vector<Coordinates>{{0, 1}, {1, 0}}));
    EXPECT_EQ(gen->sideRoomRoots, (std::vector<Coordinates>{{0, 0}, {0, 0}}));
    EXPECT_EQ(gen->startBlock, (Coordinates{1, 1}));
    // The requirement moved with its block from (0, 0) to (1, 1); three neighbours make it a
    // junction.
    EXPECT_EQ(gen->connectionRequirements.at({1, 1}), ChunkConnections::TJunction);
    // After the shift x runs from 0 to 2 and y from 0 to 1, so the size is 3 * 16 = 48 by 2 * 16 =
    // 32.
    EXPECT_EQ(gen->highX, 48);
    EXPECT_EQ(gen->highY, 32);
}

// One quarter turn left carries the north edge to the east; the sides the chunk reports turn the same way.
TEST_F(FloorGeneratorTest, TurnedLayoutsAndReportedSidesAgree) {
    FunChunk* chunk = AddTemplate(ChunkConnections::Single);
    chunk->northSide = ChunkSide::Door;  // and the marker at (1, 14) sits by the north-west corner
    const engine::Color32 marker = gen->cHalfCover.ToColor32();
    struct Case {
        ChunkOrientation o;
        int x, y;
        ChunkCardinalDir doorSide;
    };
    // Each step takes (x, y) to (y, 15 - x): (1, 14) goes to (14, 14), then (14, 1), then (1, 1),
    // while the door goes north, east, south, west.
    for (const Case& c : {Case{ChunkOrientation::Straight, 1, 14, ChunkCardinalDir::North},
                          Case{ChunkOrientation::Left, 14, 14, ChunkCardinalDir::East},
                          Case{ChunkOrientation::Backwards, 14, 1, ChunkCardinalDir::South},
                          Case{ChunkOrientation::Right, 1, 1, ChunkCardinalDir::West}}) {
        // This call also stores the turn on the chunk, and GetReorientedWallType answers for that
        // turn, so it has to come first.
        engine::Texture turned = chunk->OrientedLayout(c.o, 0);
        EXPECT_EQ(turned.GetPixel(c.x, c.y), marker) << int(c.o);
        EXPECT_EQ(chunk->orientation, c.o);
        EXPECT_EQ(chunk->GetReorientedWallType(c.doorSide), ChunkSide::Door) << int(c.o);
    }
}

TEST_F(FloorGeneratorTest, OneBlockFloorIsACrossroadsInOneImageBlock) {
    AddTemplate(ChunkConnections::Single);
    // The different marker tells this template from the single one in the finished image.
    AddTemplate(ChunkConnections::Crossroads, TileType::FullCover);
    gen->seed = "one";
    gen->generationParameters = {{1, 1}, {0, 0}};
    engine::Texture image = gen->GenerateBrevaneLevel();
    EXPECT_EQ(image.width(), 16);
    EXPECT_EQ(image.height(), 16);
    // The image is named "rand" followed by the padded seed, not the text that was set.
    EXPECT_EQ(image.name, "randone!!!!!!!!!!!!!");
    EXPECT_EQ(gen->connectionRequirements.at({0, 0}), ChunkConnections::Crossroads);
    ASSERT_EQ(gen->gameObject()->childCount(), 1u);
    EXPECT_EQ(gen->gameObject()->GetChild(0)->GetComponent<FunChunk>()->connections,
              ChunkConnections::Crossroads);
    int blockers = 0;
    // Each comparison adds 0 or 1. A turned layout still has one marker pixel, so a count of 1
    // means the crossroads was stamped once, whatever its turn.
    for (engine::Color32 p : image.pixels()) blockers += p == gen->cBlocker.ToColor32();
    EXPECT_EQ(blockers, 1);
}

TEST_F(FloorGeneratorTest, SameSeedGivesTheSameFloorAndAMissingKindStaysBlank) {
    AddTemplate(ChunkConnections::Single);
    AddTemplate(ChunkConnections::Hall);  // no elbow, junction or crossroads templates
    gen->generationParameters = {{4, 6}, {1, 2}};
    gen->seed = "same";
    engine::Texture first = gen->GenerateBrevaneLevel();
    // funRolls is not reset between runs, so the total after the first run is kept to work out the
    // share of the second.
    int firstRolls = gen->funRolls;
    auto firstUsed = gen->usedCoordinates;
    size_t firstChildren = gen->gameObject()->childCount();

    // Set again because generating replaces the seed text with its padded form.
    gen->seed = "same";
    engine::Texture second = gen->GenerateBrevaneLevel();
    EXPECT_EQ(second.pixels(), first.pixels());
    EXPECT_EQ(gen->usedCoordinates, firstUsed);
    EXPECT_EQ(gen->funRolls - firstRolls, firstRolls);          // the second run drew exactly as many
    EXPECT_EQ(gen->gameObject()->childCount(), firstChildren);  // the first run's chunks are gone

    size_t modelled = 0;
    for (Coordinates block : gen->usedCoordinates) {
        ChunkConnections kind = gen->connectionRequirements.at(block);
        bool hasTemplate = kind == ChunkConnections::Single || kind == ChunkConnections::Hall;
        modelled += hasTemplate;
        // The block's centre tile is floor when a chunk was stamped there, magenta when not.
        engine::Color32 centre = second.GetPixel(15 * block.x + 8, 15 * block.y + 8);
        EXPECT_EQ(centre, (hasTemplate ? gen->cFloor : gen->cBlank).ToColor32());
    }
    // A block without a template gets no child object, so the children match the stamped blocks
    // one to one.
    EXPECT_EQ(gen->gameObject()->childCount(), modelled);
    // Three blocks is the longest straight run in the grid, so a path of four has to bend
    // somewhere, and neither template here fits a bend.
    EXPECT_LT(modelled, gen->usedCoordinates.size());  // a path of four or more has a corner or junction

    gen->seed = "other";
    gen->GenerateBrevaneLevel();
    EXPECT_NE(gen->usedCoordinates, firstUsed);
}

TEST_F(FloorGeneratorTest, EditorDrawingMarksThePathStartBlueThenThePathAndTheSideRooms) {
    // Before a floor has been generated there are no blocks to draw.
    EXPECT_TRUE(gen->DrawGizmos().empty());
    AddTemplate(ChunkConnections::Single);
    gen->seed = "gizmo";
    gen->generationParameters = {{3, 3}, {2, 2}};
    gen->GenerateBrevaneLevel();
    auto spheres = gen->DrawGizmos();
    ASSERT_EQ(spheres.size(), gen->criticalPath.size() + gen->sideRooms.size());
    // Without a side room the last sphere would belong to the path, and the check for red below
    // would test the wrong thing.
    ASSERT_FALSE(gen->sideRooms.empty());
    const engine::Color blue{0, 0, 1, 1}, green{0, 1, 0, 1}, red{1, 0, 0, 1};
    EXPECT_EQ(spheres[0].color, blue);
    // A block's y becomes z in the scene, so the spheres lie flat at height 0.
    EXPECT_EQ(spheres[0].centre, (engine::Vector3{float(gen->startBlock.x), 0, float(gen->startBlock.y)}));
    EXPECT_EQ(spheres[1].color, green);
    EXPECT_EQ(spheres.back().color, red);
    EXPECT_EQ(spheres.back().radius, 0.4f);
}

TEST_F(FloorGeneratorTest, ColourTableRoundTripsAndUnknownColoursAreBlank) {
    for (TileType t : {TileType::Floor, TileType::ClosedDoor, TileType::Wall, TileType::FullCover,
                       TileType::HalfCover, TileType::Impassable, TileType::Blank})
        EXPECT_EQ(gen->ColorToTileType(gen->TileTypeToColor(t)), t);
    // An open door does not survive the round trip: it comes back closed, so the image cannot
    // carry whether a door stood open.
    EXPECT_EQ(gen->ColorToTileType(gen->TileTypeToColor(TileType::OpenDoor)), TileType::ClosedDoor);
    // A mid grey matches no entry of the table and falls back to Blank.
    EXPECT_EQ(gen->ColorToTileType({0.5f, 0.5f, 0.5f, 1}), TileType::Blank);
}
