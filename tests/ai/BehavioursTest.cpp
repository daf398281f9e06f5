/*
 * Checks single behaviours by calling their conditions and controllers directly, on one small map
 * with one enemy and one soldier. The tests change who shoots at whom, refresh the enemy's
 * situation where they need it, and read the result from that knowledge or from the last cell of
 * the returned move.
 */
#include <gtest/gtest.h>

#include <memory>

#include "ActionFixture.h"
#include "ai/EnemyCharacter.h"
#include "ai/behaviours/AdvancePosition.h"
#include "ai/behaviours/BehaviorKnowledge.h"
#include "ai/behaviours/FallBack.h"
#include "ai/behaviours/MaintainPosition.h"
#include "ai/behaviours/SeekCover.h"
#include "ai/controllers/MoveAlongCurvedPathAI.h"
#include "grid/CharacterPlacementPath.h"
#include "mission/Room.h"

namespace {

// An enemy in the open under fire from a soldier down the corridor, a low wall two cells from it.
class BehavioursTest : public ActionTest {
protected:
    void SetUp() override {
        setGrid({"1........", "..h.....2"});
        grid_->addRoom({{0, 0, 8, 1}});
        GameRecording::BeginTurn();
        e = &foe('1');
        e->place.maxPathDistance = 10;
        s = &fighter('2');
        s->aim.personShootingAt = e;
    }
    // Creates the knowledge once and recomputes it on later calls. Fields read straight from it
    // stay as they were until this runs again.
    void refresh() {
        if (!e->behaviorKnowledge) e->behaviorKnowledge = std::make_shared<BehaviorKnowledge>(*e);
        e->behaviorKnowledge->refreshKnowledge(battle());
    }
    // Borrows the controller and leaves ownership with the caller; null stands for no controller
    // or one that is not a move.
    GridCell* endOf(const std::unique_ptr<CharacterAI>& ai) {
        auto* move = dynamic_cast<MoveAlongCurvedPathAI*>(ai.get());
        return move ? move->pathToFollow->lastCell() : nullptr;
    }
    EnemyCharacter* e = nullptr;
    PlayerCharacter* s = nullptr;
};

TEST_F(BehavioursTest, TheSituationCountsWhoIsFightingTheEnemy) {
    refresh();
    ASSERT_EQ(e->behaviorKnowledge->guysEngagedWith.size(), 1u);
    EXPECT_EQ(e->behaviorKnowledge->myRoom, cell('1').MyRoom());
    // Once he aims at nobody he no longer counts as engaged. The refresh has to rebuild the lists,
    // not add to them, for both to come out empty.
    s->aim.personShootingAt = nullptr;
    refresh();
    EXPECT_TRUE(e->behaviorKnowledge->guysEngagedWith.empty());
    EXPECT_TRUE(e->behaviorKnowledge->opposingCells.empty());
}

TEST_F(BehavioursTest, SeekCoverMovesBehindTheLowWall) {
    refresh();
    SeekCover seek(*e);
    std::unique_ptr<CharacterAI> ai = seek.aiToApply();
    GridCell* end = endOf(ai);
    ASSERT_NE(end, nullptr);
    EXPECT_NE(end, &cell('1'));
    // The low wall at (2, 0) is on the soldier's own row, so it shelters cells west of it from his
    // place at (8, 0).
    EXPECT_TRUE(end->hasHalfCoverFromCell(cell('2')));
}

// The enemy counts itself as support, hence 1 against 1 at the start, where both behaviours apply.
// No refresh follows the later changes, so the conditions have to notice new health and a new mate
// by themselves.
TEST_F(BehavioursTest, OutnumberedItFallsBackBackedUpItMayAdvance) {
    refresh();
    FallBack back(*e);
    AdvancePosition advance(*e);
    EXPECT_TRUE(back.areConditionsMet()) << "engaged 1, support 1";
    EXPECT_TRUE(advance.areConditionsMet()) << "both apply when the counts are equal";
    e->life.health = 9;
    EXPECT_FALSE(advance.areConditionsMet()) << "too hurt to advance";
    e->life.health = 1000;
    EnemyCharacter& mate = enemy(at(4, 1));
    // A mate counts as support by shooting at the soldier, which makes it 2 against 1 and rules
    // out falling back.
    mate.aim.personShootingAt = s;
    EXPECT_FALSE(back.areConditionsMet()) << "support 2 against 1";
    EXPECT_TRUE(advance.areConditionsMet());
}

TEST_F(BehavioursTest, MaintainPositionStaysPutFacingAsItDoes) {
    e->sight.directionOfView = 123;
    // Needs no knowledge refresh: the path is a single place built from the enemy's own cell and
    // view direction.
    MaintainPosition hold(*e);
    std::unique_ptr<CharacterAI> ai = hold.aiToApply();
    auto* move = dynamic_cast<MoveAlongCurvedPathAI*>(ai.get());
    ASSERT_NE(move, nullptr);
    EXPECT_EQ(move->pathToFollow->Length(), 1);
    EXPECT_EQ(move->pathToFollow->lastCell(), &cell('1'));
    EXPECT_FLOAT_EQ(move->pathToFollow->lastPlacement()->rot, 123);
}

}  // namespace
