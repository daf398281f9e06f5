/*
 * Checks that the battle's count of filled item slots adds up both slots of each soldier and skips
 * empty ones.
 */
#include <gtest/gtest.h>

#include "combat/CombatantFixture.h"
#include "combat/equipment/EquipmentPiece.h"
#include "support/AsciiGrid.h"

namespace {

using GameManagerTest = CombatantTest;

TEST_F(GameManagerTest, FilledItemSlotsCountBothSlotsOfEverySoldier) {
    AsciiGrid grid({"...."});
    PlayerCharacter& a = soldier(grid.at(0, 0));
    PlayerCharacter& b = soldier(grid.at(2, 0));
    EXPECT_EQ(battle().filledItemSlots(), 0);
    a.gear.itemOne = make<EquipmentPiece>("Medpack");
    a.gear.itemTwo = make<EquipmentPiece>("Flashbang");
    // Only the second slot is filled here, so the total is 2 + 1 = 3.
    b.gear.itemTwo = make<EquipmentPiece>("Grenade");
    EXPECT_EQ(battle().filledItemSlots(), 3) << "an empty first slot does not count";
}

}  // namespace
