#include <gtest/gtest.h>

#include "PlanningFixture.h"
#include "ai/orders/Tactic.h"
#include "engine/core/Handle.h"

// Whatever road a planned order takes, its markers go when the next planning phase drops it: carried
// out, or replaced by an order of another kind before the turn.
namespace {

class PlannedMarkersTest : public PlanningTest {
protected:
    void SetUp() override {
        PlanningTest::SetUp();
        planningGrid({"........", "........", "........", "........", "........"});
    }

    // One planning phase and turn of the soldier: a move laid with the tool and confirmed, replaced by a
    // sprint when `replaced`, the order carried out and dropped as the next planning phase drops it.
    void planAndPlay(PlayerCharacter& s, bool replaced) {
        battle().FocusOnSoldier(s);
        tap(at(4, 2));
        turnToward(at(4, 4));
        ASSERT_TRUE(battle().ConfirmCurrentTactic(false));
        if (replaced) {
            battle().FocusOnSoldier(s);
            battle().closeOpenOrder(false);
            battle().startChoosingForSprint();
            tap(at(3, 1));
            ASSERT_TRUE(battle().ConfirmCurrentTactic(false));
        }
        ASSERT_TRUE(s.orders.personalTactic);
        s.orders.personalTactic->execute();
        s.dropOrdersAndControllers();
        battle().currentTactic.reset();
        battle().state = GameManager::GameState::SelectingSoldier;
        RunFrames(3);
    }
};

TEST_F(PlannedMarkersTest, EveryTurnsMarkersGoWhetherThePlanWasCarriedOutOrReplaced) {
    PlayerCharacter& s = walker(at(1, 2), 4, 0);
    for (bool replaced : {false, true}) {
        planAndPlay(s, replaced);
        const size_t afterOne = engine::HandleTable::LiveCount();
        for (int turn = 0; turn < 3; ++turn) planAndPlay(s, replaced);
        // Each turn used to leave a waypoint marker (carried out) or two (replaced) in the scene.
        EXPECT_EQ(engine::HandleTable::LiveCount(), afterOne) << (replaced ? "replaced" : "carried out");
    }
}

}  // namespace
