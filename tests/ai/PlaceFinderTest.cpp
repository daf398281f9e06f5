/*
 * Checks the ratings by which an enemy picks a cell and a heading, then the searches built on
 * them. The tests draw a small battlefield with setGrid, whose last string is the row z = 0, and
 * fill the enemy's knowledge by hand where memory matters. The results are compared with sums
 * worked out from the grid, or with a reading taken before a change. Tests that open a
 * PlaceFinderScratch::Search check that what is kept between searches still follows the ground and
 * the suppression.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ActionFixture.h"
#include "ai/EnemyCharacter.h"
#include "ai/TacticalPosition.h"
#include "ai/behaviours/BehaviorKnowledge.h"
#include "ai/behaviours/CellRating.h"
#include "ai/behaviours/EnemyPlaceFinder.h"
#include "ai/behaviours/PlaceFinderScratch.h"
#include "engine/random/Random.h"
#include "mission/Room.h"
#include "mission/Zone.h"

namespace {

using PF = EnemyPlaceFinder;

class PlaceFinderTest : public ActionTest {
protected:
    // Creates the behaviour knowledge only if the enemy has none yet, then refreshes it against
    // the current battle. The tests of the out-of-sight and flanking searches call it before they
    // search.
    void refresh(EnemyCharacter& e) {
        if (!e.behaviorKnowledge) e.behaviorKnowledge = std::make_shared<BehaviorKnowledge>(e);
        e.behaviorKnowledge->refreshKnowledge(battle());
    }
    // Only the world position ties the marker to the cell: x and z are the cell's coordinates, so
    // one cell is one unit wide.
    TacticalPosition& marker(GridCell& c, float facing) {
        auto* tp = make<TacticalPosition>("Holding spot");
        tp->gameObject()->transform().setPosition({float(c.xCoordinate), -0.5f, float(c.zCoordinate)});
        tp->directionToFace = facing;
        return *tp;
    }
};

// The centre is (1, 1) and z grows from the last string upwards, so (1, 2) lies at heading 0. A
// cell has no direction to itself; the fixed answer there is 90.
TEST_F(PlaceFinderTest, HeadingsRunClockwiseFromPlusZAndACellFacesItselfAt90) {
    setGrid({"...", ".1.", "..."});
    GridCell& c = cell('1');
    EXPECT_FLOAT_EQ(PF::angleToFaceCell(c, c), 90);
    EXPECT_FLOAT_EQ(PF::angleToFaceCell(c, at(1, 2)), 0);
    EXPECT_FLOAT_EQ(PF::angleToFaceCell(c, at(2, 1)), 90);
    EXPECT_FLOAT_EQ(PF::angleToFaceCell(c, at(1, 0)), 180);
    EXPECT_FLOAT_EQ(PF::angleToFaceCell(c, at(0, 1)), 270);
}

// Both sums share a base of 100. The own cell adds 3 for cover, giving 103; the cell two to the
// east adds 2 + 3 + 2, giving 107.
TEST_F(PlaceFinderTest, WithoutMemoryACellIsRatedByCoverDistancesAndDeaths) {
    setGrid({".....", ".1h..", "....."});
    EnemyCharacter& e = foe('1');
    // Own cell: the half cover beside it (3); every distance 0.
    EXPECT_FLOAT_EQ(PF::evaluateCell(e, cell('1')), 103);
    // Two cells east: 2 from the nearest enemy (itself), the same half cover, 2 from where it stands.
    EXPECT_FLOAT_EQ(PF::evaluateCell(e, at(3, 1)), 107);
    // The remembered death takes 10 from both cells, 107 to 97 and 103 to 93, so the loss is the
    // same for the near and the farther one.
    e.knowledge.observeDeath(at(3, 2), e);
    EXPECT_FLOAT_EQ(PF::evaluateCell(e, at(3, 1)), 97) << "a remembered death one cell away";
    EXPECT_FLOAT_EQ(PF::evaluateCell(e, cell('1')), 93) << "4 cells away still counts";
    e.usesAreaOfAvoidance = true;
    Zone* avoid = make<Zone>("Avoid");
    avoid->bottomLeftCellVec = {{3, 1}};
    // Equal corners make a zone of one cell, because both corners belong to it. That is why (3, 1)
    // is charged 100 while its neighbour (4, 1) is charged nothing.
    avoid->upperRightCellVec = {{3, 1}};
    e.areaOfAvoidance = avoid;
    EXPECT_FLOAT_EQ(CellRating(e).rateAreaOfOperations(at(3, 1)), -100);
    EXPECT_FLOAT_EQ(CellRating(e).rateAreaOfOperations(at(4, 1)), 0);
}

// The assertion that the two lean cells differ comes first; with a single lean cell a bonus of 8
// would not show that it is given once.
TEST_F(PlaceFinderTest, TwoLeanCellsGiveTheLeanBonusOnce) {
    setGrid({"2....", "#####", "..#..", "..1.."});
    EnemyCharacter& e = foe('1');
    PlayerCharacter& s = fighter('2');
    e.knowledge.seeSoldier(s);
    // The wall above lets the enemy lean right (heading 0) and left (heading 315); the soldier is out of
    // every line, so only the bonus is left.
    ASSERT_NE(cell('1').cellLeaningIntoForCover(0), cell('1').cellLeaningIntoForCover(315));
    // A bonus paid for each lean cell would give 16 here.
    EXPECT_FLOAT_EQ(CellRating(e).rateLineOfSightToKnownPlayers(cell('1')), 8);
    EXPECT_FLOAT_EQ(CellRating(e).rateLineOfSightToKnownPlayers(at(0, 0)), 0);
}

// The rating is read outside any search as the reference and inside a search as the value under
// test. The braces matter: the first search must end before the door closes, so that the second
// one meets lines kept from an earlier search.
TEST_F(PlaceFinderTest, LinesKeptFromSearchToSearchFollowADoorThatCloses) {
    setGrid({".......", ".1.O.2.", "......."});
    EnemyCharacter& e = foe('1');
    PlayerCharacter& s = fighter('2');
    e.knowledge.seeSoldier(s);
    GridCell& door = at(3, 1);
    const float throughOpenDoor = CellRating(e).rateLineOfSightToKnownPlayers(cell('1'));
    float kept = 0;
    {
        PlaceFinderScratch::Search search;
        EXPECT_EQ(CellRating(e).rateLineOfSightToKnownPlayers(cell('1')), throughOpenDoor);
    }
    door.setDoorState(GridCell::doorState::Closed);
    const float throughClosedDoor = CellRating(e).rateLineOfSightToKnownPlayers(cell('1'));
    // If the door made no difference to the rating, a stale line would go unnoticed, so the test
    // stops here in that case.
    ASSERT_NE(throughClosedDoor, throughOpenDoor);
    {
        PlaceFinderScratch::Search search;
        kept = CellRating(e).rateLineOfSightToKnownPlayers(cell('1'));
    }
    EXPECT_EQ(kept, throughClosedDoor) << "the next search sees the door closed";
}

// The kept lines follow the cells through GridCell::flagChanges(): each change below, made between two
// searches, alone turns the line between the two open.
TEST_F(PlaceFinderTest, LinesKeptFromSearchToSearchFollowEveryKindOfGroundChange) {
    struct Case {
        const char* what;
        char between;
        // A plain function pointer accepts only lambdas that capture nothing, so every change
        // works on the cell it is handed.
        void (*change)(GridCell&);
    };
    const std::vector<Case> cases = {
        {"a wall made passable", '#', [](GridCell& c) { c.setPassableFlag(true); }},
        {"a wall lowered", '#', [](GridCell& c) { c.setHeightValue(0); }},
        {"a closed door opened", 'D', [](GridCell& c) { c.setDoorState(GridCell::doorState::Open); }},
        {"a closed door taken out of a passable cell", 'D',
         [](GridCell& c) {
             c.setDoorFlag(false);
             c.setPassableFlag(true);
         }},
    };
    for (const Case& c : cases) {
        // The std::string is needed: adding a char to a bare literal would move a pointer instead
        // of joining text. The varied character lands at x = 3, midway between the enemy at 1 and
        // the soldier at 5.
        setGrid({".......", std::string(".1.") + c.between + ".2.", "......."});
        EnemyCharacter& e = foe('1');
        e.knowledge.seeSoldier(fighter('2'));
        GridCell& between = at(3, 1);
        float before = 0, after = 0;
        {
            PlaceFinderScratch::Search search;
            before = CellRating(e).rateLineOfSightToKnownPlayers(cell('1'));
        }
        c.change(between);
        // Read with no search open, this is the value the second search has to reproduce.
        const float fresh = CellRating(e).rateLineOfSightToKnownPlayers(cell('1'));
        ASSERT_NE(fresh, before) << c.what;
        {
            PlaceFinderScratch::Search search;
            after = CellRating(e).rateLineOfSightToKnownPlayers(cell('1'));
        }
        EXPECT_EQ(after, fresh) << c.what;
    }
}

// Same ground as the lean bonus test, where 8 is the bonus alone. Here the ground stays as it is
// and only the suppression changes between the searches, so the rating has to fall to 0.
TEST_F(PlaceFinderTest, LeansKeptFromSearchToSearchFollowSuppression) {
    setGrid({"2....", "#####", "..#..", "..1.."});
    EnemyCharacter& e = foe('1');
    e.knowledge.seeSoldier(fighter('2'));
    {
        PlaceFinderScratch::Search search;
        ASSERT_FLOAT_EQ(CellRating(e).rateLineOfSightToKnownPlayers(cell('1')), 8) << "leans both ways";
    }
    // A suppressed cell is no place to lean into.
    at(1, 0).setNumSuppressing(1);
    // Both neighbours are suppressed, since a single one left free could still serve as a lean.
    at(3, 0).setNumSuppressing(1);
    PlaceFinderScratch::Search search;
    EXPECT_FLOAT_EQ(CellRating(e).rateLineOfSightToKnownPlayers(cell('1')), 0);
}

// The ratings are first shown to react to the soldier, so the zeros after the memory loss mean
// that the memory is gone and not that it never counted.
TEST_F(PlaceFinderTest, MemoryLossLeavesOnlyTheViewAndTheFixedHeadings) {
    setGrid({".......", ".1...2.", "......."});
    EnemyCharacter& e = foe('1');
    PlayerCharacter& s = fighter('2');
    e.knowledge.seeSoldier(s);
    e.knowledge.hearSound(at(1, 2));
    EXPECT_NE(CellRating(e).rateLineOfSightToKnownPlayers(cell('1')), 0);
    EXPECT_FLOAT_EQ(PF::bestWayToLookFromCell(e, cell('1'), true), 90) << "the soldier in view wins";
    e.knowledge.sufferMemoryLoss();
    GridCell& c = cell('1');
    EXPECT_EQ(CellRating(e).rateLineOfSightToKnownPlayers(c), 0);
    EXPECT_EQ(CellRating(e).rateLineOfSightToKnownSounds(c), 0);
    EXPECT_EQ(CellRating(e).rateHiddenFromKnownPlayers(c), 0);
    EXPECT_EQ(CellRating(e).rateDistanceFromKnownPlayers(c), 0);
    float best = 0, bestRating = -1000;
    // Repeats the choice of heading by hand over the twelve headings 0, 30 and so on up to 330.
    // The strict comparison keeps the first of equal ratings, so a tie goes to the smaller
    // heading.
    for (int h = 0; h < 360; h += 30)
        if (float r = PF::rateAngleFromCell(e, c, float(h)); r > bestRating) {
            bestRating = r;
            best = float(h);
        }
    EXPECT_FLOAT_EQ(PF::bestWayToLookFromCell(e, c, true), best);
}

// Two penalties compete, one for the degrees off the soldier and one for the degrees off the
// sound, and the larger value, that is the milder one, counts. With one list empty its term is 0,
// which beats any negative term from the other.
TEST_F(PlaceFinderTest, AnEmptyListCancelsTheOtherAnglePenalty) {
    setGrid({".......", ".1...2.", "......."});
    EnemyCharacter& e = foe('1');
    PlayerCharacter& s = fighter('2');
    GridCell& c = cell('1');
    const float bare = PF::rateAngleFromCell(e, c, 0);
    e.knowledge.seeSoldier(s);
    EXPECT_FLOAT_EQ(PF::rateAngleFromCell(e, c, 0), bare) << "no sound: the person penalty is cancelled";
    e.knowledge.hearSound(at(1, 2));
    // The sound straight ahead costs nothing; the soldier 90 degrees off costs 90 x -0.15, the larger term.
    EXPECT_FLOAT_EQ(PF::rateAngleFromCell(e, c, 0), bare);
    // Without this the sound straight ahead would still be remembered next to the new one behind.
    e.knowledge.soundsHeard.clear();
    e.knowledge.hearSound(at(1, 0));
    // The sound term is now 180 x -0.3 = -54 and the soldier term 90 x -0.15 = -13.5. The larger
    // of the two is -13.5, so the soldier decides although the sound lies farther off.
    EXPECT_FLOAT_EQ(PF::rateAngleFromCell(e, c, 0), bare - 13.5f) << "sound behind: 180 x -0.3 is worse";
}

TEST_F(PlaceFinderTest, FuzzinessIsDrawnBetweenZeroAndItsWeight) {
    setGrid({"...", ".1.", "..."});
    EnemyCharacter& e = foe('1');
    // A fixed seed makes the draws the same in every run, so the check that they vary cannot fail
    // by chance.
    engine::Random::Game().InitState(7);
    e.personality->cellFuzzinessWeight = -5;
    bool varied = false;
    const float first = PF::rateFuzziness(e);
    for (int i = 0; i < 20; ++i) {
        const float f = PF::rateFuzziness(e);
        EXPECT_GE(f, -5);
        EXPECT_LE(f, 0);
        varied = varied || f != first;
    }
    EXPECT_TRUE(varied);
    // Read before the facing weight changes, as the reference for the comparison below.
    const float plain = PF::rateAngleFromCell(e, cell('1'), 0);
    e.personality->angleFuzzinessWeight = -5;
    EXPECT_FLOAT_EQ(PF::rateAngleFromCell(e, cell('1'), 0), plain)
        << "a negative facing fuzziness adds nothing";
}

// The room is a single row and the range is 1, so only the own cell and the avoided cell (1, 0)
// are in reach. Avoidance lowers a rating but does not forbid the cell: once the own cell is
// claimed, the avoided one is taken, and the search claims it.
TEST_F(PlaceFinderTest, AClaimedOwnCellIsGivenUpForTheNextAllowedCell) {
    setGrid({"1.."});
    grid_->addRoom({{0, 0, 2, 0}});
    EnemyCharacter& e = foe('1');
    Zone* avoid = make<Zone>("Avoid");
    avoid->bottomLeftCellVec = {{1, 0}};
    avoid->upperRightCellVec = {{1, 0}};
    e.areaOfAvoidance = avoid;
    e.usesAreaOfAvoidance = true;
    EXPECT_EQ(PF::idealSpotWithinRange(e, 1).cell, &cell('1')) << "unclaimed, its own cell rates better";
    cell('1').claim();
    const CharacterPlacement p = PF::idealSpotWithinRange(e, 1);
    EXPECT_EQ(p.cell, &at(1, 0));
    EXPECT_TRUE(at(1, 0).isClaimed());
}

// Both searches fall back to the enemy's own cell, but they treat it differently: the search away
// from a cell claims it, the search for cover leaves it unclaimed.
TEST_F(PlaceFinderTest, ReactionsStayPutWhenNothingBetterIsInReach) {
    setGrid({"....", ".1..", "...."});
    grid_->addRoom({{0, 0, 3, 2}});
    EnemyCharacter& e = foe('1');
    const CharacterPlacement away = PF::idealSpotAwayFromCell(e, 5, at(3, 1), 0);
    EXPECT_EQ(away.cell, &cell('1'));
    EXPECT_FLOAT_EQ(away.rot, 0);
    EXPECT_TRUE(cell('1').isClaimed());
    // The claim left by the first search has to go, or the last check could not tell whether the
    // cover search made one.
    cell('1').unclaim();
    const CharacterPlacement cover = PF::idealCoverOutOfSuppression(e, 5);
    EXPECT_EQ(cover.cell, &cell('1'));
    EXPECT_FLOAT_EQ(cover.rot, PF::bestWayToLookFromCell(e, cell('1'), true));
    EXPECT_FALSE(cell('1').isClaimed());
}

TEST_F(PlaceFinderTest, WithNoOpposingCellsEverythingIsOutOfSightAndNothingFlanks) {
    setGrid({"...", ".1.", "..."});
    grid_->addRoom({{0, 0, 2, 2}});
    EnemyCharacter& e = foe('1');
    refresh(e);
    // A diagonal step is about 1.41 long, so a range of 1.5 takes in the eight neighbours and the
    // cell itself. The count also guards the next check, which would hold for two empty lists as
    // well.
    ASSERT_EQ(cell('1').reachableCells(1.5f).size(), 9u);
    EXPECT_EQ(PF::outOfSightWithinRange(e, 1.5f).size(), cell('1').reachableCells(1.5f).size());
    EXPECT_TRUE(PF::flankingWithinRange(e, 1.5f).empty());
    EXPECT_TRUE(PF::flankingWithCoverWithinRange(e, 1.5f).empty());
}

// The soldier stands at (4, 2) with the low wall at (4, 1) south of him, and the enemy starts at
// (6, 0). Each placement found must deny him half cover and face him.
TEST_F(PlaceFinderTest, FlankingNeedsACellWithoutHalfCoverForTheTarget) {
    // The soldier hides behind a low wall from the south; from the east he is in the open.
    setGrid({"....2..", "....h..", "......1"});
    grid_->addRoom({{0, 0, 6, 2}});
    EnemyCharacter& e = foe('1');
    PlayerCharacter& s = fighter('2');
    e.knowledge.seeSoldier(s);
    refresh(e);
    for (const CharacterPlacement& p : PF::flankingWithinRange(e, 2)) {
        EXPECT_FALSE(cell('2').hasHalfCoverFromCell(*p.cell)) << p.cell->ToString();
        EXPECT_FLOAT_EQ(p.rot, PF::angleToFaceCell(*p.cell, cell('2')));
    }
    // The loop above passes without checking anything when the list is empty, so this line makes
    // sure that it ran.
    EXPECT_FALSE(PF::flankingWithinRange(e, 2).empty());
}

TEST_F(PlaceFinderTest, TacticalPositionsRateTheDoorsTheyWatch) {
    setGrid({"#####", "#1..#", "#...D", "#...#", "#D###"});
    // The rectangle names the first and last floor cells, both included. The doors lie outside it,
    // in the surrounding wall, and are passed separately.
    Room& room = grid_->addRoom({{1, 1, 3, 3}}, {{1, 0}, {4, 2}});
    GridCell* doorA = &at(1, 0);  // watched through (1, 1), straight south of the spot
    GridCell* doorB = &at(4, 2);  // watched through (3, 2)
    EnemyCharacter& e = foe('1');
    // The angle applies to each side of the facing. From (1, 3) the cell (1, 1) lies at 180 and
    // (3, 2) at about 117. Facing 150 they are 30 and about 33 degrees off, both inside 40; facing
    // 180 the second is about 63 off and drops out.
    e.sight.angleOfView = 40;
    TacticalPosition& tp = marker(cell('1'), 150);
    // Each door of interest inside the cone is worth 10, and 50 more come only when none of them
    // is missed. So 180 with both doors gives 10, while 180 with the first door alone gives 10 +
    // 50, plus 4 for the other door in view.
    struct Case {
        float facing;
        std::vector<GridCell*> doors;
        float expected;
    } cases[] = {
        {150, {doorA, doorB}, 70},    // both in the cone: 10 + 10 + 50
        {180, {doorA, doorB}, 10},    // the second door is out of the cone
        {180, {doorA}, 10 + 50 + 4},  // the other door in view counts without a facing test
        {0, {}, 0},                   // no doors of interest: no door part at all
    };
    for (const Case& c : cases) {
        tp.directionToFace = c.facing;
        EXPECT_FLOAT_EQ(PF::rateTacticalPosition(e, tp, c.doors), c.expected) << c.facing;
    }
    // Set only after the door cases, whose sums would otherwise include these points. The check
    // below then passes no doors, so that the spot's own qualities are all that is left.
    tp.isCorner = tp.isSneakSpot = true;
    tp.numAdjacentCover = 2;
    EXPECT_FLOAT_EQ(PF::rateTacticalPosition(e, tp, {}), 6 + 20 + 6);
    room.FindTacticalPositions();
    ASSERT_EQ(room.tacticalPositions.size(), 1u);
    const std::optional<CharacterPlacement> found = PF::findIdealTacticalPosition(e, room, {doorA});
    ASSERT_TRUE(found);
    EXPECT_EQ(found->cell, &cell('1'));
    // The last door case left the marker facing 0, and the placement takes over that heading
    // instead of turning towards the door.
    EXPECT_FLOAT_EQ(found->rot, tp.directionToFace);
}

}  // namespace
