/*
 * Builds a mission from a level document or a bare LevelManager, adds a GameManager, runs one
 * frame and checks what the set-up left behind: battle state, soldiers' cells, enemies, messages
 * and events. MissionSetupTest registers the types and loads Killhouse; the fixtures derived from
 * it put the same controller on small text grids, one with too few spawn points and one for
 * frame-by-frame dispatch. Game mode, difficulty, UAV and tutorial switches are static, so a test
 * sets them before the GameManager is created and its first frame reads them. A test that builds
 * several battles resets the registry and calls SetUp again before each.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include <optional>
#include "ai/EnemyCharacter.h"
#include "ai/EnemySpawnPoint.h"
#include "combat/CombatRegistration.h"
#include "combat/PlayerCharacter.h"
#include "combat/Squad.h"
#include "engine/core/Object.h"
#include "engine/core/ObjectDocument.h"
#include "engine/data/Resources.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "engine/time/Time.h"
#include "grid/GridCell.h"
#include "grid/GridManager.h"
#include "grid/GridTypes.h"
#include "mission/GameManager.h"
#include "mission/LevelManager.h"
#include "mission/MissionTypes.h"
#include "mission/PlayerSpawnPoint.h"
#include "mission/Zone.h"
#include "platform_sdk/Hublane.h"
#include "presentation/hud/Hud_TacOverlay.h"
#include "presentation/view/ScreenBattleView.h"
#include "shell/PlayerValues.h"
#include "shell/VykTimer.h"
#include "support/AsciiGrid.h"
#include "support/GridTest.h"
#include "support/HublaneBridge.h"

namespace {

using State = GameManager::GameState;

class MissionSetupTest : public GridTest {
protected:
    // Registration has to come before a level is built, because the documents name their component
    // types as strings. The fixed seed makes random choices repeatable. Two tests also call this
    // by hand after ResetRegistry::ResetAll, since gtest runs it just once per test.
    void SetUp() override {
        GridTest::SetUp();
        RegisterRecords();
        GridTypes::Register();
        MissionTypes::Register();
        ScreenBattleView::Register();
        engine::Random::SeedBoth(7);
    }

    // Builds Killhouse and its battle controller and HUD; the first frame runs the set-up.
    GameManager& loadKillhouse(const char* extraLevel = nullptr) {
        // A given extraLevel replaces the Killhouse path; it is not loaded on top of it.
        auto document = engine::Resources::LoadJson(extraLevel ? extraLevel : "Levels/Killhouse/level");
        EXPECT_TRUE(document);
        engine::ObjectDocument::BuildScene(*document);
        // The level and the HUD are in place before the GameManager's first frame, because the
        // set-up in that frame places the squad on the level's points and the tests read the HUD's
        // state afterwards.
        engine::Object::Create("HUD")->AddComponent<Hud_TacOverlay>();
        auto* battle = engine::Object::Create("Battle")->AddComponent<GameManager>();
        RunFrames(1);
        return *battle;
    }

    // Keeps the order of playerCharacters, so comparing with a list also checks which soldier
    // stands where. A soldier without a cell shows up as (-1, -1), which makes the comparison fail
    // with readable output instead of dereferencing null.
    static std::vector<std::pair<int, int>> cellsOf(const GameManager& gm) {
        std::vector<std::pair<int, int>> cells;
        for (const auto& pc : gm.playerCharacters) {
            GridCell* c = pc->MyGridCell();
            cells.emplace_back(c ? c->xCoordinate : -1, c ? c->zCoordinate : -1);
        }
        return cells;
    }
};

// Repeats the whole set-up once per difficulty, as the layout and the enemies' accuracy depend on
// it. Difficulty 3, for example, must give 6 enemies with an accuracy rating of 40 + 5 * 2 = 50.
TEST_F(MissionSetupTest, AHuntStacksTheSquadAtTheSelectedDoorAndSpawnsTheDifficultysEnemies) {
    // difficulty -> enemies the level's layout for it places (very hard adds one guaranteed point)
    const std::vector<std::pair<int, size_t>> cases{{1, 4}, {2, 5}, {3, 6}, {4, 7}, {5, 8}};
    for (auto [difficulty, enemies] : cases) {
        // Each pass, the first included, starts from reset state and a fresh seed. The difficulty
        // is assigned after the reset and before the battle is built, so the set-up sees this
        // pass's value.
        engine::ResetRegistry::ResetAll();
        SetUp();
        GameManager::difficulty = difficulty;
        GameManager& gm = loadKillhouse();
        SCOPED_TRACE("difficulty " + std::to_string(difficulty));
        EXPECT_EQ(gm.state, State::SelectingDoors);
        EXPECT_FLOAT_EQ(gm.betweenTurnCountdown, 2);
        EXPECT_TRUE(gm.isFirstTurn);
        EXPECT_FALSE(GameManager::dbnoMode) << "the controller clears it on creation";
        ASSERT_EQ(gm.playerCharacters.size(), 4u);
        // Listed in soldier order: soldier 0 stands at (4, 14) and soldier 3 at (7, 14), a row
        // along x beside the entry door's cell (3, 13).
        const std::vector<std::pair<int, int>> stack{{4, 14}, {5, 14}, {6, 14}, {7, 14}};
        EXPECT_EQ(cellsOf(gm), stack);
        std::set<GridCell*> enemyCells;
        // Asserted rather than expected, because the names, ids and cells checked below mean
        // little once the count is off.
        ASSERT_EQ(gm.enemyCharacters.size(), enemies);
        for (size_t i = 0; i < gm.enemyCharacters.size(); ++i) {
            const EnemyCharacter& e = *gm.enemyCharacters[i];
            // The recording id equals the place in the list. Soldiers are numbered from 0 in the
            // same way, so an id is unique within its own side but not across both.
            EXPECT_EQ(e.record.recordingId, int32_t(i));
            EXPECT_EQ(e.gameObject()->name(), "Bad Man " + std::to_string(i));
            EXPECT_TRUE(e.look.isHidden);
            EXPECT_EQ(e.record.myInfo->accuracy.rating, 40 + 5 * (difficulty - 1));
            EXPECT_GT(e.life.health, 0);
            ASSERT_TRUE(e.MyGridCell());
            // The set drops duplicates: two enemies on one cell would leave it smaller than the
            // enemy count, which the check after the loop catches.
            enemyCells.insert(e.MyGridCell());
            EXPECT_NE(e.MyGridCell()->MyRoom(), nullptr) << "every enemy stands in a room";
        }
        EXPECT_EQ(enemyCells.size(), enemies) << "no two enemies share a spawn point";
        for (size_t i = 0; i < 4; ++i) {
            const PlayerCharacter& pc = *gm.playerCharacters[i];
            EXPECT_EQ(pc.record.recordingId, int32_t(i));
            EXPECT_EQ(pc.place.placeInStack, int32_t(i));
            EXPECT_EQ(pc.look.voiceType, GameManager::kVoicePrefixes[i]);
            // A soldier's kill table has one entry per spawned enemy, so its size changes with the
            // difficulty.
            EXPECT_EQ(pc.enemyKills.size(), enemies);
            EXPECT_FLOAT_EQ(pc.sight.directionOfView, 270);
            EXPECT_EQ(pc.place.entryDoor, GridManager::current()->getCell(3, 13));
            EXPECT_GT(pc.life.maxHealth, 0);
        }
        ASSERT_TRUE(gm.playerSquad);
        EXPECT_EQ(gm.playerSquad->characters.size(), 4u);
        EXPECT_TRUE(gm.Validate().empty());
    }
}

// Runs the same set-up twice and compares the enemies' cells together with the next number from
// the battle's shot generator. Equal numbers show that the generator was seeded alike, so nothing
// outside the seeded stream may feed that seed.
TEST_F(MissionSetupTest, ASeededSetUpRepeatsAndSeedsTheShotGeneratorFromTheGameStream) {
    auto run = [&] {
        // Without the reset and the new SetUp, the second run would not start from the same seed
        // and the pairs could differ.
        engine::ResetRegistry::ResetAll();
        SetUp();
        GameManager& gm = loadKillhouse();
        std::vector<std::pair<int, int>> enemies;
        for (const auto& e : gm.enemyCharacters) enemies.emplace_back(e->place.gridX, e->place.gridZ);
        return std::make_pair(enemies, gm.rand.genrand_int32());
    };
    auto first = run();
    EXPECT_EQ(run(), first);
}

// The mode is held as an int, hence the cast, and is set before loading because the first frame
// chooses the placement by it.
TEST_F(MissionSetupTest, AnExtractionPlacesTheSoldiersOnDistinctStartsAndPicksTheZone) {
    GameManager::currGameMode = int(GameManager::GameMode::Extraction);
    GameManager& gm = loadKillhouse();
    EXPECT_EQ(gm.state, State::SelectingDoors);
    ASSERT_TRUE(gm.extractionZone);
    EXPECT_EQ(gm.extractionCellVisuals.size(), 9u);
    // Which soldier gets which start is left open, so both sides are compared as sets. Equality
    // also proves the starts distinct: if two soldiers shared one, `taken` would hold at most
    // three cells.
    std::set<std::pair<int, int>> starts{{2, 6}, {6, 7}, {13, 6}, {17, 6}};
    std::vector<std::pair<int, int>> cells = cellsOf(gm);
    const std::set<std::pair<int, int>> taken(cells.begin(), cells.end());
    EXPECT_EQ(taken, starts);
    // The set-up removes a start from the level manager's list as it hands it out. Four soldiers
    // on a list of four starts leave it empty.
    EXPECT_TRUE(gm.levelManager->extractionESpawns.empty()) << "used starts leave the (easy) list";
    EXPECT_FALSE(gm.revealingDudes);
    EXPECT_TRUE(gm.enemyCharacters.front()->isAlerted);
}

TEST_F(MissionSetupTest, TheTutorialSeedsTheShotsWith666AndWaitsForTheDirector) {
    PlayerValues::tutorialMode = true;
    GameManager& gm = loadKillhouse();
    EXPECT_EQ(gm.state, State::WaitForTutAction);
    engine::MersenneTwister expected(666u);
    EXPECT_EQ(gm.rand.genrand_int32(), expected.genrand_int32());
    const std::vector<std::pair<int, int>> stack{{4, 14}, {5, 14}, {6, 14}, {7, 14}};
    EXPECT_EQ(cellsOf(gm), stack);
    EXPECT_FALSE(Hud_TacOverlay::tacOverlay->nextTurnIndicatorShown);
}

// useUav is a request that the set-up consumes: it is cleared by the first frame, while usedUAV
// remembers it for this battle.
TEST_F(MissionSetupTest, AUavSweepRevealsEveryEnemyThenOpensTheDoorSelection) {
    GameManager::useUav = true;
    GameManager& gm = loadKillhouse();
    EXPECT_EQ(gm.state, State::UavReveal);
    EXPECT_FALSE(GameManager::useUav);
    EXPECT_TRUE(gm.usedUAV);
    // The limit of 600 frames keeps a sweep that never finishes from hanging the test; the state
    // check after the loop then fails.
    for (int i = 0; i < 600 && gm.state == State::UavReveal; ++i) RunFrames(1);
    EXPECT_EQ(gm.state, State::SelectingDoors);
    for (const auto& e : gm.enemyCharacters) EXPECT_FALSE(e->look.isHidden);
    // Asserted because back() on an empty list is undefined behaviour.
    ASSERT_FALSE(SentEvents().empty());
    EXPECT_EQ(SentEvents().back().tag, "{hublane:event.usesuav:soldier uses UAV}");
}

}  // namespace

namespace {

// A 6 x 3 yard whose level lists too few points: two slots at the door, two enemy points for five
// enemies and one extraction start.
class ShortListsTest : public MissionSetupTest {
protected:
    // Builds a level by hand and runs the set-up without a HUD object, so the placement has to
    // work with none present.
    GameManager& loadShortLevel() {
        grid_.emplace(std::vector<std::string>{"......", "......", "......"});
        // Spawn points are referenced by their path below the level's root, such as "Slots/A".
        // "Slots/Missing" matches no child on purpose. Positions are one unit per cell: A at x 0,
        // z 1 is cell (0, 1), and B is cell (1, 1).
        auto level = nlohmann::json::parse(R"({"name": "Mission",
            "components": [{"type": "LevelManager",
              "insertionPoints": [{"name": "Gate", "doorCell": [0, 0], "spawnPoints": ["Slots/A", "Slots/B"]}],
              "enemyLayouts": [{"enemiesToSpawn": 5, "spawnPoints": ["Enemies/E0", "Enemies/E1"]}],
              "extractionESpawns": ["Slots/A", "Slots/Missing"]}],
            "children": [
              {"name": "Slots", "children": [
                {"name": "A", "position": [0, -0.5, 1], "components": [{"type": "PlayerSpawnPoint"}]},
                {"name": "B", "position": [1, -0.5, 1], "components": [{"type": "PlayerSpawnPoint"}]}]},
              {"name": "Enemies", "children": [
                {"name": "E0", "position": [5, -0.5, 2], "components": [{"type": "EnemySpawnPoint"}]},
                {"name": "E1", "position": [4, -0.5, 2], "components": [{"type": "EnemySpawnPoint"}]}]}]})");
        // Capture starts before the build, so messages from resolving references and from the
        // set-up both land in the text the tests take.
        engine::Log::StartCapture();
        engine::ObjectDocument::Build(level);
        auto* battle = engine::Object::Create("Battle")->AddComponent<GameManager>();
        RunFrames(1);
        return *battle;
    }

    // Checks the cell from both sides: it is passable and lists exactly one occupant, and the four
    // cells differ. Two soldiers on one cell would give it two occupants and shrink the set to
    // three.
    static void expectEverySoldierOnHisOwnFreeCell(const GameManager& gm) {
        std::set<GridCell*> cells;
        for (const auto& pc : gm.playerCharacters) {
            GridCell* c = pc->MyGridCell();
            ASSERT_TRUE(c);
            EXPECT_TRUE(c->passable());
            EXPECT_EQ(c->occupants.size(), 1u) << c->ToString();
            cells.insert(c);
        }
        EXPECT_EQ(cells.size(), 4u);
    }

    // Filled by the test or its loader, because the tests need different yards; emplace destroys
    // an earlier grid before building the new one.
    std::optional<AsciiGrid> grid_;
};

// The layout asks for five enemies but resolves to two points, so two are spawned and the
// shortfall is logged. Later code can therefore size its tables by the list, as the kill tables
// here do.
TEST_F(ShortListsTest, AHuntSpawnsWhatThePointsAllowAndStandsTheRestNearTheDoor) {
    GameManager& gm = loadShortLevel();
    const std::string log = engine::Log::TakeCapture();
    EXPECT_NE(log.find("places 5 enemies on 2 spawn points"), std::string::npos) << log;
    EXPECT_NE(log.find("has 2 slots for four soldiers"), std::string::npos) << log;
    ASSERT_EQ(gm.enemyCharacters.size(), 2u) << "the list holds only the enemies really spawned";
    for (const auto& pc : gm.playerCharacters) EXPECT_EQ(pc->enemyKills.size(), 2u);
    // The two listed slots go to soldiers 0 and 1 in order; soldiers 2 and 3 have to be placed
    // elsewhere.
    EXPECT_EQ(gm.playerCharacters[0]->MyGridCell(), &grid_->at(0, 1));
    EXPECT_EQ(gm.playerCharacters[1]->MyGridCell(), &grid_->at(1, 1));
    expectEverySoldierOnHisOwnFreeCell(gm);
    // At one unit per cell, 1.5 admits a direct neighbour of slot B (1) or a diagonal one (about
    // 1.41), but not a cell two steps away.
    EXPECT_LE(GridCell::LinearDistanceBetweenCells(*gm.playerCharacters[2]->MyGridCell(), grid_->at(1, 1)),
              1.5f);
    EXPECT_TRUE(gm.Validate().empty());
}

// Of the two listed starts one resolves, so a single soldier gets a start and three are placed
// around. The level has no zone either; both shortages are logged and the set-up still completes.
TEST_F(ShortListsTest, AnExtractionWithOneStartStandsTheOthersOnTheNearestFreeCells) {
    GameManager::currGameMode = int(GameManager::GameMode::Extraction);
    GameManager& gm = loadShortLevel();
    const std::string log = engine::Log::TakeCapture();
    EXPECT_NE(log.find("\"Slots/Missing\" names no object"), std::string::npos) << log;
    EXPECT_NE(log.find("extraction start list holds 1 points for four soldiers"), std::string::npos) << log;
    EXPECT_NE(log.find("no extraction zone"), std::string::npos) << log;
    expectEverySoldierOnHisOwnFreeCell(gm);
}

// A bare LevelManager has no layouts, slots or starts. The missing layout is logged and yields an
// empty enemy list, and the battle still reaches door selection with four soldiers on a yard of
// just four cells.
TEST_F(ShortListsTest, AnEmptyMediumListStartsTheMissionWithoutEnemies) {
    grid_.emplace(std::vector<std::string>{"...."});
    engine::Object::Create("Mission")->AddComponent<LevelManager>();
    engine::Log::StartCapture();
    auto* gm = engine::Object::Create("Battle")->AddComponent<GameManager>();
    RunFrames(1);
    EXPECT_TRUE(engine::Log::CaptureContains("no medium enemy layout"));
    EXPECT_TRUE(gm->enemyCharacters.empty());
    EXPECT_EQ(gm->playerCharacters.size(), 4u);
    EXPECT_EQ(gm->state, State::SelectingDoors);
}

// The frame dispatch of the states that only count down or wait.
class DispatchTest : public MissionSetupTest {
protected:
    // The smallest battle that dispatches frames: four cells, a LevelManager without data and a
    // HUD, which is kept in hud_ so that tests can switch its menu flag.
    GameManager& battle() {
        grid_.emplace(std::vector<std::string>{"...."});
        engine::Object::Create("Mission")->AddComponent<LevelManager>();
        hud_ = engine::Object::Create("HUD")->AddComponent<Hud_TacOverlay>();
        auto* gm = engine::Object::Create("Battle")->AddComponent<GameManager>();
        RunFrames(1);
        return *gm;
    }
    // Frames of `seconds` real time each (the real-time clock follows the engine's unscaled clock).
    void longFrames(int count, float seconds) {
        engine::Time::UseVirtualClock(seconds);
        RunFrames(count);
    }
    std::optional<AsciiGrid> grid_;
    // Null until battle() has run.
    Hud_TacOverlay* hud_ = nullptr;
};

// Three frames of half a second would take visible time off the countdown, so exact equality shows
// it was not touched. The last frame, with the menu closed, proves that the same countdown does
// run otherwise.
TEST_F(DispatchTest, WithTheOptionsMenuUpAFrameOnlyAdvancesTheRealTimeClock) {
    GameManager& gm = battle();
    const float countdown = gm.betweenTurnCountdown;
    hud_->isOptionsMenuUp = true;
    const float clock = VykTimer::time;
    longFrames(3, 0.5f);
    EXPECT_EQ(gm.betweenTurnCountdown, countdown);
    EXPECT_GT(VykTimer::time, clock);
    hud_->isOptionsMenuUp = false;
    longFrames(1, 0.5f);
    EXPECT_LT(gm.betweenTurnCountdown, countdown);
}

// Enters the state by hand, skipping door selection. A one-second frame counts as 0.3 s, so six
// leave 2 - 1.8 = 0.2 and the seventh takes the countdown past zero, which ends the banner.
TEST_F(DispatchTest, TheFirstTurnsBannerRunsAtMostPointThreeSecondsAFrame) {
    GameManager& gm = battle();
    gm.state = State::SelectingSoldier;
    gm.betweenTurnCountdown = 2;
    longFrames(6, 1.0f);  // six one-second frames take 1.8 s off the banner
    EXPECT_EQ(gm.state, State::SelectingSoldier);
    EXPECT_NEAR(gm.betweenTurnCountdown, 0.2f, 1e-5f);
    longFrames(1, 1.0f);
    EXPECT_EQ(gm.state, State::ChoosingForTactic) << "the banner's end opens the first planning phase";
    EXPECT_FALSE(hud_->nextTurnIndicatorShown);
    EXPECT_EQ(gm.currentlyFocusedOnSoldier.get(), gm.playerCharacters[3].get())
        << "with no stored breach order soldier 3 holds slot 3, the first man of the stack";
}

// The queue is static and needs no battle. The kill tag is queued with 1 and with 2 around a heal,
// so merging equal tags or reordering them would break the count or the positions checked here.
TEST_F(DispatchTest, DispatchEventsSendsTheQueueInOrderWithValuesThenEmptiesIt) {
    GameManager::DispatchEvents();
    EXPECT_TRUE(SentEvents().empty()) << "an empty queue sends nothing";
    GameManager::ScheduleLogEvent("{hublane:event.kill:an enemy is killed}", 1);
    GameManager::ScheduleLogEvent("{hublane:event.heal:a soldier heals}", 35);
    GameManager::ScheduleLogEvent("{hublane:event.kill:an enemy is killed}", 2);
    GameManager::DispatchEvents();
    ASSERT_EQ(SentEvents().size(), 3u);
    EXPECT_EQ(SentEvents()[1].tag, "{hublane:event.heal:a soldier heals}");
    EXPECT_EQ(EventNumber(SentEvents()[1]), 35.0f);
    EXPECT_EQ(EventNumber(SentEvents()[2]), 2.0f) << "a tag queued twice is sent twice with its own value";
    EXPECT_TRUE(GameManager::logEvents.empty());
}

// The defaults are read before battle() is called, because the set-up itself clears dbnoMode.
// clearStaticVariables then has to drop both static pointers, the controller's and the HUD's, or
// they would outlast the battle.
TEST_F(DispatchTest, ANewProcessStartsAHuntOnEasyWithoutUavAndWithDownButNotOut) {
    EXPECT_EQ(GameManager::currGameMode, int(GameManager::GameMode::TerroristHunt));
    EXPECT_EQ(GameManager::difficulty, 2);
    EXPECT_FALSE(GameManager::useUav);
    EXPECT_TRUE(GameManager::dbnoMode);
    battle();
    EXPECT_FALSE(GameManager::dbnoMode);
    GameManager::clearStaticVariables();
    EXPECT_FALSE(GameManager::m);
    EXPECT_FALSE(Hud_TacOverlay::tacOverlay);
}

}  // namespace
