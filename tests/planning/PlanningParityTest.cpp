#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "KillhouseFixture.h"
#include "ai/orders/Tactic.h"
#include "combat/CharacterAI.h"
#include "combat/equipment/Grenade.h"
#include "mission/OrderLayer.h"
#include "mission/OrdersFile.h"

namespace {

// The first two turns of the smoke battle: the squad through the west door into the north-west room.
const char* kIntoTheRoom =
    "turn\n"
    "0 move 2,11\n"
    "1 move 4,11\n"
    "2 move 5,12\n"
    "3 move 2,12\n";

// Soldier 2 carries a frag grenade from here on.
class PlanningParityTest : public KillhouseTest {
protected:
    void enterTheRoom() {
        open(kIntoTheRoom, 2);
        ASSERT_TRUE(planning());
        auto* grenade = engine::Object::Create("Frag")->AddComponent<Grenade>();
        grenade->equipmentType = EquipmentPiece::EquipmentType::Consumable;
        grenade->consumableType = EquipmentPiece::ConsumableType::Grenade;
        grenade->outerEffectRadius = 3;
        soldier(2).itemOne = grenade;
    }

    // The turn laid from the orders file's text, as the headless player lays it, and played.
    uint64_t playFromFile(const std::string& text) {
        enterTheRoom();
        std::vector<TurnOrders> turns;
        std::string error;
        EXPECT_TRUE(OrdersFile::Parse(text, turns, error)) << error;
        battle().currentTactic = nullptr;
        for (const PlannedOrder& order : turns.at(0).orders) {
            EXPECT_EQ(OrderLayer::Check(order, battle()), "");
            std::string why;
            EXPECT_TRUE(OrderLayer::Lay(order, battle(), why)) << "line " << order.line << ": " << why;
        }
        playTurn();
        return digest();
    }

    // The turn planned by the pointer, one soldier after the other, and played.
    uint64_t playFromPointer(const std::vector<std::function<void()>>& plans) {
        enterTheRoom();
        for (size_t i = 0; i < plans.size(); ++i) {
            SCOPED_TRACE("soldier " + std::to_string(i));
            battle().FocusOnSoldier(soldier(int(i)));
            plans[i]();
            EXPECT_TRUE(battle().currentTactic && battle().currentTactic->legalToConfirm());
        }
        // Focusing the next soldier confirmed each order; the breach button confirms the last.
        playTurn();
        return digest();
    }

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
    EXPECT_EQ(RecordingFingerprint::Hex(fromPointer), RecordingFingerprint::Hex(fromFile));
}

}  // namespace
