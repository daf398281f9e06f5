/*
 * Runs whole turns and checks what the recording holds and how the battle is left: the number of
 * ticks, turns cut short by a kill, a bomb timer or a last defusal, orders carried out, steps
 * taken back, wins and losses by mode, and enemies alerted by a step into view. A test draws a
 * map, places people on its markers and steers them with a ScriptedAI, body flags or an order laid
 * beforehand. simulate() forms the squad if the test has not, then computes the turn in one go, so
 * the checks after it read finished samples and events.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>

#include "TurnFixture.h"
#include "ai/orders/GhostMove.h"
#include "ai/orders/MoveIndividual.h"
#include "engine/core/Object.h"
#include "grid/CharacterPlacementPath.h"
#include "grid/PathHelper.h"
#include "mission/Bomb.h"
#include "mission/RecEventEnemyAlerted.h"
#include "support/AsciiGrid.h"

namespace {

TEST_F(TurnTest, ATurnNothingDecidesRecordsEveryTickOfEveryone) {
    AsciiGrid grid({"#####", "#1.2#", "#####"});
    // The two stand back to back, he looking west and the enemy east, so that no fight breaks out
    // and the turn runs its full length.
    squaddie(grid.marker('1')).sight.directionOfView = 270;
    foe(grid.marker('2')).sight.directionOfView = 90;
    RecTurn& turn = simulate();
    EXPECT_EQ(turn.whichTurn, 0);
    // 5 s at 30 ticks a second.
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
    // He looks away from the enemy, so the kill comes from the script at its chosen tick and not
    // from his own fire.
    s.sight.directionOfView = 270;
    EnemyCharacter& e = foe(grid.marker('2'));
    s.assignController(std::make_unique<ScriptedAI>([&](int tick) {
        // Set again on each tick, the deciding one included, so a sample that stands still can
        // only come from the end of the action clearing the flag after this step.
        s.body.isMoving = true;
        if (tick == 40) e.takeDamage(1000, Character::damageType::bullet, {0, 0, 0}, &s);
    }));
    RecTurn& turn = simulate();
    // Ticks 0 to 40 make 41 samples, and the closing tick adds one.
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
    // Three ticks of 1/30 s use up the 0.1 s and one closing tick follows, as after a kill: 3 + 1.
    EXPECT_EQ(turn.totalFramesRecorded, 4);
    EXPECT_TRUE(battle().allActionOver);
    EXPECT_TRUE(battle().hasLost());
}

TEST_F(TurnTest, OnlySoldiersStillInTheGameWithAControllerCarryOutTheirOrder) {
    AsciiGrid grid({"#####", "#1.2#", "#####"});
    PlayerCharacter& planned = squaddie(grid.marker('1'));
    PlayerCharacter& down = squaddie(grid.marker('2'));
    down.life.myCondition = Character::condition::dead;
    struct CountingOrder : Tactic {
        using Tactic::Tactic;
        int runs = 0;
        // The base is not called, so carrying out the order does nothing but count.
        void execute() override { ++runs; }
    };
    auto& a = static_cast<CountingOrder&>(planned.adoptOrder(std::make_unique<CountingOrder>(planned)));
    planned.orders.personalTactic = &a;
    planned.assignController(std::make_unique<CharacterAI>());
    // The fallen soldier gets the same kind of order and controller as the planned one, so only
    // his condition can make the difference.
    auto& b = static_cast<CountingOrder&>(down.adoptOrder(std::make_unique<CountingOrder>(down)));
    down.orders.personalTactic = &b;
    down.assignController(std::make_unique<CharacterAI>());
    // startActionPhase is called directly here, and it is simulate() that would otherwise form the
    // squad. Leaving out preCalculateTurn also keeps the state at PreCalculating for the last
    // check.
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
        // By now he has made three steps of 0.1, on ticks 0 to 2, and this tick asks for them to
        // be undone.
        if (tick == 3) s.place.markForCellRollback = true;
    }));
    RecTurn& turn = simulate();
    const auto& w = turn.playerPaths[0].waypoints;
    EXPECT_FLOAT_EQ(w[3].locX, w[0].locX) << "the steps toward the blocked cell are taken back";
    // Sample 2 was recorded before the roll back was asked for. It would stand 0.2 further out
    // than sample 0, so their being equal shows that earlier samples are rewritten too, not just
    // the body's position.
    EXPECT_FLOAT_EQ(w[2].locX, w[0].locX);
}

TEST_F(TurnTest, WinAndLossByMode) {
    AsciiGrid grid({"#####", "#1.2#", "#####"});
    PlayerCharacter& s = squaddie(grid.marker('1'));
    EnemyCharacter& e = foe(grid.marker('2'));
    formSquad();
    EXPECT_FALSE(battle().hasWon());
    EXPECT_FALSE(battle().hasLost());
    e.life.isPooled = true;
    EXPECT_TRUE(battle().hasWon()) << "a reserve enemy counts as dead";

    GameManager::currGameMode = int(GameManager::GameMode::Extraction);
    EXPECT_FALSE(battle().hasWon());
    // Extraction is won with the enemy out of the game or not: what changes the answer here is the
    // soldier leaving.
    s.isExtracted = true;
    EXPECT_TRUE(battle().hasWon());
    // hasWon and hasLost are separate questions and can both be true, so a caller must not take
    // one as the opposite of the other.
    EXPECT_TRUE(battle().hasLost()) << "nobody is left in the game";

    GameManager::currGameMode = int(GameManager::GameMode::BombDefusal);
    // He is back in the game, so the loss checked at the end has to come from the bomb timer.
    s.isExtracted = false;
    auto* bomb = make<Bomb>("Bomb");
    battle().bombs.emplace_back(bomb);
    EXPECT_FALSE(battle().hasWon());
    bomb->myState = Bomb::BombState::defused;
    EXPECT_TRUE(battle().hasWon());
    // Not yet zero, but it counts as run out: such a remnant is well below one tick of 1/30 s.
    battle().timeForBombsToGoOff = 0.005f;
    EXPECT_TRUE(battle().hasLost());
}

}  // namespace

namespace {

TEST_F(TurnTest, ADefuserNextToTheBombTakesTimeOffItAndTheLastBombEndsTheTurn) {
    GameManager::currGameMode = int(GameManager::GameMode::BombDefusal);
    // The first string has the highest z. With four rows, '1' stands at (1, 2), beside the bomb's
    // cell (2, 2), which is the 'h', while (1, 1) touches it only at a corner.
    AsciiGrid grid({"#####", "#1h2#", "#...#", "#####"});
    PlayerCharacter& side = squaddie(grid.marker('1'));
    PlayerCharacter& diagonal = squaddie(grid.at(1, 1));
    side.body.isDefusing = diagonal.body.isDefusing = true;
    foe(grid.marker('2'));
    auto* bomb = make<Bomb>("Bomb");
    bomb->myGridCells = {&grid.at(2, 2)};
    bomb->timeLeftToDefuse = bomb->timeToDefuseTotal = 9;
    bomb->timeToTrigger2ndWave = 7;
    battle().bombs.emplace_back(bomb);
    // Long enough that the timer cannot end either turn, which leaves the defusal as the deciding
    // event.
    battle().timeForBombsToGoOff = 100;

    RecTurn& turn = simulate();
    EXPECT_EQ(turn.totalFramesRecorded, 150);
    // One defuser takes off the turn's 5 s: 9 - 5 = 4. Two would have finished the bomb within
    // this turn.
    EXPECT_NEAR(bomb->timeLeftToDefuse, 4, 1e-3) << "one defuser: the diagonal one does not count";
    EXPECT_EQ(bomb->numWavesSpawned, 2) << "the first wave at once, the second at 70 %";
    EXPECT_TRUE(battle().enemyCharacters[0]->isAlerted);

    // Set afresh, so that the second turn does not depend on the flag outlasting the first.
    side.body.isDefusing = true;
    RecTurn& second = simulate();
    EXPECT_FALSE(bomb->isntDefused());
    // The work left is worn down by repeated float subtraction, which may reach zero a tick early
    // or late, hence the tolerance of 1.
    EXPECT_NEAR(second.totalFramesRecorded, 122, 1)
        << "4 s of work left: defused near tick 120, then one closing tick";
    EXPECT_TRUE(battle().hasWon());
}

// A soldier walks round a wall into the view of an enemy who has not been alerted. Is the enemy alerted
// in the tick the soldier steps into his view, or never?
struct SightingCase {
    const char* name;
    CharacterInfo::EnumeratedSpec spec;
    int level;
    // Chooses between the two orders he may walk under, GhostMove or MoveIndividual, on the same
    // path.
    bool ghost;
    bool suppressEnemy;  // then the enemy chooses no target: only the soldier's step can alert him
    // True asks for more than an alert at some time: it has to fall in the very tick of the step
    // into view.
    bool alerted;
};
class SightingOnStepTest : public TurnTest, public testing::WithParamInterface<SightingCase> {};

// The ghost case differs from the first one only in the order, so the missing alert can be put
// down to the ghost move alone. The case names become part of the test names, so they may hold no
// spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(
    Cases, SightingOnStepTest,
    testing::Values(SightingCase{"EnemyInASuppressedCell", CharacterInfo::EnumeratedSpec::Medic, 1, false,
                                 true, true},
                    SightingCase{"IntelligenceAboveLevel24", CharacterInfo::EnumeratedSpec::Intelligence, 25,
                                 false, false, true},
                    SightingCase{"Ghost", CharacterInfo::EnumeratedSpec::Medic, 1, true, true, false}),
    [](const testing::TestParamInfo<SightingCase>& info) { return std::string(info.param.name); });

TEST_P(SightingOnStepTest, TheEnemyIsAlertedInTheTickTheSoldierStepsIntoViewUnlessHeIsAGhost) {
    const SightingCase& c = GetParam();
    // Far enough apart that the enemy never hears the steps.
    // The suppression comes from beyond the low wall at the enemy's back: he stays where he is.
    AsciiGrid grid({"#############", "#.h2........#", "########.####", "#......1....#", "#############"});
    // He starts at (7, 1), below the wall. Its one gap is at (8, 2), and the enemy looks east
    // along the row z = 3 in which the goal lies.
    PlayerCharacter& s = squaddie(grid.marker('1'));
    s.record.myInfo->enumeratedSpec = c.spec;
    s.record.myInfo->level = c.level;
    s.place.maxPathDistance = 12;
    EnemyCharacter& e = foe(grid.marker('2'));
    e.sight.directionOfView = e.sight.desiredDirectionOfView = 90;
    // The facing has just been changed, so the visible cells are worked out again before the set
    // below is read from them.
    e.recalculateVisibleCells();
    GridCell& goal = grid.at(9, 3);
    if (c.suppressEnemy) e.MyGridCell()->applySuppression(grid.at(1, 3));
    ASSERT_FALSE(e.isAlerted);
    // The enemy's view before the turn, kept as a set of cells. The samples are checked against it
    // afterwards, when the enemy himself may have turned.
    std::set<const GridCell*> inView;
    for (int x = 0; x < grid.width(); ++x)
        for (int z = 0; z < grid.length(); ++z)
            if (e.canSeeTargetCell(grid.at(x, z))) inView.insert(&grid.at(x, z));
    // These two checks prove that the walk has to cross the edge of the view: it begins outside
    // and ends inside.
    ASSERT_FALSE(inView.count(s.MyGridCell())) << "he starts out of sight";
    ASSERT_TRUE(inView.count(&goal));

    battle().state = GameManager::GameState::ChoosingForTactic;
    auto path = std::make_shared<CharacterPlacementPath>();
    path->AddPlace(std::make_shared<CharacterPlacement>(s.MyGridCell(), 90.0f));
    std::shared_ptr<CharacterPlacementPath> leg = PathHelper::findPathAStar(*s.MyGridCell(), goal);
    ASSERT_TRUE(leg);
    // The leg found begins with his own cell, which the path already holds as its first place, so
    // it is dropped to keep that cell from appearing twice.
    leg->removeFirstCell();
    path->AddCellsFromPath(*leg);
    // At the goal he turns west, toward the enemy.
    path->makeFramePoint(path->Length() - 1, 270.0f);
    // Both branches are converted to the base pointer, because the conditional operator needs one
    // common type and the two orders have different ones.
    std::unique_ptr<Tactic> made = c.ghost ? std::unique_ptr<Tactic>(std::make_unique<GhostMove>(s))
                                           : std::unique_ptr<Tactic>(std::make_unique<MoveIndividual>(s));
    auto& move = static_cast<PathTactic&>(s.adoptOrder(std::move(made)));
    s.orders.personalTactic = &move;
    move.layPath(path);
    move.confirm(false);

    RecTurn& turn = simulate();
    int stepIntoView = -1;
    const auto& samples = turn.playerPaths[0].waypoints;
    // Stops at the first sample whose cell is in view; the index of that sample is the tick.
    for (size_t t = 0; t < samples.size() && stepIntoView < 0; ++t)
        if (inView.count(samples[t].gridCell)) stepIntoView = int(t);
    // Without this check, a walk that never came into view would leave both ticks at -1, and the
    // comparison below would pass.
    ASSERT_GE(stepIntoView, 0) << "he walks into the enemy's view";
    int alertTick = -1;
    for (const auto& event : turn.events)
        if (dynamic_cast<const RecEventEnemyAlerted*>(event.get())) {
            // Only the first alert counts, since a later one would say nothing about the step into
            // view.
            alertTick = event->startFrame;
            break;
        }
    if (c.alerted)
        EXPECT_EQ(alertTick, stepIntoView);
    else
        EXPECT_EQ(alertTick, -1) << "no alert event";
    // The flag is checked besides the event, so an alert that was set but not recorded is noticed
    // too.
    EXPECT_EQ(e.isAlerted, c.alerted);
}

}  // namespace
