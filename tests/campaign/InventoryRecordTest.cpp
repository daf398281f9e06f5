/*
 * Checks the inventory record: counting, removal, grouping by category and its stored text. The
 * tests work on the object from CreateInventoryObject, which reads any text already stored under
 * "save_Inventory". Items are found by name, and adding a name again raises its count instead of
 * making a second item.
 */
#include <gtest/gtest.h>

#include "CampaignFixture.h"
#include "campaign/RurozSaveDataInventory.h"

namespace {

class InventoryRecordTest : public CampaignTest {
protected:
    void SetUp() override {
        CampaignTest::SetUp();
        UseData({});
    }
    static RurozSaveDataInventory* Inventory() { return Hub()->CreateInventoryObject(); }
};

// Stands in for a screen linked to the inventory and counts how often it is told to refresh.
class Counter : public engine::Component, public IRefreshable {
public:
    void Refresh() override { ++calls; }
    int calls = 0;
};

}  // namespace

TEST_F(InventoryRecordTest, AddingCountsAndUnlocks) {
    RurozSaveDataInventory* inv = Inventory();
    inv->AddItem("conUAV", "Consumables", 0);
    inv->AddItem("conUAV", "Consumables", 0);
    ASSERT_EQ(inv->Items().size(), 1u);
    EXPECT_EQ(inv->HasItem("conUAV"), 2);
    EXPECT_TRUE(inv->IsUnlocked("conUAV"));
    EXPECT_EQ(inv->HasItem("conLockpick"), 0);
    EXPECT_FALSE(inv->IsUnlocked("conLockpick"));
    EXPECT_EQ(inv->Get("conLockpick"), nullptr);
}

TEST_F(InventoryRecordTest, RemovingTheLastOneDeletesTheItemAndRefreshes) {
    RurozSaveDataInventory* inv = Inventory();
    Counter* screen = engine::Object::Create("Screen")->AddComponent<Counter>();
    inv->AddRefreshLink(screen);
    inv->AddItem("helmetMICH", "GearHelmets");
    inv->AddItem("conUAV", "Consumables");
    inv->Remove("helmetMICH");
    EXPECT_EQ(inv->HasItem("helmetMICH"), 0);
    // Only one helmet was added, so removing it also makes its category disappear from the list.
    EXPECT_EQ(inv->GetCategories(), (std::vector<std::string>{"Consumables"}));
    inv->Remove("nothing");
    // Four calls follow the link, two additions and two removals, yet the screen must be refreshed
    // just twice in all.
    EXPECT_EQ(screen->calls, 2);
}

TEST_F(InventoryRecordTest, CategoriesInOrderOfFirstAppearance) {
    RurozSaveDataInventory* inv = Inventory();
    inv->AddItem("a", "A");
    inv->AddItem("b", "B");
    inv->AddItem("c", "A");
    inv->AddItem("d", "C");
    // "c" belongs to A, which is already listed, so the category is not repeated and C follows B.
    EXPECT_EQ(inv->GetCategories(), (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(inv->GetCategory("A"), (std::vector<std::string>{"a", "c"}));
    std::vector<InventoryItem*> items = inv->GetCategoryItems("A");
    ASSERT_EQ(items.size(), 2u);
    items[0]->count = 9;  // the items themselves
    EXPECT_EQ(inv->HasItem("a"), 9);
}

TEST_F(InventoryRecordTest, StoredFormRoundTrips) {
    RurozSaveDataInventory* inv = Inventory();
    inv->Save();
    // An empty inventory is still written, as an empty value between the bars, and must load back
    // as no items.
    EXPECT_EQ(ZiruvOrava::GetString("save_Inventory"), "saveData|s||");
    inv->Load();
    EXPECT_TRUE(inv->Items().empty());

    inv->AddItem("conUAV", "Consumables");
    inv->AddItem("conUAV", "Consumables");
    inv->AddItem("Squad1", "Squads");
    inv->Save();
    // Names and values alternate between colons, and a backquote stands between two items but not
    // after the last.
    EXPECT_EQ(ZiruvOrava::GetString("save_Inventory"),
              "saveData|s|name:conUAV:category:Consumables:unlocked:1:count:2:gunIDs:`"
              "name:Squad1:category:Squads:unlocked:1:count:1:gunIDs:|");
    inv->Load();
    ASSERT_EQ(inv->Items().size(), 2u);
    EXPECT_EQ(inv->HasItem("conUAV"), 2);
    EXPECT_EQ(inv->Get("Squad1")->category, "Squads");
}

TEST_F(InventoryRecordTest, OlderTextsWithAFinalBackquoteLoadTheSameItems) {
    // There is no call to Load here, so the text must be stored before Inventory() first creates
    // the object. The final backquote must not produce a second, blank item.
    ZiruvOrava::SetString("save_Inventory",
                          "saveData|s|name:conUAV:category:Consumables:unlocked:1:count:3:gunIDs:`|");
    RurozSaveDataInventory* inv = Inventory();
    ASSERT_EQ(inv->Items().size(), 1u);
    EXPECT_EQ(inv->HasItem("conUAV"), 3);
}
