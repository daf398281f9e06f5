/*
 * Checks the tool that picks a room by holding the pointer on a quad above it, and the intel order
 * that uses the pick. The fixture makes two rooms with a quad each, and a quad's name carries the
 * index of its room. openRoom starts the order and returns its tool; the tests then press, drag
 * and confirm. Confirming copies the picked room to the order, gives the soldier his AI and claims
 * his cell.
 */
#include <gtest/gtest.h>

#include <string>

#include "PlanningFixture.h"
#include "ai/controllers/RevealRoomAI.h"
#include "ai/orders/IntelDirectLink.h"
#include "engine/physics/BoxCollider.h"
#include "mission/Room.h"
#include "planning/ChooseRoom.h"

namespace {

class RoomToolTest : public PlanningTest {
protected:
    void SetUp() override {
        PlanningTest::SetUp();
        planningGrid({"..........", "..........", ".........."});
        east_ = &grid_->addRoom({{6, 0, 9, 2}});
        // The grid already has a first room, so the added one comes second. The indices given to
        // the quads follow that order.
        west_ = (*Room::allRooms())[0];
        overhead(*west_, 0, 1);
        overhead(*east_, 1, 8);
        soldier_ = &walker(at(0, 1), 4, 90);
    }

    // An overhead quad over the cells around x, on the rooms' layer and hidden, named by the room's index.
    void overhead(Room& room, int index, int x) {
        engine::Object* quad = engine::Object::Create("RoomOverhead," + std::to_string(index));
        quad->transform().setPosition({float(x), 2, 1});
        quad->setLayer(16);
        quad->AddComponent<engine::BoxCollider>()->size = {3, 0.1f, 3};
        // Starts hidden, so finding it active later shows that the tool switched it on.
        quad->SetActive(false);
        room.roomOverheads.emplace_back(quad);
    }

    ChooseRoom& openRoom() {
        battle().FocusOnSoldier(*soldier_);
        // Focusing opens the soldier's default tool, which must be closed before another order can
        // start.
        battle().currentTactic->cancel();
        // No button of the game opens the intel order; the general start operation runs it.
        order_ = &static_cast<IntelDirectLink&>(
            soldier_->adoptOrder(std::make_unique<IntelDirectLink>(*soldier_, PlanningTool(battle()))));
        battle().startChoosingForTactic(*order_);
        RunFrames(1);
        // The tool belongs to the order and the order to the soldier, so the reference is good
        // only while he keeps that order.
        return *order_->cr;
    }

    Room* west_ = nullptr;
    Room* east_ = nullptr;
    PlayerCharacter* soldier_ = nullptr;
    IntelDirectLink* order_ = nullptr;
};

TEST_F(RoomToolTest, TheQuadsShowWhilePlanningAndAHeldPressPicksTheRoomUnderIt) {
    ChooseRoom& tool = openRoom();
    EXPECT_TRUE(east_->roomOverheads[0]->activeSelf());
    EXPECT_FLOAT_EQ(tool.iconPosition.x, ChooseRoom::parked) << "out of sight until a room is picked";
    EXPECT_FALSE(tool.legalToConfirm());

    tap(at(8, 1));  // a quick tap picks nothing
    EXPECT_EQ(tool.selectedRoom.get(), nullptr);
    hold(at(8, 1));
    EXPECT_EQ(tool.selectedRoom.get(), east_);
    EXPECT_FLOAT_EQ(tool.iconPosition.y, ChooseRoom::iconHeight);
    // The press is still down from the hold, so this moves it from the east quad to the west one.
    dragTo(at(1, 1));
    release();
    EXPECT_EQ(tool.selectedRoom.get(), west_) << "every held frame over another quad picks again";
}

TEST_F(RoomToolTest, ConfirmRevealsThePickedRoomAndACancelAfterItGivesTheCellBack) {
    ChooseRoom& tool = openRoom();
    hold(at(8, 1));
    release();
    ASSERT_TRUE(battle().ConfirmCurrentTactic(false));
    EXPECT_EQ(order_->selectedRoom.get(), east_);
    EXPECT_TRUE(dynamic_cast<RevealRoomAI*>(soldier_->orders.myAI.get()));
    EXPECT_TRUE(at(0, 1).isClaimed());
    EXPECT_FALSE(tool.iconActive);
    EXPECT_TRUE(east_->roomOverheads[0]->activeSelf()) << "the quads stay active, undrawn";

    // The cell was claimed by the confirmation, so cancelling afterwards has to undo that claim
    // too.
    tool.choiceCanceled();
    EXPECT_FALSE(at(0, 1).isClaimed());
}

TEST_F(RoomToolTest, AQuadNamingNoRoomIsIgnored) {
    // Only rooms 0 and 1 exist. The stray quad spans x from 3.5 to 4.5, in the gap between the
    // rooms' quads, which end at 2.5 and start at 6.5.
    engine::Object* stray = engine::Object::Create("RoomOverhead,7");
    stray->transform().setPosition({4, 3, 1});
    stray->setLayer(16);
    stray->AddComponent<engine::BoxCollider>()->size = {1, 0.1f, 1};
    ChooseRoom& tool = openRoom();
    hold(at(4, 1));
    release();
    EXPECT_EQ(tool.selectedRoom.get(), nullptr);
}

}  // namespace
