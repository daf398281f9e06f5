/*
 * Plays seeded battles headless from order files and holds their results to be the same whatever
 * is shown. A run is boiled down to the script's printed lines and a digest of the recording,
 * which are compared between views, between processes and with digests kept in the code. The
 * battle lives in statics such as GameManager::m, so a run resets the registry, registers the
 * types and chooses its view before it opens the battle. Other tests step through playback, feed
 * in orders and options that must be refused, or count the calls a recording view received.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "HeadlessBattleFixture.h"
#include "campaign/CampaignRegistration.h"
#include "combat/CombatRegistration.h"
#include "combat/PlayerCharacter.h"
#include "engine/core/Object.h"
#include "engine/core/ResetRegistry.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/random/Random.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "grid/GridCell.h"
#include "grid/GridTypes.h"
#include "mission/BattleScene.h"
#include "mission/BattleScript.h"
#include "mission/BattleView.h"
#include "mission/Bomb.h"
#include "mission/GameManager.h"
#include "mission/GameRecording.h"
#include "mission/MissionTypes.h"
#include "mission/RecTurn.h"
#include "mission/RecWaypointPath.h"
#include "mission/RecordingFingerprint.h"
#include "support/BuildDirs.h"
#include "support/RecordingBattleView.h"
#include "support/TempDir.h"

namespace {

// The digest of the recording of tests/smoke/killhouse.orders on Killhouse, seed 5, four turns. A change
// of any rule the battle runs on changes it: then say in the commit why the recording changed.
constexpr uint64_t kGoldenRecording = 0x897a49ab95058cb7ull;
// The same for tests/smoke/killhouse_bomb.orders on the catalogue's Killhouse_Bomb_01 at difficulty 3, seed
// 7: a bomb is defused far enough for both of its waves to come, and they overrun the squad in turn 4.
constexpr uint64_t kGoldenBombRecording = 0x339783b53b5b6167ull;

std::string SmokeOrders(const std::string& name = "killhouse") {
    return std::string(STACKUP_SOURCE_DIR) + "/tests/smoke/" + name + ".orders";
}

// A fixed battle: its level, difficulty, seed, orders and number of turns.
struct FixedBattle {
    std::string level;
    int difficulty = 2;
    int seed = 5;
    std::string orders;
    int turns = 4;
};

const FixedBattle kKillhouse{"Killhouse", 2, 5, "killhouse", 4};
const FixedBattle kBomb{"Killhouse_Bomb_01", 3, 7, "killhouse_bomb", 5};

// What shows the battle in a run.
enum class Shown {
    Everything,         // the front's view: HUD, markers, cameras, cutscenes, figures
    Nothing,            // no view installed from before set-up, and the level's models stripped after it
    OtherCosmeticSeed,  // everything, with the cosmetic stream on a seed of its own
    Recorded,           // a view that only writes down what the battle tells it (RecordingBattleView)
};

class BattleRunTest : public HeadlessBattleTest {
protected:
    // Opens the battle with the orders of `path`; the first frame has run the mission's set-up.
    static BattleScript& open(const std::string& path, int turns, const FixedBattle& battle = kKillhouse) {
        // Seeded before the battle opens, so a draw made during set-up comes from the fixed seed
        // as well. Both streams start from it, which is why a separate cosmetic seed can be given
        // only after open() returns.
        engine::Random::SeedBoth(battle.seed);
        BattleScene::Options options;
        options.level = battle.level;
        options.difficulty = battle.difficulty;
        options.ordersPath = path;
        options.turns = turns;
        std::string error;
        BattleScript* script = openBattle(options, error);
        EXPECT_TRUE(script) << error;
        return *script;
    }

    // What is kept of a battle once it is over, copied out because the next play() starts with a
    // reset. soldierCell stays empty when soldier 0 stands on no cell, and mostWaves stays 0
    // without bombs.
    struct Run {
        std::vector<std::string> lines;
        uint64_t recording = 0;
        std::string soldierCell;
        int mostWaves = 0;
    };

    // The components that draw are gathered first and destroyed afterwards, since destroying one
    // inside the walk could change the component list being walked. The check that some were found
    // keeps the run from passing with nothing stripped.
    static void stripWhatOnlyShows() {
        std::vector<engine::Component*> shows;
        engine::World::ForEachObject(
            [&](engine::Object& o) {
                for (const auto& c : o.components())
                    if (dynamic_cast<engine::Renderer*>(c.get()) ||
                        dynamic_cast<engine::MeshFilter*>(c.get()) ||
                        dynamic_cast<engine::ParticleSystem*>(c.get()))
                        shows.push_back(c.get());
            },
            true);
        EXPECT_FALSE(shows.empty()) << "the battle has models to strip";
        for (engine::Component* c : shows) engine::Object::DestroyImmediate(c);
    }

    // Runs one battle from a full reset to its end. The reset comes first, so that it cannot undo
    // the view chosen here, and the view comes before open(), after which the HUD is already
    // expected to exist or not. Everything and OtherCosmeticSeed install no view and use the one
    // in place after the reset.
    static Run play(Shown shown, const FixedBattle& battle = kKillhouse) {
        engine::ResetRegistry::ResetAll();
        registerTypes();
        if (shown == Shown::Nothing) BattleView::Install(nullptr);
        if (shown == Shown::Recorded) BattleView::Install(std::make_unique<RecordingBattleView>());
        BattleScript& script = open(SmokeOrders(battle.orders), battle.turns, battle);
        EXPECT_EQ(engine::Object::Find("HUD") != nullptr,
                  shown != Shown::Nothing && shown != Shown::Recorded);
        if (shown == Shown::Nothing) stripWhatOnlyShows();
        // Done after open(), which seeds both streams and would overwrite it. Seed 5 gives 5 *
        // 7919 + 1 = 39596, so the cosmetic stream parts from that of the plain run while the
        // other stream is left as it was.
        if (shown == Shown::OtherCosmeticSeed) engine::Random::Cosmetic().InitState(battle.seed * 7919 + 1);
        runToEnd(script);
        EXPECT_TRUE(script.finished);
        Run run;
        run.lines = script.lines;
        run.recording = RecordingFingerprint::Of(GameManager::m->recording());
        if (GridCell* cell = GameManager::m->playerCharacters[0]->MyGridCell())
            run.soldierCell = cell->ToString();
        for (const engine::Ref<Bomb>& bomb : GameManager::m->bombs)
            if (bomb) run.mostWaves = std::max(run.mostWaves, int(bomb->numWavesSpawned));
        return run;
    }

    // The three runs of a battle: each prints the same lines and records the same digest.
    static Run playThreeWays(const FixedBattle& battle) {
        // The fully shown run is the measure for the others and is returned, so that a caller can
        // check it against a golden digest. The recording-view run is compared by digest alone,
        // the others by their printed lines too.
        const Run shown = play(Shown::Everything, battle);
        const Run bare = play(Shown::Nothing, battle);
        const Run reseeded = play(Shown::OtherCosmeticSeed, battle);
        const Run recorded = play(Shown::Recorded, battle);
        EXPECT_EQ(recorded.recording, shown.recording) << "telling a recording view changed what happened";
        EXPECT_EQ(bare.lines, shown.lines);
        EXPECT_EQ(bare.recording, shown.recording) << "the battle with nothing shown recorded another turn";
        EXPECT_EQ(reseeded.lines, shown.lines);
        EXPECT_EQ(reseeded.recording, shown.recording) << "a cosmetic draw changed what happened";
        return shown;
    }

    // The lines a new process of `program` prints for the battle.
    static std::vector<std::string> printedBy(const std::string& program, const FixedBattle& battle) {
        TempDir dir;
        // For kKillhouse the options become --level Killhouse --difficulty 2 --seed 5 --turns 4,
        // followed by the quoted paths. battle_headless takes the same ones without --headless.
        // Error output is dropped, so standard output alone is compared.
        const std::string command = "'" + std::string(STACKUP_TEST_BINARY_DIR) + "/" + program + "' " +
                                    (program == "stackup" ? "--headless " : "") + "--level " + battle.level +
                                    " --difficulty " + std::to_string(battle.difficulty) + " --seed " +
                                    std::to_string(battle.seed) + " --turns " + std::to_string(battle.turns) +
                                    " --orders '" + SmokeOrders(battle.orders) + "' --data-dir '" +
                                    (dir / "data").string() + "' 2>/dev/null";
        FILE* pipe = popen(command.c_str(), "r");
        EXPECT_TRUE(pipe);
        std::vector<std::string> printed;
        if (!pipe) return printed;
        std::array<char, 512> buffer{};
        while (std::fgets(buffer.data(), int(buffer.size()), pipe)) {
            std::string line = buffer.data();
            if (!line.empty() && line.back() == '\n') line.pop_back();
            // The program's own lines (the catalogue mission it plays) are not the script's.
            if (line.rfind("stackup: ", 0) != 0) printed.push_back(line);
        }
        EXPECT_EQ(pclose(pipe), 0) << program;
        return printed;
    }
};

TEST_F(BattleRunTest, AFixedBattleRecordsTheSameTurnsShownOrNotAndWithAnotherCosmeticSeed) {
    const Run first = playThreeWays(kKillhouse);
    const Run again = play(Shown::Everything);
    // Four turns print a line each and the end of the run adds one: index 1 is turn 2, and index 4
    // is the closing line with the digest.
    ASSERT_EQ(first.lines.size(), 5u);
    EXPECT_EQ(first.lines[1].rfind("turn 2: soldiers up 4/4, enemies up", 0), 0u) << first.lines[1];
    EXPECT_EQ(first.lines[4],
              "turns run out after 4, recording " + RecordingFingerprint::Hex(first.recording));
    EXPECT_EQ(first.soldierCell, "(2,12)") << "soldier 0 walked his waypoints";
    EXPECT_EQ(again.lines, first.lines);
    EXPECT_EQ(again.recording, first.recording);
    // The checks above compare runs with each other and would still pass if a rule changed for all
    // of them alike; this one notices that. On a mismatch the new digest is printed in hex.
    EXPECT_EQ(first.recording, kGoldenRecording) << RecordingFingerprint::Hex(first.recording);
}

TEST_F(BattleRunTest, ABombBattleWithBothWavesRecordsTheSameTurnsShownOrNot) {
    const Run first = playThreeWays(kBomb);
    EXPECT_EQ(first.mostWaves, 2) << "the orders bring a bomb's second wave";
    EXPECT_EQ(first.recording, kGoldenBombRecording) << RecordingFingerprint::Hex(first.recording);
}

TEST_F(BattleRunTest, ANewProcessPrintsTheSameLinesWithOrWithoutThePresentation) {
    // Each battle is played once in this process and then by two programs, and the line lists must
    // match in content and order. For kKillhouse the last line holds the digest, so the recordings
    // are compared as well.
    for (const FixedBattle* battle : {&kKillhouse, &kBomb}) {
        SCOPED_TRACE(battle->level);
        const Run inProcess = play(Shown::Everything, *battle);
        EXPECT_EQ(printedBy("stackup", *battle), inProcess.lines);
        EXPECT_EQ(printedBy("battle_headless", *battle), inProcess.lines);
    }
}

TEST_F(BattleRunTest, PlaybackShowsEachRecordedTickAsSampled) {
    BattleScript& script = open(SmokeOrders(), 1);
    GameManager& battle = *GameManager::m;
    // Runs frames until the first turn has been simulated and its playback begins. The cap of 2000
    // frames turns a battle that never gets there into a failed assertion below instead of an
    // endless loop.
    for (int frame = 0; frame < 2000 && battle.state != GameManager::GameState::TurnPlayback; ++frame)
        RunFrames(1);
    ASSERT_EQ(battle.state, GameManager::GameState::TurnPlayback);
    GameRecording& rec = battle.recording();
    const RecTurn& turn = *rec.CurrentTurn();
    EXPECT_EQ(turn.totalFramesRecorded, 150);
    int compared = 0;
    while (battle.state == GameManager::GameState::TurnPlayback ||
           battle.state == GameManager::GameState::ZedezuingCutscene) {
        // Read before the frame is run, since this is the time the frame will show; afterwards it
        // has moved on.
        const float tick = rec.currentPlaybackTime;
        // The door-entry cutscene shows the soldiers itself; playback places them once it hands over.
        const bool cutscene = battle.state == GameManager::GameState::ZedezuingCutscene;
        RunFrames(1);
        if (cutscene || battle.state == GameManager::GameState::ZedezuingCutscene) continue;
        // Whole ticks inside the turn are the ones with a sample of their own: 12.0 is compared
        // with waypoints[12], 12.5 is skipped, and 150 lies past the last index, 149.
        if (tick < 0 || tick != std::floor(tick) || tick >= float(turn.totalFramesRecorded)) continue;
        for (size_t i = 0; i < battle.playerCharacters.size(); ++i) {
            const RecWaypoint& sample = turn.playerPaths[i].waypoints[size_t(tick)];
            const engine::Vector3 shown = battle.playerCharacters[i]->gameObject()->transform().position();
            EXPECT_FLOAT_EQ(shown.x, sample.locX) << "soldier " << i << " at tick " << tick;
            EXPECT_FLOAT_EQ(shown.z, sample.locZ) << "soldier " << i << " at tick " << tick;
        }
        ++compared;
    }
    EXPECT_GT(compared, 100) << "most ticks were shown on a frame of their own";
    // The last sample is where the simulation left everybody.
    for (const engine::Ref<PlayerCharacter>& pc : battle.playerCharacters) {
        const RecWaypoint& last = turn.playerPaths[size_t(pc->record.recordingId)].waypoints.back();
        EXPECT_EQ(last.gridCell, pc->MyGridCell());
    }
    runToEnd(script);
    EXPECT_TRUE(script.finished);
}

TEST_F(BattleRunTest, ABadOrdersLineStopsTheBattleNamingItsLine) {
    TempDir dir;
    const std::string path = (dir / "bad.orders").string();
    std::ofstream(path) << "turn\n0 move 2,11\nturn\n1 move 3,11   # a cover cell\n";
    BattleScript& script = open(path, 4);
    // One frame more is enough for the error, although the bad order belongs to turn 2: a cell
    // that cannot be walked is found before turn 1 is played out. The text after # is no part of
    // the order.
    RunFrames(1);
    EXPECT_TRUE(script.finished);
    EXPECT_EQ(script.error, "line 4: cell 3,11 cannot be walked");
    EXPECT_EQ(script.lines.back(), "orders: line 4: cell 3,11 cannot be walked");
}

TEST_F(BattleRunTest, AThrowTheToolWouldNotOfferFromWhereHeStandsStopsTheBattle) {
    // Turn 1 takes soldier 0 to 2,11 in the first room; the corridor's 2,6 lies behind the room's south wall.
    const struct {
        const char* throwLine;
        const char* error;  // empty: the throw is laid (or, with no grenade carried, he holds)
    } cases[] = {
        {"0 grenade 2,6",
         "line 4: turn 2: soldier 0 at 2,11 cannot throw to cell 2,6 (out of his reach or "
         "out of his sight)"},
        {"0 twogrenades 5,11 2,6",
         "line 4: turn 2: soldier 0 at 2,11 cannot throw to cell 2,6 (out of his "
         "reach or out of his sight)"},
        {"0 grenade 5,11", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.throwLine);
        TempDir dir;
        const std::string path = (dir / "throw.orders").string();
        std::ofstream(path) << "turn\n0 move 2,11\nturn\n" << c.throwLine << "\n";
        BattleScript& script = open(path, 2);
        runToEnd(script);
        EXPECT_TRUE(script.finished);
        EXPECT_EQ(script.error, c.error);
        if (*c.error) {
            EXPECT_EQ(script.lines.back(), std::string("orders: ") + c.error);
        }
        // The fixture prepares the process once a test, not once a case, so the next battle needs
        // the reset and the types again.
        engine::ResetRegistry::ResetAll();
        registerTypes();
    }
}

}  // namespace

namespace {

// ExtractOptions takes its own options with their values out of the list and leaves the rest in
// order for the caller: 8 of the 11 entries go, and --headless, --seed and 4 stay.
TEST(BattleSceneOptionsTest, TakesItsOwnOptionsAndRefusesBadValues) {
    std::vector<std::string> args{"--headless", "--level", "Killhouse", "--difficulty", "5", "--mode",
                                  "bomb",       "--turns", "3",         "--seed",       "4"};
    BattleScene::Options options;
    std::string error;
    ASSERT_TRUE(BattleScene::ExtractOptions(args, options, error)) << error;
    EXPECT_EQ(args, (std::vector<std::string>{"--headless", "--seed", "4"}));
    EXPECT_EQ(options.level, "Killhouse");
    EXPECT_EQ(options.difficulty, 5);
    EXPECT_EQ(options.mode, int32_t(GameManager::GameMode::BombDefusal));
    EXPECT_EQ(options.turns, 3);

    // Difficulty 6 and 0 turns lie one step outside their ranges. In the last case the value
    // itself is sound, but there is no level to use it on.
    const struct {
        std::vector<std::string> args;
        const char* message;
    } refused[] = {
        {{"--level", "../secrets"}, "--level ../secrets is not a level name (letters, digits, _ and - only)"},
        {{"--level"}, "--level needs a value"},
        {{"--level", "K", "--difficulty", "6"}, "--difficulty 6 is not 1 to 5"},
        {{"--level", "K", "--mode", "war"}, "--mode war is not hunt, bomb or extraction"},
        {{"--level", "K", "--turns", "0"}, "--turns 0 is not a number of turns (1 or more)"},
        {{"--turns", "2"}, "--mode and --turns play a battle: give its level with --level NAME"},
    };
    for (const auto& c : refused) {
        std::vector<std::string> a = c.args;
        BattleScene::Options o;
        std::string why;
        EXPECT_FALSE(BattleScene::ExtractOptions(a, o, why));
        EXPECT_EQ(why, c.message);
    }
}

}  // namespace

// What the battle tells its view, each at the moment the rules name: how often (at least) and in which
// state of the battle. The bomb battle has door selection, planning, playback with hits and bomb progress.
TEST_F(BattleRunTest, TheBattleTellsItsViewWhatShowsAtTheMomentsItNames) {
    using S = GameManager::GameState;
    play(Shown::Recorded, kBomb);
    ASSERT_TRUE(RecordingBattleView::calls);
    const std::vector<RecordingBattleView::Call>& calls = *RecordingBattleView::calls;
    struct Case {
        const char* name;
        S state;
        size_t atLeast, atMost;
        const char* moment;
    };
    const size_t any = 1u << 30;
    // The sums show where the lower bounds come from. In playback 4 + 4 is a refresh for each of
    // four turn starts and at least four hits; 4 * 100 asks for 100 frames in each of four turns,
    // fewer than the 150 ticks of a turn; 4 + 3 adds three evaluated turns to four layings of
    // orders.
    const Case cases[] = {
        {"loadSoldierPortraits", S::SelectingDoors, 1, 1, "once, at set-up"},
        {"hideAppropriateBombStuff", S::SelectingDoors, 1, 1, "once, at set-up"},
        {"UpdateSoldierHealthOverlays", S::SelectingDoors, 1, 1, "at set-up, with the portraits"},
        {"UpdateSoldierHealthOverlays", S::PreCalculating, 4, 5, "at the end of each simulated turn"},
        {"UpdateSoldierHealthOverlays", S::TurnPlayback, 4 + 4, any,
         "each turn start restored, and the hits"},
        {"UpdateBombHealthOverlays", S::TurnPlayback, 4 * 100, any, "every playback frame of a bomb mission"},
        {"UpdateManBarTactics", S::ChoosingForTactic, 4 + 3, any, "orders laid, and each turn evaluated"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + ": " + c.moment);
        const size_t n =
            size_t(std::count_if(calls.begin(), calls.end(), [&](const RecordingBattleView::Call& k) {
                return k.name == c.name && k.state == c.state;
            }));
        EXPECT_GE(n, c.atLeast);
        EXPECT_LE(n, c.atMost);
    }
    // The portraits are loaded before the bar first shows the soldiers' health.
    const auto first = [&](const std::string& name) {
        return std::find_if(calls.begin(), calls.end(), [&](const auto& k) { return k.name == name; });
    };
    // find_if gives end() for a name not found. Missing portraits would therefore fail here, and a
    // missing overlay call has already been caught by the table.
    EXPECT_LT(first("loadSoldierPortraits"), first("UpdateSoldierHealthOverlays"));
}
