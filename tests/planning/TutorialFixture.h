#pragma once
#include <gtest/gtest.h>

#include <cmath>

#include "PlanningFixture.h"
#include "ai/orders/TutorialPath.h"
#include "planning/ChooseTutorialPath.h"
#include "planning/TutorialManager.h"
#include "presentation/hud/Hud_TacOverlay.h"

// The tutorial played as a player plays it: the camera lesson by moving the camera's pivot, portrait and
// breach presses through the HUD's tutorial buttons, and every move laid by the pointer.
class TutorialPlayTest : public PlanningTest {
protected:
    using State = TutorialManager::TutorialState;

    TutorialManager& director() { return *TutorialManager::i; }
    Hud_TacOverlay& hud() { return *Hud_TacOverlay::tacOverlay; }
    ChooseTutorialPath& tool() {
        auto* order = dynamic_cast<TutorialPath*>(battle().currentTactic.get());
        EXPECT_TRUE(order && order->ctp);
        return *order->ctp;
    }

    // Pans, turns and zooms the camera past the lesson's thresholds.
    void finishCameraLesson() {
        engine::Transform& pivot = battle().gameCamera->pivot->transform();
        pivot.setPosition(pivot.position() + engine::Vector3{2, 0, 0});
        pivot.setEulerAngles(pivot.eulerAngles() + engine::Vector3{0, 20, 0});
        battle().gameCamera->notFov += 3;
        RunFrames(1);
    }

    // A held finger two units from the cell toward the facing, then let go.
    void turnTo(const GridCell& pivot, float facing) {
        const float r = facing * 3.14159265f / 180;
        hold(screenOf(pivot.position() + engine::Vector3{2 * std::sin(r), 0, 2 * std::cos(r)}));
        release();
    }

    GridCell& cellAt(engine::Vector2 xz) { return *GridManager::gridManager->getCell(int(xz.x), int(xz.y)); }

    // Presses the soldier's portrait and lays his prescribed move by the pointer.
    void playMove(int soldier) {
        ASSERT_TRUE(director().TutorialPortraitPressed(battle(), soldier));
        RunFrames(1);
        const TutorialPathSettings tps = TutorialManager::goalFor(director().tutorialTurn, soldier)->settings;
        GridCell& goal = cellAt(tps.goalCell);
        ASSERT_TRUE(hud().verticalFinger) << "the arrow points at the goal";
        tap(goal);
        if (!tps.autoRotate) turnTo(goal, tps.goalCellRotation);
        if (!tps.midLineRotations.empty()) {
            const CharacterPlacement& mid = tps.midLineRotations.front();
            tap(*mid.cell);
            turnTo(*mid.cell, mid.rot);
        }
        EXPECT_TRUE(tool().doneChoosing) << "turn " << director().tutorialTurn << ", soldier " << soldier;
        EXPECT_FALSE(hud().verticalFinger) << "the arrow goes with the move";
    }

    // The breach, then frames until the director has the battle wait for the next portrait (or the
    // mission is over).
    void breachAndPlay() {
        ASSERT_TRUE(director().BreachPressed(battle()));
        EXPECT_EQ(director().state, State::InAction);
        EXPECT_FALSE(director().textShown);
        for (int frames = 0; frames < 3000; ++frames) {
            RunFrames(1);
            const GameManager::GameState s = battle().state;
            if (s == GameManager::GameState::WaitForTutAction || s == GameManager::GameState::GameOver)
                return;
        }
        FAIL() << "the turn never handed back to the director; state " << int(battle().state);
    }

    // The soldier's laid move follows his script: it ends on the goal cell with the goal facing, and where
    // the script asks for a step on the way that step is a waypoint of the route with its own facing.
    void expectPlannedAsScripted(int turn, int soldier) {
        const TutorialPathSettings tps = TutorialManager::goalFor(turn, soldier)->settings;
        const WaypointPath& wp = *tool().waypointPath;
        const CharacterPlacement& last = *wp.lastWaypoint()->placement;
        EXPECT_EQ(last.cell, &cellAt(tps.goalCell)) << "soldier " << soldier;
        EXPECT_NEAR(last.rot, tps.goalCellRotation, 0.5f) << "soldier " << soldier;
        if (tps.midLineRotations.empty()) return;
        const CharacterPlacement& mid = tps.midLineRotations.front();
        ASSERT_GE(wp.waypoints->size(), 3u) << "soldier " << soldier;
        const CharacterPlacement& step = *(*wp.waypoints)[wp.waypoints->size() - 2]->placement;
        EXPECT_EQ(step.cell, mid.cell) << "soldier " << soldier << ": the step on the way is on the route";
        EXPECT_LT(std::fabs(std::remainder(step.rot - mid.rot, 360.0f)), ChooseTutorialPath::facingTolerance)
            << "soldier " << soldier;
    }

    void expectSoldiersOnGoals(int turn) {
        for (int s = 0; s < 4; ++s) {
            const engine::Vector2 g = TutorialManager::goalFor(turn, s)->settings.goalCell;
            GridCell* cell = battle().playerCharacters[size_t(s)]->MyGridCell();
            ASSERT_TRUE(cell);
            EXPECT_EQ(std::make_pair(cell->xCoordinate, cell->zCoordinate),
                      std::make_pair(int(g.x), int(g.y)))
                << "soldier " << s << " after turn " << turn;
        }
    }
};
