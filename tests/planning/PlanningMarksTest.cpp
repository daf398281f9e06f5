/*
 * Drives the planning tools through focus calls and pointer input, and checks, step by step, which
 * calls reach the battle's view. A recording view stands in front of the screen's view, so the
 * tools run as usual while their calls are kept as text. Each test builds a list of steps, and
 * CheckViewCallSteps runs them. The steps share one battle and build on each other: a step's
 * action starts from the state the step before it left, so they can't be reordered or run alone.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

#include "ThrowFixture.h"
#include "ai/orders/MoveIndividual.h"
#include "mission/BattleView.h"
#include "planning/ChooseThrownLocation.h"
#include "planning/ChooseWaypointPath.h"
#include "presentation/view/ScreenBattleView.h"
#include "support/RecordingBattleView.h"

namespace {

// The planning tools show their cells, icons and grenades, and fold the order panel, through the battle's
// view: each step of the pointer below and what the view was told in it.
class PlanningMarksTest : public ThrowTest {
protected:
    // The recorder goes in after the base set-up, so calls the view received during that set-up
    // are not in its record.
    void SetUp() override {
        ThrowTest::SetUp();
        // The screen's view behind the recording: the pointer's rays go through its camera.
        BattleView::Install(std::make_unique<RecordingView<ScreenBattleView>>());
    }
    // Mirrors SetUp in reverse: the view is dealt with first, while the base fixture's battle is
    // still there.
    void TearDown() override {
        ScreenBattleView::Register();
        ThrowTest::TearDown();
    }
};

TEST_F(PlanningMarksTest, EachStepOfTheMoveAndThrowToolsTellsTheViewWhatShows) {
    level('D');
    // The expected texts take the mark's number from the enum, so they stay right if its values
    // are renumbered. The steps append " shown" or " hidden".
    const std::string full = "showPlanningMark " + std::to_string(int(BattleView::PlanningMark::FullCover));
    const std::string grenade = "showPlanningMark " + std::to_string(int(BattleView::PlanningMark::Grenade));
    const std::string ring = "showPlanningMark " + std::to_string(int(BattleView::PlanningMark::BlastRing));
    ChooseWaypointPath* move = nullptr;
    // A step is a label, an action and the calls to look for: true means the call must occur
    // during that step, false that it must not. The actions capture locals by reference, so those
    // must live until the steps have run.
    const std::vector<ViewCallStep> steps = {
        {"focusing opens the move tool: its allowed cells",
         [&] {
             battle().FocusOnSoldier(*thrower_);
             auto* order = dynamic_cast<MoveIndividual*>(battle().currentTactic.get());
             ASSERT_TRUE(order && order->cwp);
             move = order->cwp.get();
             RunFrames(1);
         },
         {{"setCellMarker 0", true}, {"slideInChoices", false}}},
        {"a tap adds a waypoint: new allowed cells, its view previewed, the end icons, the panel folded",
         [&] { tap(at(1, 1)); },
         {{"hideCellMarker", true},
          {"setCellMarker 0", true},
          {"setCellMarker 4", true},
          {full + " hidden", true},
          {"slideInChoices", true}}},
        {"the facing chosen: the view markers go", [&] { turnToward(at(1, 4)); }, {{"hideCellMarker", true}}},
        {"the grenade tool: the move's markers go, the throw's cells show",
         [&] { openGrenade(); },
         {{"hideCellMarker", true}, {"setCellMarker 0", true}, {grenade + " shown", false}}},
        {"a target tapped: the grenade with its fuse, the blast ring, the panel folded",
         [&] { tap(at(6, 2)); },
         {{grenade + " shown", true}, {ring + " shown", true}, {"slideInChoices", true}}},
        {"confirmed: the grenade, ring and cells go",
         [&] { ASSERT_TRUE(battle().ConfirmCurrentTactic(false)); },
         {{grenade + " hidden", true}, {ring + " hidden", true}, {"hideCellMarker", true}}},
    };
    CheckViewCallSteps(steps);
    // An ASSERT inside a step's action leaves only that action, not the test. The pointer is still
    // null here if the first step stopped before it found the move tool.
    EXPECT_TRUE(move);
}

TEST_F(PlanningMarksTest, TheFocusedSoldierHasTheFootSquareAndTheRingLookUntilTheTurnIsPlayed) {
    level('D');
    const std::string foot = "showPlanningMark " + std::to_string(int(BattleView::PlanningMark::FootSquare));
    const auto& soldiers = battle().playerCharacters;
    // The ring call names a soldier by his position in playerCharacters, so that position is
    // looked up: the third soldier gives "markFocusedRing 2". The value -1, expected once the turn
    // is prepared, stands for no soldier.
    const auto index =
        std::find_if(soldiers.begin(), soldiers.end(), [&](const auto& pc) { return pc.get() == thrower_; });
    // Must stop the test here, since the end iterator would give a position one past the last
    // soldier.
    ASSERT_NE(index, soldiers.end());
    const std::string ring = "markFocusedRing " + std::to_string(index - soldiers.begin());
    const std::vector<ViewCallStep> steps = {
        {"focused with his tool: the square under him, his ring marked",
         [&] { battle().FocusOnSoldier(*thrower_); },
         {{foot + " shown", true}, {ring, true}, {foot + " hidden", false}}},
        {"focused without a tool: the same marks",
         [&] { battle().FocusOnSoldierDontStartTactic(*thrower_); },
         {{foot + " shown", true}, {ring, true}}},
        {"the turn prepared: the square goes, no ring keeps the look, no portrait is marked, the indicator "
         "shows",
         [&] { battle().preparePreCalculate(); },
         {{foot + " hidden", true},
          {"markFocusedRing -1", true},
          {foot + " shown", false},
          {"ToggleActiveSoldierMug -1", true},
          {"setPreCalculatingShown on", true},
          {"setPreCalculatingShown off", false}}},
        {"the turn simulated: the indicator goes",
         [&] { battle().preCalculateTurn(); },
         {{"setPreCalculatingShown off", true}, {"setPreCalculatingShown on", false}}},
    };
    // Preparing the turn has to come before simulating it: the third step switches the indicator
    // on and the fourth expects it to go off.
    CheckViewCallSteps(steps);
}

}  // namespace
