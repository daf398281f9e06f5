#pragma once
#include <string>

#include "PlanningFixture.h"
#include "ai/orders/UseGrenade.h"
#include "combat/equipment/Grenade.h"
#include "planning/ChooseThrownLocation.h"

// A wall at x = 3 with a door at (3, 2); the thrower stands beside the door at (2, 2).
class ThrowTest : public PlanningTest {
protected:
    void level(char door) {
        std::string middle = "...D..........";
        middle[3] = door;
        planningGrid({"...#..........", "...#..........", middle, "...#..........", "...#.........."});
        thrower_ = &walker(at(2, 2), 4, 90);
        auto* grenade = make<Grenade>("Frag");
        grenade->equipmentType = EquipmentPiece::EquipmentType::Consumable;
        grenade->consumableType = EquipmentPiece::ConsumableType::Grenade;
        grenade->outerEffectRadius = 3;
        thrower_->gear.itemOne = grenade;
    }

    // Focuses the thrower; the order buttons and the item selection close the open order before starting.
    void focusThrower() {
        battle().FocusOnSoldier(*thrower_);
        battle().currentTactic->cancel();
    }

    ChooseThrownLocation& openGrenade() {
        focusThrower();
        battle().startChoosingForUseGrenade(false);
        order_ = dynamic_cast<UseGrenade*>(battle().currentTactic.get());
        EXPECT_TRUE(order_ && order_->ctl);
        RunFrames(1);
        return *order_->ctl;
    }

    PlayerCharacter* thrower_ = nullptr;
    UseGrenade* order_ = nullptr;
};
