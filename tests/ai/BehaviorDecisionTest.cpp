/*
 * Runs enemy decisions on small text maps and checks the cell, facing and route that come out. The
 * movement cases build an alerted enemy with a list of behaviours, feed its knowledge by hand and
 * let its selector choose from a fixed random seed; the last cell of the move is the result
 * compared. The grenade cases call the throwing behaviour directly, without the selector. In the
 * maps the last string is z = 0 and x counts from the left; facing 0 looks towards higher z and 90
 * towards higher x. Rooms, markers and knowledge have to be in place before the decision is asked
 * for.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

#include "ActionFixture.h"
#include "ai/EnemyCharacter.h"
#include "ai/TacticalPosition.h"
#include "ai/behaviours/AlertedFleeRoom.h"
#include "ai/behaviours/BehaviorFactory.h"
#include "ai/behaviours/BehaviorKnowledge.h"
#include "ai/behaviours/EnemyPlaceFinder.h"
#include "ai/behaviours/ThrowGrenadeBehavior.h"
#include "ai/controllers/MoveAlongCurvedPathAI.h"
#include "ai/controllers/ThrowGrenadeAI.h"
#include "combat/equipment/Grenade.h"
#include "engine/random/Random.h"
#include "grid/CharacterPlacementPath.h"
#include "grid/LineHelper.h"
#include "mission/Room.h"

namespace {

// One enemy deciding with a list of behaviours built by the factory, as its spawn point builds them.
class BehaviorDecisionTest : public ActionTest {
protected:
    void SetUp() override {
        ActionTest::SetUp();
        GameRecording::BeginTurn();
    }
    // The order of kinds is their priority: the selector asks behaviours in the order they were
    // added and stops at the first that yields a controller. An empty list leaves the caller to
    // add its own behaviours.
    EnemyCharacter& decider(char name, std::vector<BehaviorKind> kinds) {
        EnemyCharacter& e = foe(name);
        e.place.maxPathDistance = 6;
        e.sight.angleOfView = 40;
        e.isAlerted = true;
        for (BehaviorKind k : kinds) e.behaviorSelectorForAlerted.addBehavior(makeBehavior(k, e));
        return e;
    }
    // The move the enemy's alerted list chooses, after a fresh seed; the claims of an earlier decision go.
    MoveAlongCurvedPathAI* decide(EnemyCharacter& e, uint32_t seed = 11) {
        // A chosen move claims its destination, and a claimed cell is refused as a goal. Without
        // this sweep a second decision could not pick the same cell again.
        for (int z = 0; z < grid_->length(); ++z)
            for (int x = 0; x < grid_->width(); ++x) at(x, z).unclaim();
        // Controllers end with each action phase; an enemy deciding has none.
        e.dropOrdersAndControllers();
        // Seeding comes directly before the selection, so random draws made while the test was
        // being set up cannot shift the choice.
        engine::Random::Game().InitState(int32_t(seed));
        // Null means either that no behaviour yielded or that the controller is not a move along a
        // path. The next decide drops this controller, so keep the cell from endOf rather than the
        // move when comparing two decisions.
        return dynamic_cast<MoveAlongCurvedPathAI*>(e.behaviorSelectorForAlerted.selectAI(battle()));
    }
    // Passes a missing move through as null, so a test can compare the result with nullptr when it
    // expects no decision. The cell belongs to the grid and outlives the controller.
    static GridCell* endOf(MoveAlongCurvedPathAI* move) {
        return move ? move->pathToFollow->lastCell() : nullptr;
    }
    // World x and z equal the cell's coordinates. A marker counts for a room once that room's
    // FindTacticalPositions has run, so place the markers first.
    TacticalPosition& marker(int x, int z, float facing) {
        auto* tp = make<TacticalPosition>("Holding spot");
        tp->gameObject()->transform().setPosition({float(x), -0.5f, float(z)});
        tp->directionToFace = facing;
        return *tp;
    }
};

TEST(BehaviorFactoryTest, EveryKindIsBuiltWithItsDefaults) {
    EnemyCharacter e;
    // Walks the enum by value, taking MaintainPosition as its last entry; a kind added after it
    // would not be covered until this bound moves.
    for (int k = 0; k <= int(BehaviorKind::MaintainPosition); ++k)
        EXPECT_NE(makeBehavior(BehaviorKind(k), e), nullptr) << k;
}

TEST_F(BehaviorDecisionTest, AnAggressiveEnemyClosesInRepeatably) {
    setGrid({"............", "1..........2", "............"});
    grid_->addRoom({{0, 0, 11, 2}});
    EnemyCharacter& e = decider('1', {BehaviorKind::AggressiveSeekPlayer});
    e.personality->cellFuzzinessWeight = 5;
    PlayerCharacter& s = fighter('2');
    e.knowledge.seeSoldier(s);
    MoveAlongCurvedPathAI* move = decide(e);
    ASSERT_NE(move, nullptr);
    GridCell* end = endOf(move);
    // The two start 11 cells apart, so the chosen cell must lie less than 8 from the soldier.
    EXPECT_LT(GridCell::LinearDistanceBetweenCells(*end, cell('2')),
              GridCell::LinearDistanceBetweenCells(cell('1'), cell('2')) - 3);
    EXPECT_TRUE(end->isClaimed());
    // A longer path looks out half way.
    const CharacterPlacementPath& path = *move->pathToFollow;
    if (path.Length() > 2) {
        // Integer division picks the later of two middle cells: 5 places give index 2, 6 give
        // index 3. Paths of one or two places have no middle to check.
        const int32_t middle = path.Length() / 2;
        EXPECT_FLOAT_EQ(path.getPlacement(middle)->rot,
                        EnemyPlaceFinder::bestWayToLookFromCell(e, *path.getCell(middle), false));
    }
    EXPECT_EQ(endOf(decide(e)), end) << "the same seed gives the same choice";
}

TEST_F(BehaviorDecisionTest, ACowardlyEnemyFleesOutOfSightOrFallsBackBehindCover) {
    // A wall stub shelters the cells west of it; a low wall far west gives cover farther back.
    setGrid({"....#.....", ".h..#1...2", ".........."});
    grid_->addRoom({{0, 0, 9, 2}});
    // MaintainPosition stands second as the fallback. It would answer with the enemy's own cell,
    // so the check that the goal differs from that cell shows that fleeing was what yielded.
    EnemyCharacter& e = decider('1', {BehaviorKind::FleeOpponents, BehaviorKind::MaintainPosition});
    PlayerCharacter& s = fighter('2');
    // A soldier counts as engaged with the enemy by having it as his shooting target; seeing him
    // is recorded separately below.
    s.aim.personShootingAt = &e;
    e.knowledge.seeSoldier(s);
    GridCell* fled = endOf(decide(e));
    ASSERT_NE(fled, nullptr);
    EXPECT_NE(fled, &cell('1'));
    EXPECT_TRUE(LineHelper::shotBlocked(cell('2'), *fled));

    // Built outside the enemy's list and asked directly. The decision above must come first,
    // because the first selection creates the behaviorKnowledge that the engaged and support
    // counts come from.
    auto fallBack = makeBehavior(BehaviorKind::FallBack, e);
    ASSERT_TRUE(fallBack->areConditionsMet()) << "engaged 1, support 1";
    std::unique_ptr<CharacterAI> ai = fallBack->aiToApply();
    GridCell* behind = endOf(dynamic_cast<MoveAlongCurvedPathAI*>(ai.get()));
    ASSERT_NE(behind, nullptr);
    EXPECT_TRUE(behind->hasHalfCoverFromCell(cell('2')));
    // The enemy starts 4 cells from the soldier, so the new cell must be more than 5.5 away: cover
    // that is no farther back would not count as falling back.
    EXPECT_GT(GridCell::LinearDistanceBetweenCells(*behind, cell('2')),
              GridCell::LinearDistanceBetweenCells(cell('1'), cell('2')) + 1.5f);
}

// Both markers are in the enemy's room, so the choice rests on their facing. From (1, 3) the door
// at (6, 2) lies at about 101 degrees, 11 off the marker's 90; from (1, 1) it lies at about 79
// degrees, 101 off the marker's 180.
TEST_F(BehaviorDecisionTest, ADefensiveEnemyHoldsTheSpotThatWatchesTheDoor) {
    setGrid({"###########", "#.....#...#", "#..1..D...#", "#.....#...#", "###########"});
    Room& here = grid_->addRoom({{1, 1, 5, 3}}, {{6, 2}});
    grid_->addRoom({{7, 1, 9, 3}}, {{6, 2}});
    marker(1, 1, 180);  // a corner facing the wall
    marker(1, 3, 90);   // watches the door across the room
    here.FindTacticalPositions();
    EnemyCharacter& e = decider('1', {BehaviorKind::AlertedHoldTacticalPosition});
    // A sound at the door is the one thing this enemy knows of; no soldier is on the map.
    e.knowledge.hearSound(at(6, 2));
    MoveAlongCurvedPathAI* move = decide(e);
    ASSERT_NE(move, nullptr);
    EXPECT_EQ(endOf(move), &at(1, 3));
    // The move ends with the facing stored in the marker, not with the exact bearing to the door.
    EXPECT_FLOAT_EQ(move->pathToFollow->lastPlacement()->rot, 90);

    // With no holding spot in its room it has nothing to hold.
    here.tacticalPositions.clear();
    e.orders.myAI = nullptr;
    EXPECT_EQ(decide(e), nullptr);
}

TEST_F(BehaviorDecisionTest, UnderFireItLeavesForAHoldingSpotOutOfTheSoldiersLine) {
    setGrid({"#######", "#..#..#", "#.....#", "#1...2#", "#######"});
    Room& room = grid_->addRoom({{1, 1, 5, 3}});
    marker(2, 1, 0);   // in the soldier's line
    marker(2, 3, 90);  // behind the wall stub
    room.FindTacticalPositions();
    EnemyCharacter& e = decider('1', {BehaviorKind::FromCombatMoveToTacticalPosition});
    PlayerCharacter& s = fighter('2');
    s.aim.personShootingAt = &e;
    e.knowledge.seeSoldier(s);
    // Checks the map itself before the decision, so a wrong wall layout shows up here and not as a
    // wrong choice of spot. The line from (5, 1) to (2, 3) is cut by the stub at (3, 3), while the
    // row z = 1 to the other marker is open.
    ASSERT_TRUE(LineHelper::shotBlocked(cell('2'), at(2, 3)));
    MoveAlongCurvedPathAI* move = decide(e);
    ASSERT_NE(move, nullptr);
    EXPECT_EQ(endOf(move), &at(2, 3));
    EXPECT_FLOAT_EQ(move->pathToFollow->lastPlacement()->rot, 90);
}

// Where an alerted enemy goes from the middle room B when it knows of soldiers in some rooms. B's doors lead
// to C (listed first), A and E; C and E share a door, A touches only B.
TEST_F(BehaviorDecisionTest, AnAlertedEnemyHoldsOrFleesToTheRoomItsKnowledgeLeaves) {
    setGrid({"#############", "#...#..1.2..#", "#...#.......#", "#5..D.......#", "#...##D###D##",
             "#...#...#...#", "#...#...#...#", "#...#4..D..3#", "#############"});
    // The order of the door lists is part of the test: B names the door to C before those to A and
    // E, and the first case expects C because of it.
    Room& a = grid_->addRoom({{1, 1, 3, 7}}, {{4, 5}});
    Room& c = grid_->addRoom({{5, 1, 7, 3}}, {{6, 4}, {8, 1}});
    Room& e3 = grid_->addRoom({{9, 1, 11, 3}}, {{8, 1}, {10, 4}});
    Room& b = grid_->addRoom({{5, 5, 11, 7}}, {{6, 4}, {4, 5}, {10, 4}});
    // One holding spot for each room, in the order A, C, E, B, so the goal cell tells which room
    // was chosen.
    marker(1, 1, 90);
    marker(7, 3, 0);
    marker(11, 3, 0);
    marker(11, 6, 270);
    for (Room* r : {&a, &c, &e3, &b}) r->FindTacticalPositions();
    struct Case {
        const char* what;
        BehaviorKind kind;
        std::vector<char> known;  // the soldiers the enemy has seen
        GridCell* to;             // none: the behaviour gives way to the next one
    };
    const Case cases[] = {
        {"a soldier in its room: the first room no soldier is believed in",
         BehaviorKind(-1),
         {'2'},
         &at(7, 3)},
        {"soldiers elsewhere: only a room none of them is next to", BehaviorKind(-1), {'3'}, &at(1, 1)},
        {"every free room lies next to a soldier's", BehaviorKind(-1), {'4', '5'}, nullptr},
        {"holding its own room instead", BehaviorKind::AlertedHoldTacticalPosition, {'3'}, &at(11, 6)},
    };
    // The four soldiers stand on the map in each case, but the enemy acts on those it has seen. In
    // the first case '4' really is in room C, yet C is the expected refuge because the enemy knows
    // of '2' alone.
    std::map<char, PlayerCharacter*> soldiers;
    for (char n : {'2', '3', '4', '5'}) soldiers[n] = &fighter(n);
    EnemyCharacter& e = decider('1', {});
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        // The same enemy serves each case. A soldier left over from the case before would rule out
        // rooms, and a leftover behaviour would be asked ahead of the new one.
        e.knowledge.knownPlayerSoldiers.clear();
        e.behaviorSelectorForAlerted.behaviors.clear();
        // The value -1 is no real kind; it marks the cases that build AlertedFleeRoom directly and
        // must not reach makeBehavior.
        if (int(k.kind) < 0)
            e.behaviorSelectorForAlerted.addBehavior(std::make_unique<AlertedFleeRoom>(e));
        else
            e.behaviorSelectorForAlerted.addBehavior(makeBehavior(k.kind, e));
        for (char n : k.known) e.knowledge.seeSoldier(*soldiers[n]);
        MoveAlongCurvedPathAI* move = decide(e);
        // Room A's spot (1, 1) is about 8.5 cells from the enemy in a straight line, more than its
        // maxPathDistance of 6, so fleeing to a room is not cut to one turn's reach. For the case
        // that yields nothing, both sides are null.
        EXPECT_EQ(endOf(move), k.to);
        // The way there looks out half way.
        if (move && move->pathToFollow->Length() > 2) {
            const CharacterPlacementPath& path = *move->pathToFollow;
            const int32_t middle = path.Length() / 2;
            EXPECT_FLOAT_EQ(path.getPlacement(middle)->rot,
                            EnemyPlaceFinder::bestWayToLookFromCell(e, *path.getCell(middle), false));
        }
    }
}

TEST_F(BehaviorDecisionTest, ATacticalEnemyFlanksTheSoldierBehindTheLowWall) {
    // From where the enemy stands the soldier hides behind his low wall; the nearest flanking cell only
    // bounds the search, and the move goes to a later one that is nearer by path, around the wall stub.
    setGrid({".........", ".........", "....2....", "....h....", "...#.....", ".........", "h...1...."});
    grid_->addRoom({{0, 0, 8, 6}});
    EnemyCharacter& e = decider('1', {BehaviorKind::FlankOpponent});
    PlayerCharacter& s = fighter('2');
    e.knowledge.seeSoldier(s);
    // Confirms the starting position: without this cover the enemy would have no need to flank.
    ASSERT_TRUE(cell('2').hasHalfCoverFromCell(cell('1')));
    MoveAlongCurvedPathAI* move = decide(e);
    ASSERT_NE(move, nullptr);
    GridCell* end = endOf(move);
    EXPECT_EQ(end, &at(2, 2));
    // From (2, 2) to (4, 4) the bearing is 45 degrees. The same angle serves twice: to find the
    // cell he leans into and as the facing at the end of the path.
    const float toHim = EnemyPlaceFinder::angleToFaceCell(*end, cell('2'));
    // It flanks him leaning out past the wall stub.
    GridCell* lean = end->cellLeaningIntoForCover(toHim);
    ASSERT_NE(lean, nullptr);
    EXPECT_TRUE(lean->flanksCell(cell('2')));
    EXPECT_FLOAT_EQ(move->pathToFollow->lastPlacement()->rot, toHim);
    // Holds for each cell of the route and not just its end: a shorter way that brushed past the
    // soldier within 2 cells would fail. The goal itself is about 2.83 away.
    for (int32_t i = 0; i < move->pathToFollow->Length(); ++i)
        EXPECT_GE(GridCell::LinearDistanceBetweenCells(*move->pathToFollow->getCell(i), cell('2')), 2);
    EXPECT_EQ(endOf(decide(e)), end);
}

// Adds a crouched thrower and three stacked soldiers to the decision fixture. The flag hasGrenade
// is set here but the item itself is not, so a test can choose what sits in the slot.
class GrenadeBehaviorTest : public BehaviorDecisionTest {
protected:
    void SetUp() override {
        BehaviorDecisionTest::SetUp();
        // The squad stacks behind a low wall at the far side; the thrower crouches behind its own, with a
        // wedged and a locked door beside it.
        setGrid({"............", ".W.......2..", ".1h.....h3..", ".L.......4..", "............"});
        grid_->addRoom({{0, 0, 11, 4}});
        e = &foe('1');
        e->hasGrenade = true;
        for (char c : {'2', '3', '4'}) fighter(c);
        fighters = battle().playerCharacters;
        fighters[1]->aim.personShootingAt = e;
        // Made by hand because these tests call the behaviour directly; normally the first
        // selection creates it.
        e->behaviorKnowledge = std::make_shared<BehaviorKnowledge>(*e);
        e->behaviorKnowledge->refreshKnowledge(battle());
    }
    // Fills the gear slot the throw takes its blast radii from and leaves hasGrenade alone. Both
    // are needed: the flag lets the behaviour apply, the item makes aiToApply yield a controller.
    Grenade& giveGrenade() {
        auto* g = make<Grenade>("Grenade");
        g->consumableType = EquipmentPiece::ConsumableType::Grenade;
        e->gear.itemOne = g;
        return *g;
    }
    EnemyCharacter* e = nullptr;
    std::vector<engine::Ref<PlayerCharacter>> fighters;
};

TEST_F(GrenadeBehaviorTest, AThrowerInCoverThrowsIntoTheStackedSoldiers) {
    ThrowGrenadeBehavior throwIt(*e);
    // Asked before the item is handed over: the conditions look at the flag and the situation, not
    // at the slot.
    ASSERT_TRUE(throwIt.areConditionsMet());
    Grenade& g = giveGrenade();
    std::unique_ptr<CharacterAI> ai = throwIt.aiToApply();
    auto* thrower = dynamic_cast<ThrowGrenadeAI*>(ai.get());
    ASSERT_NE(thrower, nullptr);
    GridCell* target = thrower->targetCell;
    ASSERT_NE(target, nullptr);
    EXPECT_TRUE(target->occupants.empty());
    // The thrower has to stand outside the outer radius while each soldier is inside the inner
    // one, so the target is bounded from both sides.
    EXPECT_GT(GridCell::LinearDistanceBetweenCells(*target, cell('1')), float(g.outerEffectRadius));
    for (char c : {'2', '3', '4'})
        EXPECT_LT(GridCell::LinearDistanceBetweenCells(*target, cell(c)), float(g.innerEffectRadius)) << c;
    EXPECT_FALSE(e->hasGrenade) << "choosing the throw uses the grenade up";
    EXPECT_FALSE(throwIt.areConditionsMet());
    // Choosing a target treats doors beside the thrower as open for a moment. Each must get back
    // the state it had, wedged or locked, and not merely end up closed.
    EXPECT_EQ(at(1, 3).myDoorState, GridCell::doorState::Wedged);
    EXPECT_EQ(at(1, 1).myDoorState, GridCell::doorState::Locked);
}

// The last three arguments are inner radius 3, outer radius 6 and outer damage 25. A soldier
// nearer than 3 adds 150, one from 3 up to the outer radius adds 25, and the throwing distance
// rounded up is added once somebody is hit: (6, 4) is 6.32 from (0, 2), so 25 + 7 = 32.
TEST_F(BehaviorDecisionTest, AThrowIsScoredByWhoTheBlastReachesAndHowFarItFlies) {
    setGrid({"............", "........#...", "1.......#...", "........#...", "............"});
    GridCell& from = cell('1');  // (0, 2)
    struct Case {
        const char* what;
        std::pair<int, int> candidate;
        std::vector<std::pair<int, int>> soldiers;
        float score;
    } cases[] = {
        {"two within the inner radius, 7 cells out", {7, 2}, {{7, 1}, {7, 3}}, 150 + 150 + 7},
        {"one at 4 from a candidate 6.32 out", {6, 4}, {{10, 4}}, 25 + 7},
        {"exactly the inner radius adds the outer damage", {7, 4}, {{10, 4}}, 25 + 8},
        {"a candidate exactly the outer radius out is not scored", {6, 2}, {{6, 1}}, 0},
        {"2 cells behind the wall still counts", {7, 2}, {{9, 2}}, 150 + 7},
        {"2.24 cells behind the wall does not", {7, 2}, {{9, 3}}, 0},
        {"nobody in reach", {11, 0}, {{0, 0}}, 0},
    };
    // With nobody reached the score is 0 and not the bare distance, so a far but useless cell
    // cannot beat a near one that hits. Both radii are exclusive at their edge, which the cases at
    // exactly 3 and exactly 6 pin down.
    for (const Case& c : cases) {
        std::vector<GridCell*> soldiers;
        for (auto [x, z] : c.soldiers) soldiers.push_back(&at(x, z));
        EXPECT_FLOAT_EQ(ThrowGrenadeBehavior::scoreCandidate(from, at(c.candidate.first, c.candidate.second),
                                                             soldiers, 3, 6, 25),
                        c.score)
            << c.what;
    }
}

TEST_F(GrenadeBehaviorTest, NoSoldierInTheGameLeavesNothingToThrowAt) {
    Grenade& g = giveGrenade();
    // Pooled soldiers are still listed among the player characters but count as out of the game,
    // so no cell scores.
    for (auto& f : fighters) f->life.isPooled = true;
    EXPECT_EQ(
        ThrowGrenadeBehavior::bestTarget(*e, g.innerEffectRadius, g.outerEffectRadius, g.outerBaseDamage),
        nullptr);
    ThrowGrenadeBehavior throwIt(*e);
    EXPECT_EQ(throwIt.aiToApply(), nullptr);
    // A throw that finds no target must not spend the grenade; the flag goes when a controller is
    // really made.
    EXPECT_TRUE(e->hasGrenade);
}

// Walls shut the thrower in at (1, 2), leaving the door at (2, 2) as the way out for the grenade.
// The controller records that door for opening and needs no cell to lean into, since the throw
// goes straight ahead.
TEST_F(BehaviorDecisionTest, AThrowThroughTheClosedDoorBesideItOpensThatDoor) {
    setGrid({"############", "###......2..", "#1D......3..", "###......4..", "############"});
    grid_->addRoom({{1, 1, 11, 3}});
    EnemyCharacter& e = foe('1');
    for (char c : {'2', '3', '4'}) fighter(c);
    auto* g = make<Grenade>("Grenade");
    g->consumableType = EquipmentPiece::ConsumableType::Grenade;
    e.gear.itemOne = g;
    e.hasGrenade = true;
    ThrowGrenadeBehavior throwIt(e);
    std::unique_ptr<CharacterAI> ai = throwIt.aiToApply();
    auto* thrower = dynamic_cast<ThrowGrenadeAI*>(ai.get());
    ASSERT_NE(thrower, nullptr);
    EXPECT_EQ(thrower->doorToOpen, &at(2, 2));
    EXPECT_EQ(thrower->cellLeaningInto, nullptr);
    EXPECT_FLOAT_EQ(thrower->angleRotatingTo, cell('1').angleToFaceCell(*thrower->targetCell));
    EXPECT_EQ(at(2, 2).myDoorState, GridCell::doorState::Closed) << "the choice only pretends it open";
}

// The flag says there is a grenade but the slot holds something else. The behaviour yields
// nothing, keeps the flag and leaves the door beside it as it was.
TEST_F(GrenadeBehaviorTest, AnotherItemInTheGrenadeSlotThrowsNothing) {
    ThrowGrenadeBehavior throwIt(*e);
    e->gear.itemOne = make<EquipmentPiece>("Medpack");
    EXPECT_EQ(throwIt.aiToApply(), nullptr);
    EXPECT_TRUE(e->hasGrenade);
    EXPECT_EQ(at(1, 3).myDoorState, GridCell::doorState::Wedged);
}

}  // namespace
