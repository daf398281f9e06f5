#include <gtest/gtest.h>

#include <string>

#include "SquadMainFixture.h"
#include "campaign/RurozListDataItem.h"
#include "campaign/RurozSaveDataInventory.h"
#include "menus/touch/items/RurozItemList.h"

namespace {

using engine::Object;

// The soldier's clothing from his loadout: a button per kind opens the equip list of the owned pieces of
// that kind and of those his squad mates wear; a piece goes on through its detail panel's equip button, is
// exchanged with the mate who wears it, and the kind's "None" takes his off.
class GearEquipTest : public SquadMainTest {
protected:
    void SetUp() override {
        SquadMainTest::SetUp();
        HaveSquad(1);
        for (int k = 1; k <= 4; ++k) {
            Soldier(1, k)->helmet = k == 3 ? "helmetCap" : "helmetOpsCore";
            Soldier(1, k)->vest = "vestPlateCarrier";
        }
        Inventory()->AddItem("helmetMICH", "GearHelmets");
        Inventory()->AddItem("vestChestRig", "GearVests");
    }
    static RurozSaveDataInventory* Inventory() { return RurozData::Instance()->CreateInventoryObject(); }
    // Opens the list of that kind from soldier `soldier`'s loadout and taps the card of `item` worn by
    // `wearer` (0: an owned one); for any item but "None" also the equip button of its detail panel.
    static void Equip(int soldier, const std::string& list, const std::string& item, int wearer) {
        RurozUISlider* root = RurozUISlider::Instance();
        const std::string loadout = "LoadoutPanel" + std::to_string(soldier);
        Show(loadout);
        ASSERT_TRUE(TapIn(loadout, list + "Button"));
        ASSERT_EQ(root->GetCurrPanel(), list + "Panel");
        auto* grid = Object::FindIncludingInactive(list + "Grid")->GetComponent<RurozItemList>();
        ASSERT_EQ(grid->soldierID, soldier);
        int card = -1;
        for (size_t i = 0; i < grid->activeItems.size(); ++i) {
            const RurozListDataItem* e = grid->activeItems[i];
            const std::string name = e->gameObject() ? e->gameObject()->name() : e->name;
            if (name == item && grid->ownedSquaddieIDs[i] == wearer) card = int(i);
        }
        ASSERT_GE(card, 0) << item << " worn by " << wearer;
        ASSERT_TRUE(Tap(list + "Card" + std::to_string(card)));
        if (item != "None") {
            const std::string panel = "EquipTabPanel" + std::to_string(card);
            ASSERT_EQ(root->GetCurrPanel(), panel);
            ASSERT_TRUE(TapIn(panel, "PurchasableButton"));
        }
        EXPECT_EQ(root->GetCurrPanel(), loadout) << "equipping leads back to the loadout";
    }
};

TEST_F(GearEquipTest, HelmetsAndVestsGoOnComeOffAndChangeHands) {
    OpenMenu();
    // On: the owned helmet goes on soldier 1, his old one into the inventory.
    ASSERT_NO_FATAL_FAILURE(Equip(1, "EquipHelmets", "helmetMICH", 0));
    EXPECT_EQ(Soldier(1, 1)->helmet, "helmetMICH");
    EXPECT_EQ(Inventory()->HasItem("helmetMICH"), 0);
    EXPECT_EQ(Inventory()->HasItem("helmetOpsCore"), 1);
    // Exchanged: soldier 2 takes it from soldier 1, who gets soldier 2's helmet; the inventory is untouched.
    ASSERT_NO_FATAL_FAILURE(Equip(2, "EquipHelmets", "helmetMICH", 1));
    EXPECT_EQ(Soldier(1, 2)->helmet, "helmetMICH");
    EXPECT_EQ(Soldier(1, 1)->helmet, "helmetOpsCore");
    EXPECT_EQ(Inventory()->HasItem("helmetOpsCore"), 1);
    // The vest on, then off with "None": it goes back to the inventory.
    ASSERT_NO_FATAL_FAILURE(Equip(4, "EquipVests", "vestChestRig", 0));
    EXPECT_EQ(Soldier(1, 4)->vest, "vestChestRig");
    EXPECT_EQ(Inventory()->HasItem("vestPlateCarrier"), 1);
    ASSERT_NO_FATAL_FAILURE(Equip(4, "EquipVests", "None", 0));
    EXPECT_EQ(Soldier(1, 4)->vest, "None");
    EXPECT_EQ(Inventory()->HasItem("vestChestRig"), 1);
    EXPECT_EQ(Inventory()->HasItem("vestPlateCarrier"), 1);
    // Every change is stored at once.
    for (int k = 1; k <= 4; ++k) {
        RurozSaveDataSquaddie* s = Soldier(1, k);
        const std::string helmet = s->helmet, vest = s->vest;
        s->Load();
        EXPECT_EQ(s->helmet, helmet) << k;
        EXPECT_EQ(s->vest, vest) << k;
    }
}

// The lists show what the Part lists: the pieces the squad wears with their wearers' names, the kind's
// "None" (not for uniforms, which are always worn), then the owned pieces.
TEST_F(GearEquipTest, AListShowsTheWornPiecesThenNoneThenTheOwned) {
    RurozUISlider* root = OpenMenu();
    Show("LoadoutPanel1");
    ASSERT_TRUE(TapIn("LoadoutPanel1", "EquipHelmetsButton"));
    ASSERT_EQ(root->GetCurrPanel(), "EquipHelmetsPanel");
    auto* grid = Object::FindIncludingInactive("EquipHelmetsGrid")->GetComponent<RurozItemList>();
    std::vector<std::string> names;
    for (const RurozListDataItem* e : grid->activeItems) names.push_back(e->gameObject()->name());
    EXPECT_EQ(names, (std::vector<std::string>{"helmetOpsCore", "helmetOpsCore", "helmetCap", "helmetOpsCore",
                                               "None", "helmetMICH"}));
    EXPECT_EQ(grid->ownedSquaddieIDs, (std::vector<int>{1, 2, 3, 4, 0, 0}));
    EXPECT_EQ(TextIn("EquipHelmetsCard2", "Count"), RurozData::Instance()->GetSquaddieName(3));
    Show("LoadoutPanel1");
    ASSERT_TRUE(TapIn("LoadoutPanel1", "EquipUniformsButton"));
    auto* uniforms = Object::FindIncludingInactive("EquipUniformsGrid")->GetComponent<RurozItemList>();
    for (const RurozListDataItem* e : uniforms->activeItems) EXPECT_NE(e->gameObject()->name(), "None");
}

}  // namespace
