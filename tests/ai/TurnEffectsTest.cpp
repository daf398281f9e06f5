/*
 * Runs turns in which a special move changes a soldier's ratings, view or visibility, and checks
 * that the change is gone afterwards. A test lays an order, calls beginTurn() to put the effect in
 * place, may kill the mover partway, and then calls finishTurn(). Two tests play the same turn
 * with and without the death, rebuilding the scene between passes. Recorded events show that
 * effects were announced the expected number of times.
 */
#include <gtest/gtest.h>

#include "OrderFixture.h"
#include "ai/controllers/MoveAlongCurvedPathAI.h"
#include "ai/orders/FirstShot.h"
#include "ai/orders/GhostMove.h"
#include "ai/orders/MoveIndividual.h"
#include "mission/RecEventMoraleBoostEnd.h"
#include "mission/RecEventMoraleBoostStart.h"
#include "mission/RecEventToggleGhost.h"

namespace {

// What a special move changes for one turn is undone at the turn's end, also for a soldier who fell in it.
class TurnEffectsTest : public OrderTest {
protected:
    void SetUp() override {
        OrderTest::SetUp();
        // With this mode off, the fatal hit in killMidTurn() kills the soldier outright instead of
        // leaving him down.
        GameManager::dbnoMode = false;
        grid({"..........", "1........2", ".........."});
        mover_ = &walker(at('1'));
        mate_ = &walker(at('2'));
    }

    // Twenty ticks put the death well inside the turn, when the effect is already active. The
    // assert makes sure he really died, since otherwise the test would only repeat the surviving
    // case.
    void killMidTurn(Character& c) {
        for (int t = 0; t < 20; ++t) tick();
        c.takeDamage(1000, Character::damageType::bullet, {}, nullptr);
        ASSERT_TRUE(c.isDead());
    }

    // Counts one direction of the toggle for the mover alone; another soldier's events would blur
    // the "exactly once" checks.
    int ghostToggles(bool enable) const {
        int n = 0;
        for (const RecEventToggleGhost* e : recorded<RecEventToggleGhost>())
            if (e->enable == enable && e->character.get() == mover_) ++n;
        return n;
    }

    PlayerCharacter* mover_ = nullptr;
    PlayerCharacter* mate_ = nullptr;
};

TEST_F(TurnEffectsTest, AFirstShotsViewAndReactionComeBackAtTheTurnsEndAliveOrDead) {
    for (bool dies : {false, true}) {
        SCOPED_TRACE(dies ? "killed during the turn" : "alive at its end");
        // The squad and soldiers of the previous pass are dropped first; SetUp() then builds new
        // ones and points mover_ and mate_ at them.
        soldiers_.clear();
        squad_.reset();
        SetUp();
        // Read before the order is laid, so the comparison at the end is with the untouched
        // ratings.
        const int32_t reaction = mover_->record.myInfo->reaction.rating;
        const int32_t cone = mover_->sight.angleOfView;
        order<FirstShot>(*mover_, route(*mover_, {&at(5, 1)}, 90));
        EXPECT_EQ(mover_->orders.tacticVariation, Character::TacticVariation::FirstShot);
        beginTurn();
        EXPECT_EQ(mover_->sight.angleOfView, 180);
        EXPECT_EQ(mover_->record.myInfo->reaction.rating, reaction + 30);
        EXPECT_TRUE(mover_->aim.isFirstShot);
        if (dies) killMidTurn(*mover_);
        finishTurn();
        EXPECT_EQ(mover_->sight.angleOfView, cone);
        EXPECT_EQ(mover_->record.myInfo->reaction.rating, reaction);
        EXPECT_FALSE(mover_->aim.isFirstShot);
        // A second end of the turn undoes nothing twice.
        squad().endActions();
        EXPECT_EQ(mover_->record.myInfo->reaction.rating, reaction);
    }
}

TEST_F(TurnEffectsTest, AGhostIsShownNormalOnceWhetherHeDiesOrNot) {
    for (bool dies : {false, true}) {
        SCOPED_TRACE(dies ? "killed during the turn" : "alive at its end");
        soldiers_.clear();
        squad_.reset();
        SetUp();
        order<GhostMove>(*mover_, route(*mover_, {&at(5, 1)}, 90));
        beginTurn();
        EXPECT_TRUE(mover_->body.isGhost);
        EXPECT_EQ(ghostToggles(true), 1);
        if (dies) killMidTurn(*mover_);
        finishTurn();
        EXPECT_EQ(ghostToggles(false), 1);
        EXPECT_FALSE(mover_->body.isGhost);
    }
}

TEST_F(TurnEffectsTest, AMoraleBoostLiftsTheSquadAndEndsForEverySoldierThoughTheMoverFell) {
    const int32_t accuracy = mate_->record.myInfo->accuracy.rating;
    // Created without a route, so that the boost flag is set before the path is laid and
    // confirmed.
    auto& move = order<MoveIndividual>(*mover_, nullptr);
    move.isMoraleBoost = true;
    move.layPath(route(*mover_, {&at(5, 1)}, 90));
    move.confirm(false);
    beginTurn();
    EXPECT_EQ(mate_->record.myInfo->accuracy.rating, accuracy + 30);
    EXPECT_EQ(recorded<RecEventMoraleBoostStart>().size(), 2u);
    killMidTurn(*mover_);
    finishTurn();
    // Two soldiers started the boost, so two ends are due, the fallen mover's included.
    ASSERT_EQ(recorded<RecEventMoraleBoostEnd>().size(), 2u);
    EXPECT_EQ(recorded<RecEventMoraleBoostEnd>()[1]->guyIndex, 1);
}

}  // namespace
