#include <gtest/gtest.h>

#include <string>

#include "WorkbenchFixture.h"
#include "campaign/RurozListDataWeapon.h"
#include "campaign/RurozSaveDataSquaddie.h"
#include "combat/PlayerCharacter.h"
#include "engine/core/ResetRegistry.h"
#include "engine/store/SettingsStore.h"
#include "menus/touch/RurozItemListTab.h"
#include "menus/touch/RurozMessageBox.h"
#include "menus/touch/RurozOwnedWeaponList.h"
#include "menus/touch/detail/RurozDetailPanel.h"
#include "menus/touch/detail/RurozDetailScreens.h"
#include "menus/touch/equip/RurozEquipTab.h"
#include "menus/touch/items/RurozMarketScreens.h"
#include "menus/touch/squad/RurozSoldierMeshes.h"
#include "shell/PlayerValues.h"
#include "support/TempDir.h"

namespace {

// The whole shop round by widget name, with the equip tab filled as a soldier's loadout screen fills it: a
// gun and a part bought on their detail panels, the gun given to a soldier, the part fitted on it at the
// workbench, the soldier's old gun sold back; a restart finds every record as the round left it.
class ShopRoundTest : public WorkbenchTest {
protected:
    void Start(const std::filesystem::path& file) {
        if (engine::SettingsStore::IsOpen()) {
            ASSERT_TRUE(engine::SettingsStore::Save());
        }
        engine::ResetRegistry::ResetAll();
        WorkbenchTest::SetUp();
        RurozMarketScreens::Register();
        RurozDetailScreens::Register();
        ASSERT_TRUE(engine::SettingsStore::Open(file));
    }
    // The detail panel of a catalogue entry on its category's detail tab, scrolled to.
    static engine::Object* PanelOf(const std::string& category, const std::string& entry) {
        RurozUISlider* root = RurozUISlider::Instance();
        RurozTab* tab = root->GetTab(RurozDetailScreens::TabName(category));
        if (!tab) return nullptr;
        for (RurozDetailPanel* p : tab->tab->GetComponent<RurozItemListTab>()->Panels())
            if (p->data && p->data->gameObject()->name() == entry) {
                root->ScrollTo(p->gameObject()->name());
                Settle();
                return p->gameObject();
            }
        return nullptr;
    }
    static bool TapIn(engine::Object* panel, const std::string& widget) {
        auto* w = panel ? RurozHelper::GetComponent<engine::Widget>(panel, widget) : nullptr;
        auto centre = w ? w->ScreenCenter() : std::nullopt;
        if (!centre) return false;
        UiDriver::TapAt(*centre);
        Settle();
        return true;
    }
    static void Buy(const std::string& category, const std::string& entry) {
        engine::Object* panel = PanelOf(category, entry);
        ASSERT_NE(panel, nullptr) << entry;
        ASSERT_TRUE(TapIn(panel, "PurchasableButton")) << entry;
        ASSERT_TRUE(RurozMessageBox::IsOpen()) << entry;
        ASSERT_TRUE(Tap("OKButton"));
        EXPECT_FALSE(RurozMessageBox::IsOpen());
    }
    // The equip tab's first panel showing custom gun `number` for soldier `soldier`.
    static engine::Object* EquipPanelFor(int number, int soldier) {
        const RurozGunSaveInfo* gun = RurozSaveDataGuns::GunSave().Find(number);
        if (!gun) return nullptr;
        int owner = 0, ownerSquad = 0;
        RurozOwnedWeaponList::GunIdInUse(number, owner, ownerSquad);
        RurozEquipTab::Instance()->Fill({{RurozListDataWeapon::GetGunEntry(gun->baseGunId), owner, number}},
                                        soldier, 0, nullptr);
        RurozUISlider::Instance()->ScrollTo("EquipTabPanel0");
        Settle();
        return engine::Object::Find("EquipTabPanel0");
    }
};

TEST_F(ShopRoundTest, BoughtGivenFittedAndSoldBackAndARestartFindsItAll) {
    TempDir dir;
    const auto file = dir / "settings.db";
    Start(file);
    HaveSquad();
    PlayerValues::CurrentlySelectedSquadIndex(1);
    auto* guns = dynamic_cast<RurozSaveDataGuns*>(RurozData::Instance()->GetSave("GunDatabase"));
    for (int n = 1; n <= 4; ++n) {
        RurozGunSaveInfo gun;
        gun.baseGunId = gun.originalGunId = "Prefab_SOPMOD";
        guns->Add(gun, "SOPMOD " + std::to_string(n), false, n);
        RurozData::Instance()->GetSquaddie(1, n)->gunId = n;
    }
    RurozData::Instance()->Silver(1000);
    RurozData::Instance()->SaveAll();
    OpenMenu();

    Buy("Guns", "Prefab_M9");
    Buy("Attachments", "Part_OpticRedDot");
    EXPECT_EQ(RurozData::Instance()->Silver(), 1000 - 200 - 200);
    ASSERT_EQ(RurozSaveDataGuns::GunSave().size(), 5u);
    const int m9 = RurozSaveDataGuns::highestGunIndex();
    ASSERT_EQ(RurozSaveDataGuns::GunSave().Find(m9)->baseGunId, "Prefab_M9");
    EXPECT_EQ(Inventory().HasItem("Part_OpticRedDot"), 1);

    // Given to soldier 2, whose SOPMOD is then nobody's.
    ASSERT_TRUE(TapIn(EquipPanelFor(m9, 2), "PurchasableButton"));
    RunFrames(2);
    Settle();
    EXPECT_EQ(RurozData::Instance()->GetSquaddie(1, 2)->gunId, m9);

    // The workbench from the gun's panel: the red dot into the optics slot.
    ASSERT_TRUE(TapIn(EquipPanelFor(m9, 2), "WorkbenchShortcut"));
    RunFrames(2);
    Settle();
    ASSERT_EQ(RurozUISlider::Instance()->GetCurrPanel(), RurozWorkbenchDetailsPanel::kPanelName);
    ASSERT_EQ(Bench()->customGunNumber, m9);
    ASSERT_TRUE(FitThroughTheList("Optics", "Part_OpticRedDot"));
    EXPECT_EQ(RurozSaveDataGuns::GunSave().Find(m9)->sightsId, "opticRedDot");
    EXPECT_EQ(Inventory().HasItem("Part_OpticRedDot"), 0);

    // Sold back: the free SOPMOD is the only thing left to sell.
    RurozUISlider::Instance()->ScrollTo("MarketPanel");
    Settle();
    ASSERT_TRUE(Tap("SellBackButton"));
    ASSERT_TRUE(Tap("SellBackCard0"));
    ASSERT_TRUE(RurozMessageBox::IsOpen());
    const int beforeSale = RurozData::Instance()->Silver();
    ASSERT_TRUE(Tap("OKButton"));
    const int silver = RurozData::Instance()->Silver();
    EXPECT_GT(silver, beforeSale);
    EXPECT_EQ(RurozSaveDataGuns::GunSave().Find(2), nullptr);

    Start(file);
    EXPECT_EQ(RurozData::Instance()->Silver(), silver);
    EXPECT_EQ(RurozSaveDataGuns::GunSave().size(), 4u);
    EXPECT_EQ(RurozSaveDataGuns::GunSave().Find(2), nullptr);
    ASSERT_NE(RurozSaveDataGuns::GunSave().Find(m9), nullptr);
    EXPECT_EQ(RurozSaveDataGuns::GunSave().Find(m9)->sightsId, "opticRedDot");
    EXPECT_EQ(RurozData::Instance()->GetSquaddie(1, 2)->gunId, m9);
    EXPECT_EQ(Inventory().HasItem("Part_OpticRedDot"), 0);
    OpenMenu();
    // The models are made when a screen first shows the squad, as a gun's detail panel does.
    engine::Object* m9Panel = PanelOf("Guns", "Prefab_M9");
    ASSERT_NE(m9Panel, nullptr);
    m9Panel->GetComponent<RurozDetailPanel>()->Refresh();
    PlayerCharacter* second = RurozSoldierMeshes::Instance()->GetSoldier(2);
    ASSERT_TRUE(second && second->gear.myGun);
    EXPECT_EQ(second->gear.myGun->gunIndex, m9);
    EXPECT_TRUE(second->gear.myGun->sightsAttachment) << "the menu model carries the fitted sight";
    engine::SettingsStore::ResetForTests();
}

}  // namespace
