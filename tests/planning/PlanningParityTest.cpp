#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "KillhouseFixture.h"
#include "ai/orders/Tactic.h"
#include "combat/CharacterAI.h"
#include "combat/equipment/Grenade.h"
#include "grid/CharacterPlacementPath.h"
#include "mission/OrderLayer.h"
#include "mission/OrdersFile.h"
#include "mission/RecEventThrowGrenade.h"
#include "mission/RecTurn.h"

namespace {

// Soldier 2 carries a frag grenade from here on, soldier 3 an energy drink.
class PlanningParityTest : public KillhouseTest {
protected:
    static Grenade* frag() {
        auto* grenade = engine::Object::Create("Frag")->AddComponent<Grenade>();
        grenade->equipmentType = EquipmentPiece::EquipmentType::Consumable;
        grenade->consumableType = EquipmentPiece::ConsumableType::Grenade;
        grenade->outerEffectRadius = 3;
        return grenade;
    }

    void enterWithItems() {
        if (fromTheYard_) {
            open("turn\n", 1);
        } else {
            enterTheRoom();
        }
        if (!firstTurn_.empty()) playLaid(firstTurn_);
        soldier(2).gear.itemOne = frag();
        if (prepare_) prepare_();
        auto* drink = engine::Object::Create("Energy drink")->AddComponent<EquipmentPiece>();
        drink->equipmentType = EquipmentPiece::EquipmentType::Consumable;
        drink->consumableType = EquipmentPiece::ConsumableType::EnergyDrink;
        soldier(3).gear.itemOne = drink;
    }

    // The turn laid from the orders file's text, as the headless player lays it, and played.
    uint64_t playFromFile(const std::string& text) {
        enterWithItems();
        playLaid(text);
        return digest();
    }
    void playLaid(const std::string& text) {
        std::vector<TurnOrders> turns;
        std::string error;
        EXPECT_TRUE(OrdersFile::Parse(text, turns, error)) << error;
        battle().currentTactic = nullptr;
        std::vector<bool> ordered(battle().playerCharacters.size());
        for (const PlannedOrder& order : turns.at(0).orders) {
            EXPECT_EQ(OrderLayer::Check(order, battle()), "");
            std::string why;
            EXPECT_TRUE(OrderLayer::Lay(order, battle(), why)) << "line " << order.line << ": " << why;
            ordered.at(size_t(order.soldier)) = true;
        }
        // As the headless player does, and as the planning phase's confirmed default does, every soldier
        // the file leaves out holds where he stands.
        for (size_t i = 0; i < ordered.size(); ++i)
            if (!ordered[i]) OrderLayer::Hold(soldier(int(i)));
        playTurn();
    }

    // The turn planned by the pointer, one soldier after the other, and played.
    // `order` lists the soldiers in the order they are planned, `plans` is by soldier.
    uint64_t playFromPointer(const std::vector<std::function<void()>>& plans,
                             const std::vector<size_t>& order = {0, 1, 2, 3}) {
        enterWithItems();
        for (size_t i : order) {
            if (i >= plans.size()) continue;
            SCOPED_TRACE("soldier " + std::to_string(i));
            // The planning phase opens on the first man of the stack; the others are focused by their
            // portraits.
            if (battle().currentlyFocusedOnSoldier.get() != &soldier(int(i)))
                battle().FocusOnSoldier(soldier(int(i)));
            plans[i]();
            EXPECT_TRUE(battle().currentTactic && battle().currentTactic->legalToConfirm());
        }
        // The breach button waits for every soldier to have an order: one left without takes the order his
        // portrait opens, which holds him where he stands. From the yard that order would lead him through
        // his breaching place, while the orders file keeps a soldier it leaves out in the yard.
        for (size_t i = 0;
             !fromTheYard_ && i < battle().playerCharacters.size() && !battle().allSoldiersAssigned(); ++i)
            if (soldier(int(i)).orders.tacticVariation == Character::TacticVariation::Unassigned)
                battle().FocusOnSoldier(soldier(int(i)));
        EXPECT_TRUE(fromTheYard_ || battle().allSoldiersAssigned());
        // Focusing the next soldier confirmed each order; the breach button confirms the last.
        playTurn();
        return digest();
    }

    // A turn laid from the file before the one compared, and what is handed out after it.
    std::string firstTurn_;
    std::function<void()> prepare_;
    // The compared turn is the squad's first from the yard, through the west door.
    bool fromTheYard_ = false;

    // The order buttons close the open order before starting theirs.
    void choose(void (GameManager::*start)()) {
        battle().currentTactic->cancel();
        (battle().*start)();
    }
};

TEST_F(PlanningParityTest, WaypointsSprintGrenadeAndSuppressPlayAsTheOrdersFileLaysThem) {
    const uint64_t fromFile = playFromFile(
        "0 move 4,10 6,10@90\n"
        "1 sprint 5,9@180\n"
        "2 grenade 4,6\n"
        "3 suppress @90\n");
    const std::vector<std::string> fileCells = [] {
        std::vector<std::string> cells;
        for (int i = 0; i < 4; ++i) cells.push_back(soldier(i).MyGridCell()->ToString());
        return cells;
    }();
    SetUp();  // a fresh process: the same battle from its start

    const uint64_t fromPointer = playFromPointer({
        [&] {
            tap(at(4, 10));
            tap(at(4, 10));  // leaves the facing as the leg brought him
            tap(at(6, 10));
            turnToward(at(7, 10));
        },
        [&] {
            choose(&GameManager::startChoosingForSprint);
            tap(at(5, 9));
            turnToward(at(5, 8));
        },
        [&] {
            battle().currentTactic->cancel();
            battle().startChoosingForUseGrenade(false);
            RunFrames(1);
            tap(at(4, 6));  // through the open door into the corridor
        },
        [&] {
            battle().startChoosingForSuppressingFire();
            turnToward(at(6, 12));
        },
    });
    for (int i = 0; i < 4; ++i) EXPECT_EQ(soldier(i).MyGridCell()->ToString(), fileCells[size_t(i)]) << i;
    EXPECT_EQ(soldier(0).MyGridCell(), &at(6, 10));
    EXPECT_EQ(soldier(1).MyGridCell(), &at(5, 9));
    int throws = 0;
    for (const auto& event : battle().recording().CurrentTurn()->timerEvents)
        throws += dynamic_cast<const RecEventThrowGrenade*>(event.get()) != nullptr;
    EXPECT_EQ(throws, 1);
    EXPECT_EQ(RecordingFingerprint::Hex(fromPointer), RecordingFingerprint::Hex(fromFile));
}

TEST_F(PlanningParityTest, HalfSpeedHoldWedgeAndItemPlayAsTheOrdersFileLaysThem) {
    const uint64_t fromFile = playFromFile(
        "0 halfspeed 3,10 4,9@90\n"
        "1 hold @90\n"
        "2 wedge 7,10\n"
        "3 item 0\n");
    EXPECT_EQ(at(7, 10).myDoorState, GridCell::doorState::Wedged);
    SetUp();

    const uint64_t fromPointer = playFromPointer({
        [&] {
            choose(&GameManager::startChoosingForMoveHalfSpeed);
            tap(at(3, 10));
            tap(at(3, 10));
            tap(at(4, 9));
            turnToward(at(5, 9));
        },
        [&] {
            battle().startChoosingForHoldPosition();
            turnToward(at(5, 11));
        },
        [&] {
            choose(&GameManager::startChoosingForWedgeDoor);
            tap(at(7, 10));
        },
        [&] {
            battle().currentTactic->cancel();  // the item selection closes the open order first
            soldier(3).setSelectedItem(soldier(3).gear.itemOne.get());
            soldier(3).orders.tacticVariation = Character::TacticVariation::UseConsumable;
            battle().startChoosingForUseItem();
            RunFrames(1);
        },
    });
    EXPECT_EQ(at(7, 10).myDoorState, GridCell::doorState::Wedged);
    EXPECT_EQ(RecordingFingerprint::Hex(fromPointer), RecordingFingerprint::Hex(fromFile));
}

TEST_F(PlanningParityTest, PathsThroughDoorsAndTheClassMovesPlayAsTheOrdersFileLaysThem) {
    const uint64_t fromFile = playFromFile(
        "0 ghost 4,6@180\n"
        "1 firstshot 9,10@90\n"
        "2 moraleboost 6,11@90\n"
        "3 drawfire 3,9@180\n");
    SetUp();

    const uint64_t fromPointer = playFromPointer({
        [&] {
            choose(&GameManager::startChoosingForGhostMove);
            tap(at(4, 6));  // through the open door
            turnToward(at(4, 5));
        },
        [&] {
            choose(&GameManager::startChoosingForFirstShot);
            tap(at(9, 10));  // through the shut door
            turnToward(at(10, 10));
        },
        [&] {
            battle().startChoosingForMoveMoraleBoost();
            tap(at(6, 11));
            turnToward(at(7, 11));
        },
        [&] {
            choose(&GameManager::startChoosingForDrawFire);
            tap(at(3, 9));
            turnToward(at(3, 8));
        },
    });
    EXPECT_EQ(RecordingFingerprint::Hex(fromPointer), RecordingFingerprint::Hex(fromFile));
}

TEST_F(PlanningParityTest, AThrowThroughAShutDoorBesideHimAndTwoGrenadesPlayAsTheOrdersFileLaysThem) {
    firstTurn_ = "0 move 6,10@90\n";  // beside the shut east door
    prepare_ = [] {
        soldier(0).gear.itemOne = frag();
        soldier(1).gear.itemOne = frag();
        soldier(1).gear.itemTwo = frag();
    };
    const uint64_t fromFile = playFromFile(
        "0 grenade 9,10\n"
        "1 twogrenades 4,6 4,7\n");
    SetUp();

    const uint64_t fromPointer = playFromPointer({
        [&] {
            battle().currentTactic->cancel();
            battle().startChoosingForUseGrenade(false);
            RunFrames(1);
            tap(at(9, 10));
        },
        [&] {
            battle().currentTactic->cancel();
            battle().startChoosingForCatch(false);
            RunFrames(1);
            tap(at(4, 6));
            tap(at(4, 7));
        },
    });
    EXPECT_EQ(RecordingFingerprint::Hex(fromPointer), RecordingFingerprint::Hex(fromFile));
}

TEST_F(PlanningParityTest, TheBreachFromTheYardPlaysAsTheOrdersFileLaysIt) {
    fromTheYard_ = true;
    const uint64_t fromFile = playFromFile(
        "0 move 2,11\n"
        "1 move 4,11@90\n"
        "3 move 1,12\n");
    const std::string fileCell = soldier(0).MyGridCell()->ToString();

    // As the tools lay it, the route from the yard steps onto the west door facing into the room first.
    SetUp();
    enterWithItems();
    std::vector<TurnOrders> turns;
    std::string error;
    ASSERT_TRUE(OrdersFile::Parse("0 move 2,11\n", turns, error)) << error;
    ASSERT_TRUE(OrderLayer::Lay(turns[0].orders[0], battle(), error)) << error;
    const CharacterPlacementPath& route = *soldier(0).orders.personalTactic->paths.at(0);
    const int32_t door = route.indexOfCellInPath(&at(3, 13));
    ASSERT_GT(door, 0);
    const std::vector<int32_t>& fixed = *route.framePoints;
    EXPECT_NE(std::find(fixed.begin(), fixed.end(), door), fixed.end()) << "its facing is fixed there";
    EXPECT_FLOAT_EQ((*route.placements)[size_t(door)]->rot, 180);
    SetUp();

    const uint64_t fromPointer = playFromPointer({
                                                     [&] {
                                                         tap(at(2, 11));
                                                         tap(at(2, 11));
                                                     },
                                                     [&] {
                                                         tap(at(4, 11));
                                                         turnToward(at(5, 11));
                                                     },
                                                     [] {},
                                                     [&] {
                                                         tap(at(1, 12));
                                                         tap(at(1, 12));
                                                     },
                                                 },
                                                 {3, 0, 1});  // the phase opens on the first man of the stack
    EXPECT_EQ(soldier(0).MyGridCell()->ToString(), fileCell);
    EXPECT_EQ(RecordingFingerprint::Hex(fromPointer), RecordingFingerprint::Hex(fromFile));
}

}  // namespace
