/*
 * Checks whom the item tool offers and preselects for different consumables, and what confirming
 * and cancelling do to the user's cell. Each test places the other characters first and then calls
 * openUseItem(), because the tool works out its targets from whoever stands on the grid when it
 * opens.
 */
#include <gtest/gtest.h>

#include "PlanningFixture.h"
#include "ai/orders/UseItem.h"
#include "combat/equipment/EquipmentPiece.h"
#include "planning/ChooseUseItem.h"

namespace {

using Type = EquipmentPiece::ConsumableType;

class UseItemToolTest : public PlanningTest {
protected:
    void SetUp() override {
        PlanningTest::SetUp();
        planningGrid({"..........", "..........", ".........."});
        user_ = &walker(at(0, 1), 4, 90);
    }

    // Puts the item in the first slot and also selects it, since the order started afterwards is
    // for the selected item.
    void give(Character& c, Type type) {
        auto* item = make<EquipmentPiece>("Item");
        item->equipmentType = EquipmentPiece::EquipmentType::Consumable;
        item->consumableType = type;
        c.gear.itemOne = item;
        c.setSelectedItem(item);
    }

    // The item must be in hand before the order starts. The order that focusing opens is cancelled
    // first, and one frame runs before the tool is handed back.
    ChooseUseItem& openUseItem(Type type) {
        give(*user_, type);
        battle().FocusOnSoldier(*user_);
        battle().currentTactic->cancel();  // the item selection closes the open order first
        battle().startChoosingForUseItem();
        auto* order = dynamic_cast<UseItem*>(battle().currentTactic.get());
        EXPECT_TRUE(order && order->cui);
        RunFrames(1);
        return *order->cui;
    }

    PlayerCharacter* user_ = nullptr;
};

TEST_F(UseItemToolTest, AMedpackOffersTheStandingSoldiersWithinSixCellsWithTheUserPreselected) {
    // Exactly six cells from the user at (0, 1), so the limit itself still counts as in range.
    PlayerCharacter& near = walker(at(6, 1), 4, 90);
    walker(at(7, 1), 4, 90);  // 7 cells away
    PlayerCharacter& down = walker(at(2, 1), 4, 90);
    // Only two cells away, so it is his condition and not the distance that keeps him off the
    // list.
    down.life.myCondition = Character::condition::dbno;
    ChooseUseItem& tool = openUseItem(Type::Medpack);
    EXPECT_EQ(tool.allowedCells, (std::vector<GridCell*>{&at(0, 1), &at(6, 1)}));
    ASSERT_EQ(tool.targetCharacters.size(), 1u);
    EXPECT_EQ(tool.targetCharacters[0].get(), user_);

    // Choosing another target takes a held press, and the new target replaces the user instead of
    // joining him.
    hold(at(6, 1));
    release();
    ASSERT_EQ(tool.targetCharacters.size(), 1u);
    EXPECT_EQ(tool.targetCharacters[0].get(), &near);
}

TEST_F(UseItemToolTest, ASeniorMedicHealsEveryoneInRangeAndPicksNothing) {
    user_->record.myInfo->enumeratedSpec = CharacterInfo::EnumeratedSpec::Medic;
    user_->record.myInfo->level = 5;
    walker(at(3, 1), 4, 90);
    ChooseUseItem& tool = openUseItem(Type::Medpack);
    EXPECT_TRUE(tool.hasMedpackPlus);
    // The user himself and the soldier three cells away.
    EXPECT_EQ(tool.targetCharacters.size(), 2u);
    EXPECT_EQ(tool.iconCells.size(), 2u);
}

TEST_F(UseItemToolTest, TheSniperPreselectsTheFirstVisibleEnemyAndAQuickTapKeepsIt) {
    EnemyCharacter& hidden = enemy(at(8, 0));
    // Made before the visible enemies, so a choice that ignored hiding would land on this one.
    hidden.look.isHidden = true;
    EnemyCharacter& first = enemy(at(8, 2));
    enemy(at(9, 1));
    ChooseUseItem& tool = openUseItem(Type::Sniper);
    ASSERT_EQ(tool.targetCharacters.size(), 1u);
    EXPECT_EQ(tool.targetCharacters[0].get(), &first);
    EXPECT_EQ(tool.allowedCells.size(), 2u);

    tap(at(9, 1));  // a quick tap does not change the target
    EXPECT_EQ(tool.targetCharacters[0].get(), &first);
}

TEST_F(UseItemToolTest, AnEnergyDrinkIsLegalAtOnceAndACancelAfterItsConfirmGivesTheCellBack) {
    ChooseUseItem& tool = openUseItem(Type::EnergyDrink);
    EXPECT_TRUE(tool.legalToConfirm());
    ASSERT_TRUE(battle().ConfirmCurrentTactic(false));
    EXPECT_TRUE(at(0, 1).isClaimed());
    EXPECT_TRUE(user_->orders.myAI) << "the drink's controller was built";
    // The order is already confirmed here, so the cancel has a claim to take back.
    tool.choiceCanceled();
    EXPECT_FALSE(at(0, 1).isClaimed());
}

}  // namespace
