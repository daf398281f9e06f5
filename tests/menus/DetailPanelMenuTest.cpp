#include <gtest/gtest.h>

#include "MenuFixture.h"
#include "campaign/RurozListDataGear.h"
#include "campaign/RurozSaveDataInventory.h"
#include "campaign/RurozSaveDataSquaddie.h"
#include "engine/ui/Widget.h"
#include "menus/touch/RurozHelper.h"
#include "menus/touch/RurozItemListTab.h"
#include "menus/touch/detail/RurozDetailPanel.h"
#include "menus/touch/detail/RurozDetailScreens.h"
#include "menus/touch/equip/RurozEquipTab.h"

namespace {

// The detail screens in the menu scene as the game builds it, on the real catalogue.
class DetailPanelMenuTest : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        RurozDetailScreens::Register();
    }
    static void TapIn(engine::Object* panel, const std::string& widget) {
        auto* w = RurozHelper::GetComponent<engine::Widget>(panel, widget);
        ASSERT_NE(w, nullptr) << widget;
        auto center = w->ScreenCenter();
        ASSERT_TRUE(center.has_value()) << widget;
        UiDriver::TapAt(*center);
        Settle();
    }
};

TEST_F(DetailPanelMenuTest, EveryShopCategoryHasItsTabOfPanels) {
    HaveSquad();
    RurozUISlider* root = OpenMenu();
    for (const char* category : {"Guns", "Attachments", "Consumables", "GearVests"}) {
        SCOPED_TRACE(category);
        RurozTab* tab = root->GetTab(RurozDetailScreens::TabName(category));
        ASSERT_NE(tab, nullptr);
        auto* list = tab->tab->GetComponent<RurozItemListTab>();
        ASSERT_NE(list, nullptr);
        EXPECT_GT(list->lastItemCount, 0);
        for (RurozDetailPanel* panel : list->Panels()) {
            EXPECT_EQ(panel->gameObject()->name().rfind(RurozDetailScreens::TabName(category) + "Panel", 0), 0u);
            if (std::string(category) == "Consumables") {
                EXPECT_TRUE(panel->data->globalConsumable);
            }
        }
    }
    ASSERT_NE(RurozEquipTab::Instance(), nullptr);
    EXPECT_NE(engine::Object::FindIncludingInactive("EquipPanel"), nullptr);
}

// An equip list hands its rows to the equip tab; the panel's equip button dresses the soldier and the
// menu goes back to where the player came from.
TEST_F(DetailPanelMenuTest, EquippingFromTheEquipTab) {
    HaveSquad();
    RurozData* hub = RurozData::Instance();
    RurozListDataGear* vest = nullptr;
    for (RurozListDataItem* item : *hub->GetCategory("GearVests"))
        if (item->name != "None" && !vest) vest = dynamic_cast<RurozListDataGear*>(item);
    ASSERT_NE(vest, nullptr);
    std::string objectName = vest->gameObject()->name();
    hub->CreateInventoryObject()->AddItem(objectName, "GearVests");
    RurozSaveDataSquaddie* soldier = hub->GetSquaddie(1, 2);
    soldier->vest = "";
    RurozUISlider* root = OpenMenu();
    ASSERT_EQ(root->GetCurrPanel(), "MainPanel");

    RurozEquipTab::Instance()->Fill({{vest, 0, 0}}, 2, 0, nullptr);
    root->ScrollTo("EquipTabPanel0");
    Settle();
    ASSERT_EQ(root->GetCurrPanel(), "EquipTabPanel0");
    engine::Object* panel = engine::Object::Find("EquipTabPanel0");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(Text("Title").empty(), false);
    TapIn(panel, "PurchasableButton");
    EXPECT_EQ(soldier->vest, objectName);
    EXPECT_EQ(hub->CreateInventoryObject()->HasItem(objectName), 0);
    EXPECT_NE(root->GetCurrTab(), RurozDetailScreens::kEquipTab) << "the menu went back";
}

}  // namespace
