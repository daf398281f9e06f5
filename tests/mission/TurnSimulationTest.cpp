#include <gtest/gtest.h>

#include <functional>

#include "TurnFixture.h"
#include "engine/core/Object.h"
#include "mission/Bomb.h"
#include "support/AsciiGrid.h"

namespace {

TEST_F(TurnTest, ATurnNothingDecidesRecordsEveryTickOfEveryone) {
    AsciiGrid grid({"#####", "#1.2#", "#####"});
    squaddie(grid.marker('1')).directionOfView = 270;
    foe(grid.marker('2')).directionOfView = 90;
    RecTurn& turn = simulate();
    EXPECT_EQ(turn.whichTurn, 0);
    EXPECT_EQ(turn.totalFramesRecorded, 150);
    ASSERT_EQ(turn.playerPaths.size(), 1u);
    ASSERT_EQ(turn.enemyPaths.size(), 1u);
    EXPECT_EQ(turn.playerPaths[0].waypoints.size(), 150u);
    EXPECT_EQ(turn.enemyPaths[0].waypoints.size(), 150u);
    EXPECT_EQ(turn.playerPaths[0].waypoints[0].gridCell, &grid.marker('1'));
    EXPECT_EQ(battle().state, GameManager::GameState::TurnPlayback);
    EXPECT_EQ(GameRecording::currRoundTime, 0) << "the end of the action puts the turn clock back";
    EXPECT_EQ(battle().gameCamera.id(), engine::HandleId{}) << "no presentation object took part";

    simulate();
    EXPECT_EQ(battle().recording().turns.size(), 2u);
    EXPECT_EQ(GameRecording::recordedTurnIndex, 1) << "the second turn's virtual time runs from 5 s";
}

TEST_F(TurnTest, TheLastEnemyDyingAtTick40EndsTheTurnOneTickLaterWithEverybodyStanding) {
    AsciiGrid grid({"#####", "#1.2#", "#####"});
    PlayerCharacter& s = squaddie(grid.marker('1'));
    s.directionOfView = 270;
    EnemyCharacter& e = foe(grid.marker('2'));
    s.assignController(std::make_unique<ScriptedAI>([&](int tick) {
        s.isMoving = true;
        if (tick == 40) e.takeDamage(1000, Character::damageType::bullet, {0, 0, 0}, &s);
    }));
    RecTurn& turn = simulate();
    EXPECT_EQ(turn.totalFramesRecorded, 42);
    const auto& samples = turn.playerPaths[0].waypoints;
    ASSERT_EQ(samples.size(), 42u);
    EXPECT_TRUE(samples[39].myAnimState._isMoving);
    EXPECT_FALSE(samples[40].myAnimState._isMoving) << "the deciding tick's sample stops moving";
    EXPECT_EQ(samples[41].myAnimState, samples[40].myAnimState);
    EXPECT_EQ(turn.enemyPaths[0].waypoints.size(), 42u);
    EXPECT_TRUE(battle().hasWon());
}

TEST_F(TurnTest, ABombTimerOfATenthOfASecondGoesOffAtTheThirdTick) {
    GameManager::currGameMode = int(GameManager::GameMode::BombDefusal);
    AsciiGrid grid({"#####", "#1..#", "#####"});
    squaddie(grid.marker('1'));
    battle().timeForBombsToGoOff = 0.1f;
    RecTurn& turn = simulate();
    EXPECT_EQ(turn.totalFramesRecorded, 4);
    EXPECT_TRUE(battle().allActionOver);
    EXPECT_TRUE(battle().hasLost());
}

TEST_F(TurnTest, OnlySoldiersStillInTheGameWithAControllerCarryOutTheirOrder) {
    AsciiGrid grid({"#####", "#1.2#", "#####"});
    PlayerCharacter& planned = squaddie(grid.marker('1'));
    PlayerCharacter& down = squaddie(grid.marker('2'));
    down.myCondition = Character::condition::dead;
    struct CountingOrder : Tactic {
        using Tactic::Tactic;
        int runs = 0;
        void execute() override { ++runs; }
    };
    auto& a = static_cast<CountingOrder&>(planned.adoptOrder(std::make_unique<CountingOrder>(planned)));
    planned.personalTactic = &a;
    planned.assignController(std::make_unique<CharacterAI>());
    auto& b = static_cast<CountingOrder&>(down.adoptOrder(std::make_unique<CountingOrder>(down)));
    down.personalTactic = &b;
    down.assignController(std::make_unique<CharacterAI>());
    formSquad();
    battle().startActionPhase();
    EXPECT_EQ(a.runs, 1);
    EXPECT_EQ(b.runs, 0) << "an out-of-the-game soldier is skipped";
    EXPECT_EQ(battle().state, GameManager::GameState::PreCalculating);
}

TEST_F(TurnTest, ACellRollBackKeepsTheMoverInHisCellOnTheRecording) {
    AsciiGrid grid({"#####", "#1..#", "#####"});
    PlayerCharacter& s = squaddie(grid.marker('1'));
    s.assignController(std::make_unique<ScriptedAI>([&](int tick) {
        engine::Vector3 p = s.gameObject()->transform().position();
        if (tick < 3) s.gameObject()->transform().setPosition({p.x + 0.1f, p.y, p.z});
        if (tick == 3) s.markForCellRollback = true;
    }));
    RecTurn& turn = simulate();
    const auto& w = turn.playerPaths[0].waypoints;
    EXPECT_FLOAT_EQ(w[3].locX, w[0].locX) << "the steps toward the blocked cell are taken back";
    EXPECT_FLOAT_EQ(w[2].locX, w[0].locX);
}

TEST_F(TurnTest, WinAndLossByMode) {
    AsciiGrid grid({"#####", "#1.2#", "#####"});
    PlayerCharacter& s = squaddie(grid.marker('1'));
    EnemyCharacter& e = foe(grid.marker('2'));
    formSquad();
    EXPECT_FALSE(battle().hasWon());
    EXPECT_FALSE(battle().hasLost());
    e.isPooled = true;
    EXPECT_TRUE(battle().hasWon()) << "a reserve enemy counts as dead";

    GameManager::currGameMode = int(GameManager::GameMode::Extraction);
    EXPECT_FALSE(battle().hasWon());
    s.isExtracted = true;
    EXPECT_TRUE(battle().hasWon());
    EXPECT_TRUE(battle().hasLost()) << "nobody is left in the game";

    GameManager::currGameMode = int(GameManager::GameMode::BombDefusal);
    s.isExtracted = false;
    auto* bomb = make<Bomb>("Bomb");
    battle().bombs.emplace_back(bomb);
    EXPECT_FALSE(battle().hasWon());
    bomb->myState = Bomb::BombState::defused;
    EXPECT_TRUE(battle().hasWon());
    battle().timeForBombsToGoOff = 0.005f;
    EXPECT_TRUE(battle().hasLost());
}

}  // namespace

namespace {

TEST_F(TurnTest, ADefuserNextToTheBombTakesTimeOffItAndTheLastBombEndsTheTurn) {
    GameManager::currGameMode = int(GameManager::GameMode::BombDefusal);
    AsciiGrid grid({"#####", "#1h2#", "#...#", "#####"});
    PlayerCharacter& side = squaddie(grid.marker('1'));
    PlayerCharacter& diagonal = squaddie(grid.at(1, 1));
    side.isDefusing = diagonal.isDefusing = true;
    foe(grid.marker('2'));
    auto* bomb = make<Bomb>("Bomb");
    bomb->myGridCells = {&grid.at(2, 2)};
    bomb->timeLeftToDefuse = bomb->timeToDefuseTotal = 9;
    bomb->timeToTrigger2ndWave = 7;
    battle().bombs.emplace_back(bomb);
    battle().timeForBombsToGoOff = 100;

    RecTurn& turn = simulate();
    EXPECT_EQ(turn.totalFramesRecorded, 150);
    EXPECT_NEAR(bomb->timeLeftToDefuse, 4, 1e-3) << "one defuser: the diagonal one does not count";
    EXPECT_EQ(bomb->numWavesSpawned, 2) << "the first wave at once, the second at 70 %";
    EXPECT_TRUE(battle().enemyCharacters[0]->isAlerted);

    side.isDefusing = true;
    RecTurn& second = simulate();
    EXPECT_FALSE(bomb->isntDefused());
    EXPECT_NEAR(second.totalFramesRecorded, 122, 1)
        << "4 s of work left: defused near tick 120, then one closing tick";
    EXPECT_TRUE(battle().hasWon());
}

}  // namespace
