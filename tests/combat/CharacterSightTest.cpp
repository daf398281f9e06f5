/*
 * Checks what a fighter can see and how he turns, leans, crouches and moves his legs. Sight rests
 * on sight.visibleCells, which the tests fill by hand, plus exceptions for adjacent cells, the
 * cell being turned to and the cell a target leans into. Some of the queries also write state:
 * they may end a lean or set aim.isTargetInCover, so the order of calls within a test matters.
 * Angles are in degrees, with 0 as north and 90 as +x. The last test covers VisibleCellList
 * itself, whose lookup must follow each change to its cells.
 */
#include <gtest/gtest.h>

#include "CombatantFixture.h"
#include "combat/CharacterAI.h"
#include "support/AsciiGrid.h"

namespace {

using SightTest = CombatantTest;

// A marksman gets no free view of his neighbours: the same adjacent cell is refused until it
// stands in his view list.
TEST_F(SightTest, AdjacentCellsAreSeenExceptByAMarksman) {
    AsciiGrid grid({".....", ".....", "....."});
    auto& s = soldier(grid.at(2, 1));
    s.sight.directionOfView = 0;
    // Nothing in the view list, yet the diagonal neighbour (1.41 away) is seen; two cells away is not.
    EXPECT_TRUE(s.canSeeTargetCell(grid.at(1, 0)));
    EXPECT_FALSE(s.canSeeTargetCell(grid.at(0, 1)));

    auto& marksman = enemy(grid.at(4, 1));
    marksman.isMarksman = true;
    EXPECT_FALSE(marksman.canSeeTargetCell(grid.at(3, 1)));
    marksman.sight.visibleCells = {&grid.at(3, 1)};
    EXPECT_TRUE(marksman.canSeeTargetCell(grid.at(3, 1)));

    // A soldier also sees the cell he is about to turn to, unless he is turning toward someone.
    s.aim.cellRotatingToFace = &grid.at(4, 2);
    EXPECT_TRUE(s.canSeeTargetCell(grid.at(4, 2)));
    s.aim.rotatingToFaceGuy = true;
    EXPECT_FALSE(s.canSeeTargetCell(grid.at(4, 2)));
}

TEST_F(SightTest, LeaningWithoutALeanCellEndsTheLean) {
    AsciiGrid grid({".....", ".....", "....."});
    auto& s = soldier(grid.at(2, 1));
    // Leaning with no cellLeaningInto is a state the sight check resolves by itself: it ends the
    // lean, puts back the direction saved when the lean began (45, not 90) and raises
    // observedDoorChange. Asking what he sees can therefore change where he looks.
    s.body.isLeaning = true;
    s.sight.directionOfView = 90;
    s.sight.directionWhenStartedLeaning = 45;
    EXPECT_TRUE(s.canSeeTargetCell(grid.at(3, 1)));
    EXPECT_FALSE(s.body.isLeaning);
    EXPECT_EQ(s.sight.directionOfView, 45);
    EXPECT_TRUE(s.sight.observedDoorChange);
}

TEST_F(SightTest, ALeaningTargetSeenOnlyWhereHeLeansIsInCover) {
    AsciiGrid grid({"......", "......", "......"});
    auto& s = soldier(grid.at(0, 1));
    auto& e = enemy(grid.at(5, 1));
    e.body.isLeaning = true;
    e.sight.cellLeaningInto = &grid.at(5, 2);
    // Only the cell leaned into is in view, not the one the target stands on. That is enough to
    // see him and to shoot at him, but it marks him as in cover.
    s.sight.visibleCells = {&grid.at(5, 2)};
    EXPECT_TRUE(s.canSeeTargetGuy(e));
    EXPECT_TRUE(s.aim.isTargetInCover);
    EXPECT_TRUE(s.checkIfCanShootAtPerson(e));

    // With his own cell in view as well, the same call clears the flag again, so the flag
    // describes the latest target checked.
    s.sight.visibleCells.push_back(&grid.at(5, 1));
    EXPECT_TRUE(s.canSeeTargetGuy(e));
    EXPECT_FALSE(s.aim.isTargetInCover);

    e.body.isGhost = true;
    // Set by hand because the previous check left it false; otherwise an untouched flag could not
    // be told from a cleared one.
    s.aim.isTargetInCover = true;
    EXPECT_FALSE(s.canSeeTargetGuy(e));
    EXPECT_TRUE(s.aim.isTargetInCover) << "a ghost leaves the flag as it was";

    e.life.myCondition = Character::condition::dead;
    EXPECT_FALSE(s.checkIfCanShootAtPerson(e));
}

// A SightRound asks about several targets for one viewer. The viewer's lean is settled at the
// first target really looked for, not when the round is created, and the answers must match
// canSeeTargetGuy.
TEST_F(SightTest, ALookRoundSettlesTheViewersLeanAtItsFirstCheckAndAnswersAsSingleChecks) {
    AsciiGrid grid({".....", ".....", "....."});
    auto& e = enemy(grid.at(2, 1));
    e.body.isLeaning = true;  // with no cell to lean into
    e.sight.directionOfView = 90;
    e.sight.directionWhenStartedLeaning = 45;
    auto& ghost = soldier(grid.at(1, 1));
    ghost.body.isGhost = true;
    // Next to the viewer, so he is seen with an empty view list; the soldier at (0, 0) is two
    // columns off and is not.
    auto& near = soldier(grid.at(3, 1));
    auto& far = soldier(grid.at(0, 0));

    Character::SightRound look(e);
    EXPECT_FALSE(look.canSee(ghost));
    EXPECT_TRUE(e.body.isLeaning) << "a ghost is not looked for, so the lean is not settled yet";
    EXPECT_TRUE(look.canSee(near));
    EXPECT_FALSE(e.body.isLeaning);
    EXPECT_EQ(e.sight.directionOfView, 45);
    EXPECT_FALSE(look.canSee(far));
    // Changed in the middle of the round on purpose: the round may not keep an answer or a copy of
    // the list from the earlier check.
    e.sight.visibleCells = {&grid.at(0, 0)};
    EXPECT_TRUE(look.canSee(far)) << "the view list is read as it stands";
    EXPECT_EQ(look.canSee(far), e.canSeeTargetGuy(far));
}

TEST_F(SightTest, ViewConeBoundsWrapAroundZero) {
    struct Case {
        float tested, view, half;
        bool out;
    };
    // A view of 350 with a half angle of 30 covers 320 through 0 to 20, both edges included, so
    // 319 and 21 fall outside. Negative angles name the same directions: -10 is 350 and -30 is
    // 330.
    for (Case c : {Case{10, 350, 30, false}, Case{330, 350, 30, false}, Case{21, 350, 30, true},
                   Case{319, 350, 30, true}, Case{320, 350, 30, false}, Case{20, 350, 30, false},
                   Case{10, -10, 30, false}, Case{319, -10, 30, true}, Case{-30, -10, 30, false},
                   Case{90, 90, 30, false}, Case{121, 90, 30, true}, Case{59, 90, 30, true}})
        EXPECT_EQ(Character::isAngleOutOfView(c.tested, c.view, c.half), c.out)
            << c.tested << " against " << c.view << " +- " << c.half;

    auto& c = *make<EnemyCharacter>("Viewer");
    c.sight.directionOfView = -10;
    EXPECT_FALSE(c.isAngleOutOfView(330.0f));
    // Were 21 used as the view direction, the tested angle would lie in the middle of the cone.
    // The answer is out because directionOfView, -10, is 31 degrees away.
    EXPECT_TRUE(c.isAngleOutOfView(21.0f, 21.0f)) << "the second argument takes no part";
    // The wrap to 0..360 happens only inside the calculation; the stored direction keeps its
    // negative value.
    EXPECT_EQ(c.sight.directionOfView, -10);
}

TEST_F(SightTest, TurningWouldShowOnlyCellsOutsideTheConeOnAClearLine) {
    AsciiGrid grid({".......", "...#...", "......."});
    auto& s = soldier(grid.at(3, 0));
    s.sight.directionOfView = 90;  // facing +x
    s.sight.angleOfView = 30;
    s.sight.visibleCells = {&grid.at(6, 0)};
    // The question is whether turning would reveal something new, so a cell already inside the
    // cone answers false.
    EXPECT_FALSE(s.couldSeeTargetCellByTurning(grid.at(6, 0))) << "inside the cone, even though visible";
    // Straight behind him, three cells away on an open row: outside the cone, in range and
    // unobstructed, which are the conditions for true.
    EXPECT_TRUE(s.couldSeeTargetCellByTurning(grid.at(0, 0)));
    EXPECT_FALSE(s.couldSeeTargetCellByTurning(grid.at(3, 2))) << "behind the wall";
    // The cell that passed before is 3 cells away, so a range of 2 is all that changes the answer.
    s.sight.maxVisionDistance = 2;
    EXPECT_FALSE(s.couldSeeTargetCellByTurning(grid.at(0, 0))) << "out of range";
}

TEST_F(SightTest, TurningTowardAGuyIsHeldByDefusingAForbiddingControllerOrAnotherTurn) {
    AsciiGrid grid({".....", ".....", "....."});
    auto& s = soldier(grid.at(0, 1));
    auto& e = enemy(grid.at(4, 1));
    e.body.isLeaning = true;
    e.sight.cellLeaningInto = &grid.at(4, 2);

    // A new controller does not allow shooting, and that alone stops the turn. The flag is then
    // set so that defusing is the only obstacle in the next try.
    CharacterAI controller;
    s.orders.myAI = &controller;
    s.startRotatingToFaceGuy(e, false);
    EXPECT_FALSE(s.aim.rotatingToFaceGuy) << "a controller that does not allow shooting";
    controller.ableToShoot = true;
    s.body.isDefusing = true;
    s.startRotatingToFaceGuy(e, false);
    EXPECT_FALSE(s.aim.rotatingToFaceGuy);
    s.body.isDefusing = false;

    s.startRotatingToFaceGuy(e, true);
    EXPECT_TRUE(s.aim.rotatingToFaceGuy);
    EXPECT_EQ(s.aim.cellRotatingToFace, &grid.at(4, 2)) << "the cell he leans into";
    EXPECT_EQ(s.aim.angleWasFacing, 0);
    // The turn is only prepared here: a waiting time above zero runs first, and the rotation
    // itself is held to at least 0.05, however small the angle.
    EXPECT_FALSE(s.aim.startedRotating);
    EXPECT_GT(s.aim.timeWaitingToStartRotating, 0);
    EXPECT_GE(s.aim.timeToCompleteRotate, 0.05f);

    float angle = s.aim.angleToFace;
    // This cell lies in a clearly different direction from (4, 2), so an unchanged angleToFace
    // shows the request was dropped and did not replace the running turn.
    s.startRotatingToFaceCell(grid.at(0, 0), false);
    EXPECT_EQ(s.aim.angleToFace, angle) << "already turning";
}

}  // namespace

namespace {

TEST_F(SightTest, LeanAndCrouchStateAtCover) {
    AsciiGrid grid({".....", ".h...", "....."});
    auto& s = soldier(grid.at(1, 0));
    s.sight.directionOfView = 0;
    s.setCrouchingState();
    EXPECT_TRUE(s.body.isCrouching) << "half cover beside him";
    EXPECT_TRUE(s.sight.observedDoorChange);
    // The static check reaches the same answer from the neighbouring cells alone, without a
    // character.
    EXPECT_TRUE(Character::CheckCrouching(s.adjacentCells()));

    s.sight.directionOfView = 30;
    s.startLeaning(&grid.at(2, 1));
    EXPECT_TRUE(s.body.isLeaning);
    EXPECT_EQ(s.sight.directionWhenStartedLeaning, 30);
    s.sight.directionOfView = 75;
    // A null cell means stop leaning. The view returns to the 30 saved at the start, and the turn
    // to 75 made while leaning is dropped.
    s.startLeaning(nullptr);
    EXPECT_FALSE(s.body.isLeaning);
    EXPECT_EQ(s.sight.cellLeaningInto, nullptr);
    EXPECT_EQ(s.sight.directionOfView, 30);

    // Counters stack: blind until both effects have been undone.
    s.inflictBlindness();
    s.inflictBlindness();
    s.recoverBlindness();
    EXPECT_TRUE(s.isBlind());
    s.recoverBlindness();
    EXPECT_FALSE(s.isBlind());
    s.inflictImmobility();
    EXPECT_TRUE(s.cannotMove());
}

TEST_F(SightTest, LegHeadingBands) {
    auto& c = *make<EnemyCharacter>("Walker");
    struct Case {
        float offset, band;
    };
    // Default strafe offset 30: 100 degrees right of the move strafes (90), 200 walks backward, 280
    // strafes the other way (-90, kept as 270).
    for (Case k : {Case{0, 0}, Case{75, 0}, Case{100, 90}, Case{200, 180}, Case{280, 270}, Case{300, 0}}) {
        // With targetAngle at 666 the band is taken at once, even with a step of 0. The call
        // stores its result there, so without this reset the next case would start from the
        // previous band.
        c.body.targetAngle = 666;
        EXPECT_EQ(c.FindBestMoveAngle(k.offset, 0), k.band) << k.offset;
    }
    // Once there is a heading it is eased toward the new band.
    c.body.targetAngle = 0;
    // A step of 0.125 covers half the way from 0 to 90. The eased value is stored, so repeated
    // calls go on from it.
    EXPECT_FLOAT_EQ(c.FindBestMoveAngle(100, 0.125f), 45);
    EXPECT_EQ(c.body.targetAngle, 45);
}

TEST_F(SightTest, LegAnimationTurnsTheShownBody) {
    AsciiGrid grid({"."});  // the level the battle is played on
    auto& c = *make<EnemyCharacter>("Walker");
    engine::Transform& body = c.gameObject()->transform();
    auto yaw = [&] { return body.eulerAngles().y; };
    // Walking north while looking east: the legs strafe (band 90), the body turns to the band's heading.
    c.body.isMoving = true;
    // The view is 100 degrees to the right of the move, which gives band 90, and the body faces
    // move plus band: 0 + 90.
    c.sight.directionOfMove = 0;
    c.sight.directionOfView = 100;
    c.body.targetAngle = 666;
    c.handleLegAnimation(1);
    EXPECT_NEAR(yaw(), 90, 0.01f);
    EXPECT_TRUE(c.body.layer3On) << "the body did not move this frame and he is not leaning";
    // The handler compares the body's position with that of the previous call, so it has to be
    // shifted between the two calls to count as having moved.
    body.setPosition({0.5f, 0, 0});
    c.handleLegAnimation(1);
    EXPECT_FALSE(c.body.layer3On) << "an enemy on the move drops his upper-body layer";

    // Standing, he turns to his view, a twentieth of the frame step at a time; not during the breach
    // cutscene, which places the bodies itself.
    c.body.isMoving = false;
    c.sight.directionOfView = 180;
    // The view already asks for 180, so a yaw that stays at 90 shows that the cutscene state holds
    // the turn back.
    battle().state = GameManager::GameState::ZedezuingCutscene;
    c.handleLegAnimation(1);
    EXPECT_NEAR(yaw(), 90, 0.01f);
    battle().state = GameManager::GameState::SelectingSoldier;
    // This small step covers half of the 90 degrees left, 90 to 135; the full step after it
    // finishes the turn.
    c.handleLegAnimation(0.025f);
    EXPECT_NEAR(yaw(), 135, 0.5f);
    c.handleLegAnimation(1);
    EXPECT_NEAR(yaw(), 180, 0.01f);
}

}  // namespace

namespace {

TEST_F(SightTest, ARefilledViewListAnswersForItsNewCells) {
    AsciiGrid grid({".....", ".....", "....."});
    VisibleCellList list;
    // Captures the list by reference, so it still refills the right object after list has been
    // assigned a new value below.
    auto refillWith = [&](std::vector<GridCell*> cells) {
        list.refill([&](std::vector<GridCell*>& out) { out = cells; });
    };
    // The same cells again, other cells, an empty list and back: the lookup follows every refill, and a
    // list assigned what it holds keeps answering for it.
    GridCell* a = &grid.at(0, 0);
    GridCell* b = &grid.at(1, 1);
    GridCell* c = &grid.at(2, 2);
    refillWith({a, b});
    // Refilling with identical cells is a case of its own: the lookup must neither go empty nor
    // count the cells as gone.
    refillWith({a, b});
    EXPECT_TRUE(list.contains(a) && list.contains(b));
    EXPECT_FALSE(list.contains(c));
    refillWith({c});
    EXPECT_TRUE(list.contains(c));
    EXPECT_FALSE(list.contains(a) || list.contains(b));
    refillWith({});
    EXPECT_FALSE(list.contains(c));
    refillWith({a, b});
    EXPECT_TRUE(list.contains(a) && list.contains(b));
    // Plain assignment from a vector bypasses refill, so it has to keep the lookup in step as
    // well, for equal contents and for new ones.
    list = std::vector<GridCell*>{a, b};
    EXPECT_TRUE(list.contains(b));
    list = std::vector<GridCell*>{c};
    EXPECT_TRUE(list.contains(c));
    EXPECT_FALSE(list.contains(a));
    // A copy, or a list moved into another, answers for its own cells whatever becomes of the first.
    VisibleCellList copy = list;
    VisibleCellList moved = std::move(list);
    // list has been moved from, so it gets a fresh value before it is used again. The refill after
    // it must not reach the copy or the moved list, which both still hold only c.
    list = VisibleCellList{};
    refillWith({a});
    EXPECT_TRUE(copy.contains(c) && moved.contains(c));
    EXPECT_FALSE(copy.contains(a) || moved.contains(a));
    EXPECT_TRUE(list.contains(a));
    EXPECT_FALSE(list.contains(c));
}

}  // namespace
