/*
 * Checks bombs at two levels. The first half lays a bomb on a small drawn grid and ticks it by
 * hand; the second plays Killhouse as a whole battle from an order file and looks at how the
 * mission ended. The grid tests set the static GameManager::currGameMode, while the battle tests
 * hand their mode to the options. A bomb takes its rectangle and its time from its spawn point, so
 * these are set before Spawn().
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "HeadlessBattleFixture.h"
#include "TurnFixture.h"
#include "campaign/AfterActionReport.h"
#include "campaign/CampaignRegistration.h"
#include "combat/CombatRegistration.h"
#include "engine/core/Object.h"
#include "engine/core/ResetRegistry.h"
#include "engine/core/SceneManager.h"
#include "engine/random/Random.h"
#include "grid/GridTypes.h"
#include "mission/BattleScene.h"
#include "mission/BattleScript.h"
#include "mission/Bomb.h"
#include "mission/BombSpawnPoint.h"
#include "mission/LevelManager.h"
#include "mission/MissionTypes.h"
#include "support/AsciiGrid.h"
#include "support/TempDir.h"

namespace {

class BombTest : public TurnTest {
protected:
    void SetUp() override {
        TurnTest::SetUp();
        GameManager::currGameMode = int(GameManager::GameMode::BombDefusal);
    }
    // A placed and started bomb on the rectangle given.
    Bomb& placeBomb(int x, int z, int x2, int z2, float seconds) {
        auto* point = make<BombSpawnPoint>("Bomb place");
        point->xCoordinate = x;
        point->zCoordinate = z;
        point->xCoordinate2 = x2;
        point->zCoordinate2 = z2;
        point->timeToDefuseBomb = seconds;
        Bomb* bomb = point->Spawn();
        battle().bombs.emplace_back(bomb);
        bomb->startInBattle();
        return *bomb;
    }
};

TEST_F(BombTest, ASpawnPointCoversItsRectangleWithTheFarCornerLeftOut) {
    AsciiGrid grid({"......", "......", "......", "......"});
    struct Case {
        int x, z, x2, z2;
        size_t cells;
    } cases[] = {{1, 1, 2, 2, 1}, {3, 2, 1, 0, 4}, {2, 1, 2, 3, 0}, {4, 2, 9, 3, 2}};
    // The cells run from the lower corner up to but not including the upper one, after the corners
    // are put in order and cut to the grid. 3,2 to 1,0 becomes 1,0 to 3,2 and covers 2 x 2 = 4
    // cells; 2,1 to 2,3 has no width and covers none; 4,2 to 9,3 keeps x 4 and 5 of a grid 6 wide,
    // so 2.
    for (const Case& c : cases) {
        auto* point = make<BombSpawnPoint>("Bomb place");
        point->xCoordinate = c.x;
        point->zCoordinate = c.z;
        point->xCoordinate2 = c.x2;
        point->zCoordinate2 = c.z2;
        Bomb* bomb = point->Spawn();
        EXPECT_EQ(bomb->myGridCells.size(), c.cells) << c.x << "," << c.z << " to " << c.x2 << "," << c.z2;
        EXPECT_LE(point->xCoordinate, point->xCoordinate2);
        EXPECT_LE(point->zCoordinate, point->zCoordinate2);
        EXPECT_FLOAT_EQ(bomb->timeLeftToDefuse, 10);
        EXPECT_FLOAT_EQ(bomb->timeToDefuseTotal, 10);
        EXPECT_TRUE(bomb->isntDefused());
    }
}

TEST_F(BombTest, AStartedBombBlocksItsCellsAndRaisesLowOnesToHalfCover) {
    AsciiGrid grid({"....", ".ht.", "...."});
    // Set before the bomb is placed, as the trigger time is worked out there: 0.5 of 8 s is 4 s.
    GameManager::percDefusalFor2ndWave = 0.5f;
    Bomb& bomb = placeBomb(0, 1, 3, 2, 8);
    EXPECT_FLOAT_EQ(bomb.timeToTrigger2ndWave, 4);
    EXPECT_TRUE(bomb.isHidden);
    const GridCell& low = grid.at(0, 1);
    EXPECT_FALSE(low.passable());
    EXPECT_FLOAT_EQ(low.height, 1);
    EXPECT_TRUE(low.isBomb());
    for (int x : {1, 2}) {
        EXPECT_FALSE(grid.at(x, 1).passable());
        EXPECT_FALSE(grid.at(x, 1).isBomb()) << "cover of its own keeps its height and gets no bomb mark";
    }
    // The corner cells 3,0 and 3,2 touch the bomb only diagonally and are not counted.
    EXPECT_EQ(bomb.adjacentCells().size(), 7u)
        << "three below, three above, one beside; the bomb's own are walls";
}

TEST_F(BombTest, TwoDefusersWorkATenthFasterAndAPauseGivesBackHalfTheTime) {
    AsciiGrid grid({"#####", "#...#", "#...#", "#...#", "#####"});
    PlayerCharacter& a = squaddie(grid.at(1, 2));
    PlayerCharacter& b = squaddie(grid.at(3, 2));
    PlayerCharacter& down = squaddie(grid.at(2, 1));
    down.life.myCondition = Character::condition::dbno;
    a.body.isDefusing = b.body.isDefusing = down.body.isDefusing = true;
    Bomb& bomb = placeBomb(2, 2, 3, 3, 10);
    formSquad();
    GameRecording::BeginTurn();
    // 30 ticks are one second of battle, in which two defusers take off 1.1 s and leave 8.9. The
    // downed man stands beside the bomb with isDefusing set like the others, so his condition
    // alone keeps him from counting.
    for (int tick = 0; tick < 30; ++tick) bomb.runFrameTick(battle());
    EXPECT_NEAR(bomb.timeLeftToDefuse, 10 - 1.1f, 1e-3) << "the downed soldier does not count";
    a.body.isDefusing = b.body.isDefusing = false;
    // 150 ticks are 5 s, more than it takes to give back the 1.1 s, so the time would pass 10
    // without the cap.
    for (int tick = 0; tick < 150; ++tick) bomb.runFrameTick(battle());
    EXPECT_FLOAT_EQ(bomb.timeLeftToDefuse, 10) << "the regain stops at the total";
    EXPECT_EQ(bomb.numWavesSpawned, 1) << "the first wave came once";
}

// Killhouse as a bomb mission on very easy: one bomb of 3 s by the north-west room's west wall and a
// 10 s bomb timer.
class BombMissionTest : public HeadlessBattleTest {
protected:
    int32_t mode = int32_t(GameManager::GameMode::BombDefusal);
    // Writes the orders to a file, plays them with seed 5 and gives back the last line the script
    // printed, which names the outcome when the mission ends. The result is empty when nothing was
    // printed. Each call overwrites the same file.
    std::string play(const std::string& orders, int turns, int difficulty = 1) {
        const std::string path = (dir / "bomb.orders").string();
        std::ofstream(path) << orders;
        engine::Random::SeedBoth(5);
        BattleScene::Options options;
        options.level = "Killhouse";
        options.difficulty = difficulty;
        options.mode = mode;
        options.ordersPath = path;
        options.turns = turns;
        std::string error;
        BattleScript* script = openBattle(options, error);
        EXPECT_TRUE(script) << error;
        if (!script) return "no battle";
        runToEnd(*script);
        return script->lines.empty() ? "" : script->lines.back();
    }
    TempDir dir;
};

TEST_F(BombMissionTest, DefusingTheBombWinsTheMission) {
    // The others cover the bomb carrier from the room the enemies hold.
    const std::string last = play("0 move 2,11\n1 move 4,11\n2 move 5,12\n3 move 2,12\n", 4);
    GameManager& battle = *GameManager::m;
    ASSERT_EQ(battle.bombs.size(), 1u) << "the very easy layout places the one bomb";
    EXPECT_EQ(battle.bombs[0]->gameObject()->name(), "Bomb 0");
    EXPECT_FALSE(battle.bombs[0]->isntDefused());
    EXPECT_EQ(last.rfind("mission over: won", 0), 0u) << last;
    EXPECT_TRUE(AfterActionReport::eMissionSuccess);
    EXPECT_GE(AfterActionReport::eStarsRecieved, 1);
}

TEST_F(BombMissionTest, HoldingUntilTheTimerRunsOutLosesTheMission) {
    const std::string last = play("0 hold\n", 4);
    GameManager& battle = *GameManager::m;
    EXPECT_EQ(last.rfind("mission over: lost", 0), 0u) << last;
    // The timer is a float counted down in steps, so it need not land on 0 exactly.
    EXPECT_LE(battle.timeForBombsToGoOff, 0.005f);
    EXPECT_TRUE(battle.bombs[0]->isntDefused());
    EXPECT_FALSE(AfterActionReport::eMissionSuccess);
    EXPECT_EQ(AfterActionReport::eStarsRecieved, 0);
}

TEST_F(BombMissionTest, EachDifficultyPlaysItsOwnBombLayoutOrTheMediumOne) {
    struct Case {
        int difficulty;
        size_t bombs;
        const char* why;
    } cases[] = {{2, 1, "no easy list: one bomb of the medium layout"},
                 {4, 2, "the hard layout's two guaranteed bombs"}};
    for (const Case& c : cases) {
        // An empty order file and one turn are enough here, as the number of bombs is what counts
        // and the result line is not used.
        play("", 1, c.difficulty);
        EXPECT_EQ(GameManager::m->bombs.size(), c.bombs) << c.why;
        for (const engine::Ref<Bomb>& b : GameManager::m->bombs)
            EXPECT_FALSE(b->myGridCells.empty()) << c.why;
        // play() does not reset anything, so the battle of this case is cleared and the fixture
        // set up anew before the next one.
        engine::ResetRegistry::ResetAll();
        SetUp();
    }
}

TEST_F(BombMissionTest, AHuntPlacesNoBomb) {
    mode = int32_t(GameManager::GameMode::TerroristHunt);
    play("", 1);
    EXPECT_TRUE(GameManager::m->bombs.empty());
}

}  // namespace
