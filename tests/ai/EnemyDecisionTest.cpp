/*
 * Covers what an enemy does with its turn: patrol routes and their arithmetic, the alerted list of
 * behaviours, pursuit, stepping aside for a ghost and running from a grenade. Most tests set the
 * enemy's state by hand, call chooseAIForRound and inspect the controller left in orders.myAI.
 * That slot is emptied between decisions where a test looks at several rounds. The last two tests
 * instead advance time, by ticks or whole frames.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ActionFixture.h"
#include "ai/EnemyCharacter.h"
#include "ai/PatrolPoint.h"
#include "ai/behaviours/BehaviorKnowledge.h"
#include "ai/controllers/MoveAlongCurvedPathAI.h"
#include "ai/controllers/MoveAlongCurvedPathPreFirstTurnAI.h"
#include "combat/Statistics.h"
#include "engine/core/Object.h"
#include "grid/CharacterPlacementPath.h"
#include "grid/CurvedPath.h"
#include "grid/PathHelper.h"
#include "mission/Room.h"

namespace {

// A behaviour that always applies and answers a controller or none, counting how often it was asked.
class Scripted : public Behavior {
public:
    Scripted(EnemyCharacter& e, bool yields, int& asked) : Behavior(e), yields_(yields), asked_(&asked) {}
    bool areConditionsMet() override { return true; }
    // Counts the call before deciding what to return, so a behaviour that yields nothing still
    // shows that it was asked. When it yields, the move is a single place on the enemy's own cell.
    std::unique_ptr<CharacterAI> aiToApply() override {
        ++*asked_;
        if (!yields_) return nullptr;
        auto path = std::make_shared<CharacterPlacementPath>();
        path->AddPlace(std::make_shared<CharacterPlacement>(character->MyGridCell(), 0.f));
        return character->moveAlong(path);
    }

private:
    bool yields_;
    // Points at a counter local to the test, which has to outlive the calls to aiToApply.
    int* asked_;
};

class EnemyDecisionTest : public ActionTest {
protected:
    void SetUp() override {
        setGrid({"........", "........", "........"});
        GameRecording::BeginTurn();
    }
    PatrolPoint& point(int x, int z) {
        engine::Object* o = engine::Object::Create("point");
        o->transform().setPosition({float(x), -0.5f, float(z)});
        return *o->AddComponent<PatrolPoint>();
    }
    // Replaces the enemy's previous patrol, so a reference returned earlier must not be used after
    // a second call. Init comes last because it checks the increment against the number of points.
    EnemyCharacter::PatrolInfo& patrol(EnemyCharacter& e, const std::vector<std::pair<int, int>>& cells,
                                       bool loops, int increment = 1) {
        e.myPatrolInfo = std::make_shared<EnemyCharacter::PatrolInfo>();
        e.myPatrolInfo->doesPatrol = true;
        e.myPatrolInfo->patrolLoops = loops;
        e.myPatrolInfo->patrolIncrement = increment;
        for (auto [x, z] : cells) e.myPatrolInfo->patrolPoints.emplace_back(&point(x, z));
        e.myPatrolInfo->Init(e);
        return *e.myPatrolInfo;
    }
};

TEST_F(EnemyDecisionTest, RoutesVisitTheirPointsBackAndForthOrInALoop) {
    EnemyCharacter& e = enemy(at(0, 0));
    for (bool loops : {false, true}) {
        SCOPED_TRACE(loops);
        EnemyCharacter::PatrolInfo& p = patrol(e, {{1, 0}, {2, 0}, {3, 0}}, loops);
        std::vector<int> visited;
        // nextPatrolIndex counts on from patrolIndex, so each answer is stored before the next
        // call. From index 2 of three points the loop goes on to 0, while the other route turns
        // round and goes to 1.
        for (int i = 0; i < 5; ++i) visited.push_back(p.patrolIndex = p.nextPatrolIndex());
        EXPECT_EQ(visited, loops ? std::vector<int>({1, 2, 0, 1, 2}) : std::vector<int>({1, 2, 1, 0, 1}));
    }
}

// The size of the increment is limited to one less than the number of points and its sign is kept:
// with 3 points, 3 becomes 2 and -5 becomes -2. Zero becomes 1, and so does any step on a route
// with one point, where the limit itself would be 0.
TEST_F(EnemyDecisionTest, IncrementsThatCannotWalkTheRouteAreBroughtIntoRange) {
    EnemyCharacter& e = enemy(at(0, 0));
    struct Case {
        int points, increment, expected;
    };
    for (Case c : {Case{3, 3, 2}, Case{3, -5, -2}, Case{3, 0, 1}, Case{1, 4, 1}, Case{4, 2, 2}}) {
        SCOPED_TRACE(std::to_string(c.points) + " points, increment " + std::to_string(c.increment));
        std::vector<std::pair<int, int>> cells;
        for (int i = 0; i < c.points; ++i) cells.push_back({i + 1, 1});
        EnemyCharacter::PatrolInfo& p = patrol(e, cells, true, c.increment);
        EXPECT_EQ(p.patrolIncrement, c.expected);
        // Negative steps have to wrap upwards: from index 0 with -2 and 3 points the next index is
        // 1, whereas C++ remainder alone would give -2.
        for (int i = 0; i < 6; ++i) {
            p.patrolIndex = p.nextPatrolIndex();
            ASSERT_GE(p.patrolIndex, 0);
            ASSERT_LT(p.patrolIndex, c.points);
        }
    }
}

// With one point the next point is the same one again, and a reach of 12 would leave room to keep
// adding it. Each route must still end, and standing on the point already must give a path, not
// null.
TEST_F(EnemyDecisionTest, AOnePointRouteEndsOnItsPointAndTheTurnsRouteIsBounded) {
    EnemyCharacter& e = enemy(at(0, 0));
    e.place.maxPathDistance = 12;
    patrol(e, {{3, 0}}, true);
    std::shared_ptr<CharacterPlacementPath> first = e.myPatrolInfo->patrolPathForThisTurn();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->lastCell(), &at(3, 0));
    e.placeOnCell(at(3, 0));
    std::shared_ptr<CharacterPlacementPath> second = e.myPatrolInfo->patrolPathForThisTurn();
    ASSERT_TRUE(second);
    EXPECT_EQ(second->lastCell(), &at(3, 0));
}

TEST_F(EnemyDecisionTest, APatrollerStopsAtItsReachAndHeadsForTheSamePointNextTurn) {
    EnemyCharacter& e = enemy(at(0, 0));
    e.place.maxPathDistance = 3;
    patrol(e, {{0, 0}, {7, 0}}, false);
    std::shared_ptr<CharacterPlacementPath> route = e.myPatrolInfo->patrolPathForThisTurn();
    ASSERT_TRUE(route);
    // Point 1 is 7 cells away and the reach is 3, so the route is cut on the way. The index moves
    // on when a point is reached, which keeps him aimed at the same point next turn.
    EXPECT_LE(route->physicalLength(), 3.0f);
    EXPECT_GT(route->Length(), 1);
    EXPECT_EQ(e.myPatrolInfo->patrolIndex, 0) << "point 1 not reached: headed for again";
}

TEST_F(EnemyDecisionTest, AnAlertedPatrollerFightsThreeTurnsThenPatrolsAgain) {
    EnemyCharacter& e = enemy(at(0, 0));
    e.place.maxPathDistance = 10;
    patrol(e, {{4, 0}, {4, 2}}, true);
    int asked = 0;
    e.behaviorSelectorForAlerted.addBehavior(std::make_unique<Scripted>(e, true, asked));
    e.becomeAlerted();
    // Three decisions go to the alerted list. The fourth finds the alert over, so the scripted
    // behaviour is not asked again and the half speed walk shows that the patrol has resumed.
    for (int turn = 0; turn < 3; ++turn) {
        e.orders.myAI.reset();
        e.chooseAIForRound(battle());
        EXPECT_TRUE(e.isAlerted);
    }
    EXPECT_EQ(asked, 3);
    e.orders.myAI.reset();
    e.chooseAIForRound(battle());
    EXPECT_FALSE(e.isAlerted);
    EXPECT_EQ(asked, 3);
    auto* walk = dynamic_cast<MoveAlongCurvedPathAI*>(e.orders.myAI.get());
    ASSERT_NE(walk, nullptr);
    EXPECT_TRUE(walk->isHalfSpeed);
}

TEST_F(EnemyDecisionTest, ListsFallThroughAndAMarksmanNeverDecides) {
    EnemyCharacter& e = enemy(at(0, 0));
    grid_->addRoom({{0, 0, 7, 2}});
    int first = 0, second = 0, third = 0;
    e.behaviorSelectorForAlerted.addBehavior(std::make_unique<Scripted>(e, false, first));
    e.behaviorSelectorForAlerted.addBehavior(std::make_unique<Scripted>(e, true, second));
    e.behaviorSelectorForAlerted.addBehavior(std::make_unique<Scripted>(e, true, third));
    EXPECT_FALSE(e.behaviorKnowledge);
    e.isAlerted = true;
    e.chooseAIForRound(battle());
    EXPECT_TRUE(e.behaviorKnowledge) << "made by the first selection";
    EXPECT_TRUE(e.orders.myAI);
    // The first behaviour applies but yields nothing, so the second is asked; it yields, so the
    // third is never reached.
    EXPECT_EQ(std::vector<int>({first, second, third}), std::vector<int>({1, 1, 0}));

    e.orders.myAI.reset();
    e.isMarksman = true;
    e.chooseAIForRound(battle());
    EXPECT_FALSE(e.orders.myAI);
    // The count stays at 1: a marksman does not even consult its list.
    EXPECT_EQ(second, 1);
}

TEST_F(EnemyDecisionTest, APursuerHeadsForTheSoldierItKnows) {
    grid_->addRoom({{0, 0, 7, 2}});
    EnemyCharacter& e = enemy(at(0, 0));
    e.place.maxPathDistance = 10;
    PlayerCharacter& s = soldier(at(6, 2));
    e.isPursuer = true;
    e.chooseAIForRound(battle());
    // Being a pursuer is not enough, since the soldier is on the map but has not been seen yet.
    EXPECT_FALSE(e.orders.myAI) << "knows of no one";
    e.knowledge.seeSoldier(s);
    e.chooseAIForRound(battle());
    auto* chase = dynamic_cast<MoveAlongCurvedPathAI*>(e.orders.myAI.get());
    ASSERT_NE(chase, nullptr);
    EXPECT_EQ(e.guyPursuing.get(), &s);
    // The chase claims the soldier's own cell as its goal, although an ordinary search may not end
    // on a soldier's cell.
    EXPECT_TRUE(at(6, 2).isClaimed());
}

TEST_F(EnemyDecisionTest, CellsTheSearchMayUse) {
    EnemyCharacter& e = enemy(at(0, 0));
    soldier(at(1, 0));
    EnemyCharacter& standing = enemy(at(2, 0));
    (void)standing;
    at(3, 0).claim();
    // Its own cell is allowed despite being occupied, by itself.
    EXPECT_TRUE(e.allowedToGoToCell(at(0, 0)));
    EXPECT_FALSE(e.allowedToGoToCell(at(1, 0))) << "a soldier's cell";
    // An enemy with no controller is not going to move away, so its cell counts as taken.
    EXPECT_FALSE(e.allowedToGoToCell(at(2, 0))) << "an enemy without a controller";
    EXPECT_FALSE(e.allowedToGoToCell(at(3, 0))) << "claimed";
    EXPECT_TRUE(e.allowedToGoToCell(at(4, 0)));
}

TEST_F(EnemyDecisionTest, AHiddenEnemyWhereAGhostEndsStepsAsideAndTheCellsFollow) {
    grid_->addRoom({{0, 0, 7, 2}});
    EnemyCharacter& e = enemy(at(3, 1));
    e.look.isHidden = true;
    PlayerCharacter& s = soldier(at(0, 0));
    // The soldier's path ends on the cell where the hidden enemy stands; this is the clash the
    // decision has to resolve.
    auto path = PathHelper::findPathAStar(s, at(3, 1), false);
    ASSERT_TRUE(path);
    auto& ghost =
        static_cast<MoveAlongCurvedPathAI&>(s.assignController(std::make_unique<MoveAlongCurvedPathAI>(
            s, path, std::make_shared<CurvedPath>(*path->placements, false, true))));
    ghost.isGhost = true;
    ghost.endPlace = CharacterPlacement(&at(3, 1), 0);
    e.chooseAIForRound(battle());
    GridCell* now = e.MyGridCell();
    ASSERT_NE(now, &at(3, 1));
    // The limit of 1.01 accepts a neighbour along a row or column and excludes a diagonal one,
    // which is about 1.41 away.
    EXPECT_LT(GridCell::LinearDistanceBetweenCells(*now, at(3, 1)), 1.01f);
    EXPECT_TRUE(at(3, 1).occupants.empty());
    // The move has to update both cells: the old one forgets the enemy and the new one lists it
    // exactly once. Validate then looks for disagreements in the grid as a whole.
    ASSERT_EQ(now->occupants.size(), 1u);
    EXPECT_EQ(now->occupants[0].get(), &e);
    EXPECT_TRUE(grid_->manager().Validate().empty());
}

}  // namespace

namespace {

TEST_F(EnemyDecisionTest, AnEnemyRunsFromAGrenadeAfterTwiceItsReactionTime) {
    grid_->addRoom({{0, 0, 7, 2}});
    EnemyCharacter& e = enemy(at(2, 1));
    e.place.maxPathDistance = 10;
    e.seeGrenade(at(3, 1), 2);
    const float wait = e.timeToRunFromGrenade;
    EXPECT_FLOAT_EQ(wait, 2 * Statistics::reactionTime(float(e.record.myInfo->reaction.rating), 10, 0));
    int ticks = 0;
    // Time is moved by hand here, one recording step for each tick. The cap of 150 ends the loop
    // if the wait never runs out, and the time check below then fails unless the wait really was
    // that long.
    while (e.waitingToRunFromGrenade && ticks < 150) {
        GameRecording::currRoundTime += GameRecording::recordingDeltaTime;
        e.runFrameTick();
        ++ticks;
    }
    // The wait can end only on a tick, so the measured time may be off by one step, plus a little
    // for float rounding.
    EXPECT_NEAR(ticks * GameRecording::recordingDeltaTime, wait, GameRecording::recordingDeltaTime + 1e-4f);
    EXPECT_TRUE(e.avoidingGrenade);
    auto* run = dynamic_cast<MoveAlongCurvedPathAI*>(e.orders.myAI.get());
    ASSERT_NE(run, nullptr);
    ASSERT_TRUE(run->endPlace && run->endPlace->cell);
    // It starts 1 cell from the grenade and must end at least 3 away, on a cell it has claimed.
    EXPECT_GE(GridCell::LinearDistanceBetweenCells(*run->endPlace->cell, at(3, 1)), 3.0f);
    EXPECT_TRUE(run->endPlace->cell->isClaimed());
}

// The walk needs the first turn, a state before play and an enemy that is not hidden. His next
// point is 7 cells off, so he is still under way when the first frames end.
TEST_F(EnemyDecisionTest, BeforeTheFirstTurnAVisiblePatrollerWalksHisRouteLiveAndOnlyThen) {
    EnemyCharacter& e = enemy(at(0, 1));
    e.place.maxPathDistance = 10;
    e.look.isHidden = false;
    patrol(e, {{0, 1}, {7, 1}}, false);
    GameManager& gm = battle();
    gm.isFirstTurn = true;
    gm.state = GameManager::GameState::SelectingDoors;
    const float startX = e.gameObject()->transform().position().x;
    RunFrames(60);
    const float walked = e.gameObject()->transform().position().x - startX;
    EXPECT_GT(walked, 0.2f) << "he walks toward his next point while the doors are chosen";
    EXPECT_TRUE(dynamic_cast<MoveAlongCurvedPathPreFirstTurnAI*>(e.orders.myAI.get()));

    // Hidden, in a later turn or while the turn plays, nobody walks.
    gm.state = GameManager::GameState::TurnPlayback;
    const float atPause = e.gameObject()->transform().position().x;
    RunFrames(30);
    // Exact equality is right here, because a position that nobody writes to does not change at
    // all.
    EXPECT_EQ(e.gameObject()->transform().position().x, atPause);
    // The first decision of the action phase replaces the walk.
    e.chooseAIForRound(battle());
    EXPECT_FALSE(dynamic_cast<MoveAlongCurvedPathPreFirstTurnAI*>(e.orders.myAI.get()));
}

}  // namespace
