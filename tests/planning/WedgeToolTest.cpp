/*
 * Plays the door-wedging order on a one-row map, from offering doors to a door standing wedged. A
 * test places soldiers with walker, opens the tool through startWedge, picks doors by tapping the
 * screen and then confirms or cancels through battle(). Confirming claims the door and hands the
 * order to the soldier, and executing it with a turn run through changes the door. The claim is
 * kept on the grid cell, which is how one soldier's plan affects what another is offered.
 */
#include <gtest/gtest.h>

#include "PlanningFixture.h"
#include "ai/controllers/MoveAlongCurvedPathAI.h"
#include "ai/orders/WedgeDoor.h"
#include "grid/CharacterPlacementPath.h"
#include "planning/ChooseWedgeDoor.h"

namespace {

// One row of rooms joined by doors: A | closed | B | locked | C | open | D | wedged | E | closed | F | closed
// door of F alone.
class WedgeToolTest : public PlanningTest {
protected:
    void SetUp() override {
        PlanningTest::SetUp();
        // The position in the string is the x coordinate, so the doors stand at 4, 8, 12, 15, 18
        // and 20.
        grid({"....D...L...O..W..D.D"});
        // The first list gives the floor rectangle with both ends included, the second the room's
        // doors. A door between two rooms must be listed by both: 4 appears here and in the next
        // room, while 20 is listed once and so has a room on one side only.
        grid_->addRoom({{0, 0, 3, 0}}, {{4, 0}});
        grid_->addRoom({{5, 0, 7, 0}}, {{4, 0}, {8, 0}});
        grid_->addRoom({{9, 0, 11, 0}}, {{8, 0}, {12, 0}});
        grid_->addRoom({{13, 0, 14, 0}}, {{12, 0}, {15, 0}});
        grid_->addRoom({{16, 0, 17, 0}}, {{15, 0}, {18, 0}});
        grid_->addRoom({{19, 0, 19, 0}}, {{18, 0}, {20, 0}});
        GridGround::Fit(grid_->manager());
        engine::Object* cameraObject = engine::Object::Create("Battle Camera");
        // Pitched 90 degrees above x = 10, the middle of columns 0 to 20, the camera looks
        // straight down on the row, which the screen taps depend on.
        cameraObject->transform().setPosition({10, 14, 0});
        cameraObject->transform().setEulerAngles({90, 0, 0});
        camera_ = cameraObject->AddComponent<engine::Camera>();
        battle().gameCamera = cameraObject->AddComponent<GameCamera>();
        battle().isFirstTurn = false;
        battle().state = GameManager::GameState::SelectingSoldier;
        RunFrames(2);
    }

    // Opens the wedge tool for a soldier and returns the chooser owned by the new order. Focusing
    // comes first because the tool works for the focused soldier.
    ChooseWedgeDoor& startWedge(PlayerCharacter& s) {
        battle().FocusOnSoldier(s);
        battle().currentTactic->cancel();  // the class order button closes the open order first
        battle().startChoosingForWedgeDoor();
        auto* order = dynamic_cast<WedgeDoor*>(battle().currentTactic.get());
        // The order holds its chooser both as the general choice and as the typed cwd, and the two
        // must be the same object.
        EXPECT_TRUE(order && order->cwd && order->choice.get() == order->cwd.get());
        return *order->cwd;
    }
    // Sorted, so comparisons do not depend on the order in which the tool found the doors.
    static std::vector<int> xs(const std::vector<GridCell*>& cells) {
        std::vector<int> out;
        for (GridCell* c : cells) out.push_back(c->xCoordinate);
        std::sort(out.begin(), out.end());
        return out;
    }
};

// With 14 to walk from x = 0, doors 4 and 8 are in reach. 12 is open and 15 already wedged, 18 is
// shut but too far, and 20 fails twice, being too far and having one room.
TEST_F(WedgeToolTest, OnlyShutDoorsBetweenTwoRoomsWithinTheTurnsReachAreOffered) {
    PlayerCharacter& s = walker(at(0, 0), 14, 90);
    ChooseWedgeDoor& tool = startWedge(s);
    EXPECT_EQ(s.orders.tacticVariation, Character::TacticVariation::WedgeDoor);
    EXPECT_FLOAT_EQ(tool.pathLengthLimit, 14);
    EXPECT_EQ(xs(tool.allowedCells), (std::vector<int>{4, 8}))
        << "not open, wedged, out of reach or one-room doors";
    EXPECT_EQ(tool.wedgeIcons.size(), 2u);
    EXPECT_FALSE(tool.legalToConfirm());
    EXPECT_FALSE(battle().allSoldiersAssigned()) << "no door chosen yet";
}

TEST_F(WedgeToolTest, ATapChoosesADoorAnotherReplacesItAndConfirmWedgesFromTheCellBefore) {
    PlayerCharacter& s = walker(at(0, 0), 14, 90);
    ChooseWedgeDoor& tool = startWedge(s);
    tap(screenOf(at(4, 0)) + engine::Vector2{0, 0});
    ASSERT_EQ(tool.chosenDoor(), &at(4, 0));
    // A tap a little off the locked door still counts for it.
    engine::Vector3 near = at(8, 0).position();
    near.x += 0.6f;
    tap(screenOf(near));
    EXPECT_EQ(tool.chosenDoor(), &at(8, 0));
    // A second choice that was appended instead of replacing the first would give three waypoints.
    EXPECT_EQ(tool.waypointPath->waypoints->size(), 2u) << "the start and the one door";
    int white = 0;
    // Adds up the chosen flags, so exactly one icon may be marked after the change of door.
    for (const auto& icon : tool.wedgeIcons) white += icon.chosen;
    EXPECT_EQ(white, 1);
    tap(at(2, 0));  // a floor cell is no door to wedge
    EXPECT_EQ(tool.chosenDoor(), &at(8, 0));

    ASSERT_TRUE(battle().ConfirmCurrentTactic(true));
    // Once confirmed, the order is reached through the soldier, and the chooser it owns can still
    // be read.
    auto& order = dynamic_cast<WedgeDoor&>(*s.orders.personalTactic);
    EXPECT_TRUE(tool.choiceMade);
    EXPECT_TRUE(at(8, 0).isClaimed());
    auto* mover = dynamic_cast<MoveAlongCurvedPathAI*>(s.orders.myAI.get());
    ASSERT_TRUE(mover);
    EXPECT_TRUE(mover->isWedgeMan);
    EXPECT_EQ(mover->doorToWedge, &at(8, 0));
    // He comes from x = 0, so the last cell before door 8 is 7. The path itself still ends on the
    // door.
    EXPECT_EQ(mover->cellToWedgeFrom, &at(7, 0));
    EXPECT_EQ(order.paths.front()->lastCell(), &at(8, 0));

    order.execute();
    EXPECT_TRUE(tool.waypointPath->waypoints->empty()) << "the planning marks go when the action starts";
    beginTurn();
    finishTurn();
    EXPECT_EQ(at(8, 0).myDoorState, GridCell::doorState::Wedged);
    EXPECT_EQ(s.MyGridCell(), &at(7, 0)) << "he works from the cell before the door";
}

TEST_F(WedgeToolTest, AClaimedDoorIsNotOfferedAndCancellingOrReplanningReleasesTheClaim) {
    PlayerCharacter& first = walker(at(0, 0), 14, 90);
    PlayerCharacter& second = walker(at(1, 0), 14, 90);
    ChooseWedgeDoor& tool = startWedge(first);
    tap(at(4, 0));
    ASSERT_TRUE(battle().ConfirmCurrentTactic(false));
    battle().currentTactic.reset();  // as the focus change that confirms it does
    ASSERT_TRUE(at(4, 0).isClaimed());

    ChooseWedgeDoor& other = startWedge(second);
    // Door 8 is in the second soldier's reach too, so only the claim can have removed door 4 from
    // the list.
    EXPECT_EQ(xs(other.allowedCells), (std::vector<int>{8})) << "door (4, 0) is claimed by the first order";
    // The second plan is dropped unconfirmed, so it leaves no claim on door 8 for the last list to
    // miss.
    battle().currentTactic->cancel();
    battle().currentTactic.reset();

    // Re-planning the first soldier's wedge within the phase starts from his last plan, claim released.
    battle().FocusOnSoldierDontStartTactic(first);
    battle().startChoosingForWedgeDoor();
    auto& again = *dynamic_cast<WedgeDoor&>(*battle().currentTactic).cwd;
    EXPECT_NE(&again, &tool);
    EXPECT_EQ(again.chosenDoor(), &at(4, 0)) << "the last plan is offered again";
    EXPECT_FALSE(at(4, 0).isClaimed());
    // Door 4 is back only because re-planning released its claim first. Otherwise the soldier's
    // own earlier claim would hide it and leave just 8.
    EXPECT_EQ(xs(again.allowedCells), (std::vector<int>{4, 8}));
    ASSERT_TRUE(battle().ConfirmCurrentTactic(false));
    EXPECT_TRUE(at(4, 0).isClaimed());
    // Cancelled after confirming, so there is a claim to give back.
    again.choiceCanceled();
    EXPECT_FALSE(at(4, 0).isClaimed()) << "cancelling releases the door";
}

}  // namespace
