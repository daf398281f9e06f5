// Every menu screen as the player meets it, at 1280 x 720 and 1024 x 768: no text past the screen's edge or
// over another, no sprite without a name, no button showing only its plate.
#include <gtest/gtest.h>

#include "../menus/MenuFixture.h"
#include "campaign/RurozGunSaveInfo.h"
#include "campaign/RurozSaveDataGuns.h"
#include "campaign/RurozSaveDataSquaddie.h"
#include "combat/CombatRegistration.h"
#include "engine/ui/UiLayoutCheck.h"
#include "engine/ui/UiRoot.h"
#include "grid/GridTypes.h"
#include "menus/touch/RurozHelper.h"
#include "menus/touch/RurozMessageBox.h"
#include "menus/touch/detail/RurozDetailScreens.h"
#include "menus/touch/items/RurozMarketScreens.h"
#include "menus/touch/missions/MissionScreens.h"
#include "menus/touch/squad/RurozSquadScreens.h"
#include "menus/touch/workbench/RurozWorkbenchScreens.h"

namespace {

struct Size {
    int width, height;
};

class MenuLayoutCheck : public MenuTest, public ::testing::WithParamInterface<Size> {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        RegisterRecords();
        GridTypes::Register();
        RurozMarketScreens::Register();
        RurozDetailScreens::Register();
        MissionScreens::Register();
        RurozWorkbenchScreens::Register();
        RurozSquadScreens::Register();
        engine::UiRoot::SetScreenSize(GetParam().width, GetParam().height);
    }
    // A recruited squad as a player names it: long names, each soldier carrying a gun of his own, so the
    // gun lists show their carriers.
    static void NamedSquad() {
        HaveSquad();
        RurozData* hub = RurozData::Instance();
        dynamic_cast<RurozSaveDataSquad*>(hub->GetSave("Squad1"))->teamName = "Navy SEALs Bravo Team";
        const char* names[] = {"Jack Abrams", "Clark Murray", "Brett Peters", "Christopher Walsh"};
        for (int k = 1; k <= 4; ++k) {
            RurozSaveDataSquaddie* s = hub->GetSquaddie(1, k);
            s->name = names[k - 1];
            RurozGunSaveInfo gun;
            gun.gunIndex = k;
            gun.customName = "M4A1 SOPMOD";
            gun.baseGunId = gun.originalGunId = "Prefab_SOPMOD";
            RurozSaveDataGuns::GunSave().Insert(gun.gunIndex, gun);
            s->gunId = gun.gunIndex;
        }
    }
    // Taps the named widget of that panel (names repeat from one soldier's panel to the next).
    static bool TapIn(const std::string& panel, const std::string& child) {
        engine::Object* p = engine::Object::FindIncludingInactive(panel);
        if (!UiDriver::TapWidgetOn(p ? RurozHelper::GetChild(p, child) : nullptr)) return false;
        Settle();
        return true;
    }
    static std::string Check(const std::string& screen) {
        Settle();
        RunFrames(2);
        std::vector<std::string> b = engine::UiLayoutCheck::Breaches();
        return b.empty() ? "" : engine::UiLayoutCheck::Report(screen, b) + "\n";
    }
};

TEST_P(MenuLayoutCheck, EveryPanel) {
    NamedSquad();
    RurozUISlider* root = OpenMenu();
    ASSERT_TRUE(root);
    std::vector<std::string> panels;
    for (auto& tab : root->tabs)
        if (tab->tab)
            for (size_t i = 0; i < tab->tab->childCount(); ++i)
                panels.push_back(tab->tab->GetChild(i)->name());
    std::string report;
    for (const std::string& panel : panels) {
        // The equip panel opens only for a soldier's slot and the item chosen there; jumped to bare it
        // shows every state at once.
        if (panel == "EquipPanel") continue;
        root->ScrollTo(panel);
        Settle();
        RunFrames(2);
        std::vector<std::string> b = engine::UiLayoutCheck::Breaches();
        if (!b.empty()) report += engine::UiLayoutCheck::Report(panel, b) + "\n";
    }
    EXPECT_TRUE(report.empty()) << report;
}

// The recruit's panel with each class chosen in turn: its details (perk icons, perks and attribute) and then
// its main view keep to their column.
TEST_P(MenuLayoutCheck, EveryClassOnTheRecruitPanel) {
    RurozUISlider* root = OpenMenu();
    ASSERT_TRUE(root);
    root->ScrollTo("PortraitPanel1");
    std::string report = Check("recruit, no class");
    for (int c = 0; c < 6; ++c) {
        ASSERT_TRUE(Tap("ClassChoice" + std::to_string(c) + "_1"));
        report += Check("recruit, details of " + Text("ClassDetailName1"));
        ASSERT_TRUE(Tap("ClassesButton1"));
        report += Check("recruit, class " + Text("ClassDisplayText1"));
    }
    EXPECT_TRUE(report.empty()) << report;
}

// The gun screens a player opens: a shop gun's panel and its purchase box (and a consumable's), and from a
// soldier's loadout his gun list and a gun compared with his own.
TEST_P(MenuLayoutCheck, TheGunScreens) {
    NamedSquad();
    RurozUISlider* root = OpenMenu();
    ASSERT_TRUE(root);
    std::string report;
    root->ScrollTo("ShopGunsPanel");
    Settle();
    ASSERT_TRUE(Tap("ShopGunsCard1"));
    const std::string shopGun = root->GetCurrPanel();
    report += Check("a shop gun: " + shopGun);
    // Its purchase box, and a consumable's, which asks how many.
    ASSERT_TRUE(TapIn(shopGun, "PurchasableButton"));
    ASSERT_TRUE(RurozMessageBox::IsOpen());
    report += Check("the gun's purchase box");
    ASSERT_TRUE(Tap("CancelButton"));
    ASSERT_FALSE(RurozMessageBox::IsOpen());
    root->ScrollTo("ShopConsumablesPanel");
    Settle();
    RunFrames(1);
    ASSERT_TRUE(Tap("ShopConsumablesCard0"));
    ASSERT_TRUE(TapIn(root->GetCurrPanel(), "PurchasableButton"));
    ASSERT_TRUE(RurozMessageBox::IsOpen());
    report += Check("a consumable's purchase box");
    ASSERT_TRUE(Tap("CancelButton"));
    root->ScrollTo("LoadoutPanel1");
    Settle();
    ASSERT_TRUE(Tap("WeaponButton"));
    ASSERT_EQ(root->GetCurrPanel(), "EquipGunsPanel");
    report += Check("the soldier's gun list");
    ASSERT_TRUE(Tap("EquipGunsCard1"));
    report += Check("a gun compared: " + root->GetCurrPanel());
    EXPECT_TRUE(report.empty()) << report;
}

// The loadout's colour picker, opened as the player does: COLOUR, then the helmet. It lies over the loadout
// as a modal: nothing of the loadout reads through it, and the soldier being repainted stays in sight.
TEST_P(MenuLayoutCheck, TheColourPicker) {
    NamedSquad();
    RurozUISlider* root = OpenMenu();
    ASSERT_TRUE(root);
    root->ScrollTo("LoadoutPanel2");
    Settle();
    RunFrames(2);
    ASSERT_TRUE(TapIn("LoadoutPanel2", "ClothingColourButton"));
    ASSERT_TRUE(Shown("Equipmentpicker"));
    std::string report = Check("the piece picker");
    ASSERT_TRUE(Tap("PickHelmet"));
    RunFrames(60);  // the picker grows in
    ASSERT_TRUE(Shown("Colorpicker"));
    report += Check("the colour picker");
    EXPECT_TRUE(report.empty()) << report;
}

std::string SizeName(const ::testing::TestParamInfo<Size>& info) {
    return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
}

INSTANTIATE_TEST_SUITE_P(Sizes, MenuLayoutCheck, ::testing::Values(Size{1280, 720}, Size{1024, 768}),
                         SizeName);

}  // namespace
