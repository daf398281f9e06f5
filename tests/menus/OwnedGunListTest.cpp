/*
 * Checks the list of custom guns a player owns: which guns it shows, who carries them, how it
 * pages and what it hands to the equip tab. Guns are added to the "GunDatabase" save and given to
 * soldiers by number, and the list works out its items from those two. Every test starts with
 * squads 1 and 2 created and squad 1 selected, so guns carried in squad 2 belong to another squad.
 */
#include <gtest/gtest.h>

#include "ItemListFixture.h"
#include "campaign/RurozListDataWeapon.h"
#include "campaign/RurozSaveDataGuns.h"
#include "campaign/RurozSaveDataSquaddie.h"
#include "engine/ui/Label.h"
#include "menus/touch/RurozHelper.h"
#include "menus/touch/RurozOwnedWeaponList.h"
#include "menus/touch/RurozUISlider.h"
#include "menus/touch/equip/RurozEquipTab.h"
#include "shell/PlayerValues.h"

namespace {

class OwnedGunListTest : public ShopTest {
protected:
    void SetUp() override {
        ShopTest::SetUp();
        HaveSquad(1);
        HaveSquad(2);
        PlayerValues::CurrentlySelectedSquadIndex(1);
        OpenMenu();
    }
    // A custom gun made from the catalogue gun; answers its number.
    static int AddGun(const std::string& base = "Prefab_M9") {
        // The base name is not checked here, which lets a test add a gun that matches no catalogue
        // entry.
        RurozGunSaveInfo gun;
        gun.baseGunId = base;
        gun.originalGunId = base;
        return Guns()->Add(gun, "Gun", true, 0);
    }
    static RurozSaveDataGuns* Guns() {
        return dynamic_cast<RurozSaveDataGuns*>(RurozData::Instance()->GetSave("GunDatabase"));
    }
    // Sets only the soldier's gun number, so several soldiers can be made to carry the same gun.
    static void Carry(int squad, int soldier, int gun) {
        RurozData::Instance()->GetSquaddie(squad, soldier)->gunId = gun;
    }
    RurozOwnedWeaponList* MakeList(bool includeEquipped) {
        engine::Object* o = engine::Object::Create("GunGrid");
        // The object stays inactive until all fields are set, so that the list first comes alive
        // with its category, mode and card makers in place.
        o->SetActive(false);
        auto* list = o->AddComponent<RurozOwnedWeaponList>();
        list->useInventoryCategory = "Guns";
        list->includeEquippedGuns = includeEquipped;
        list->cardPrefab = RurozMarketScreens::ItemCardMaker();
        list->prevPrefab = RurozMarketScreens::ListJumpMaker(true);
        list->nextPrefab = RurozMarketScreens::ListJumpMaker(false);
        o->SetActive(true);
        RunFrames(1);
        return list;
    }
    // The slot counts cards on the current page, not items in the whole list.
    static std::string CountText(RurozCardPager& list, int slot) {
        return list.currCards[size_t(slot)]->FindDescendant("Count")->GetComponent<engine::Label>()->text;
    }
};

TEST_F(OwnedGunListTest, CarriedGunsShowTheirCarrierAndOtherSquadsGunsStayOut) {
    const int free = AddGun(), mine = AddGun(), theirs = AddGun();
    Carry(1, 2, mine);
    Carry(2, 1, theirs);
    RurozOwnedWeaponList* browsing = MakeList(false);
    // A browsing list leaves out every carried gun, whichever squad has it.
    EXPECT_EQ(browsing->activeItems, (std::vector<int>{free}));
    RurozOwnedWeaponList* equip = MakeList(true);
    EXPECT_EQ(equip->activeItems, (std::vector<int>{free, mine}));
    // Runs in step with activeItems: 0 for the gun nobody carries, 2 for the one with soldier 2.
    EXPECT_EQ(equip->itemOwner, (std::vector<int>{0, 2}));
    EXPECT_EQ(CountText(*equip, 0), "");
    EXPECT_EQ(CountText(*equip, 1), RurozData::Instance()->GetSquaddieName(2));
    EXPECT_EQ(Page(*equip), (std::vector<std::string>{std::to_string(free), std::to_string(mine)}));
}

TEST_F(OwnedGunListTest, TheFirstSoldierInSquadThenSoldierOrderOwnsAGun) {
    const int gun = AddGun();
    // Handed out in reverse of the search order, so that the answer cannot come from whoever took
    // the gun first.
    Carry(2, 1, gun);
    Carry(1, 4, gun);
    Carry(1, 3, gun);
    int owner = 0, squad = 0;
    EXPECT_TRUE(RurozOwnedWeaponList::GunIdInUse(gun, owner, squad));
    EXPECT_EQ(owner, 3);
    EXPECT_EQ(squad, 1);
    // A squad that was never created is not searched.
    dynamic_cast<RurozSaveDataSquad*>(RurozData::Instance()->GetSave("Squad1"))->isCreated = false;
    // With squad 1 skipped the search goes on to soldier 1 of squad 2, so the gun still counts as
    // in use.
    EXPECT_TRUE(RurozOwnedWeaponList::GunIdInUse(gun, owner, squad));
    EXPECT_EQ(squad, 2);
}

TEST_F(OwnedGunListTest, SixteenGunsMakeTwoPagesAndEnablingShowsTheFirst) {
    // Fifteen guns fill one page exactly, so there is no next page yet.
    for (int i = 0; i < 15; ++i) AddGun();
    RurozOwnedWeaponList* list = MakeList(false);
    EXPECT_EQ(Page(*list).size(), 15u);
    EXPECT_FALSE(NextShown(*list));
    const int sixteenth = AddGun();
    Guns()->RefreshLinks();
    EXPECT_EQ(list->activeItems.size(), 16u) << "the record's change reaches the list at once";
    // Switching the object off and on rebuilds the page, which brings up the jump to the second
    // one.
    list->gameObject()->SetActive(false);
    list->gameObject()->SetActive(true);
    EXPECT_TRUE(NextShown(*list));
    list->ScrollDown();
    FinishSlide(*list);
    EXPECT_EQ(Page(*list), (std::vector<std::string>{std::to_string(sixteenth)}));
    // The list was left on its second page; enabling it again must go back to index 0.
    list->gameObject()->SetActive(false);
    list->gameObject()->SetActive(true);
    EXPECT_EQ(list->currIndex, 0);
    EXPECT_EQ(Page(*list).size(), 15u);
}

// A gun whose base names no catalogue gun is left out with a log line; a gun made from a "Premium"
// entry keeps its Premium name as the gun it was bought as and is listed like any other.
TEST_F(OwnedGunListTest, GunsAreLookedUpInGunsThenPremium) {
    auto* premium = dynamic_cast<RurozListDataWeapon*>(
        RurozData::Instance()->Get("Premium", "Blueprint_M24_Ghost", false));
    ASSERT_NE(premium, nullptr);
    // The money has to cover the gun with its accessories before the purchase can go through.
    RurozData::Instance()->Silver(premium->SilverCostWithAccessories());
    ASSERT_TRUE(premium->OnPurchase(0, false));
    // A new gun takes the highest number, which is how the purchased one is found.
    const int blueprint = RurozSaveDataGuns::highestGunIndex();
    ASSERT_EQ(RurozSaveDataGuns::GunSave().Find(blueprint)->originalGunId, "Blueprint_M24_Ghost");
    const int orphan = AddGun("NoSuchGun");
    // Counted after the orphan is added, so any growth could only come from the list's lookups.
    const size_t before = RurozSaveDataGuns::GunSave().size();
    RurozOwnedWeaponList* list = MakeList(false);
    EXPECT_EQ(list->activeItems, (std::vector<int>{blueprint}));
    EXPECT_TRUE(engine::Log::CaptureContains("custom gun " + std::to_string(orphan) + " is left out"));
    EXPECT_EQ(RurozSaveDataGuns::GunSave().size(), before) << "the lookups insert nothing into the gun map";
    EXPECT_FALSE(list->currCards[0]->FindDescendant("Wrench")->activeSelf());
}

// In equip mode the guns go to the equip tab as their catalogue models, each row with its gun number.
TEST_F(OwnedGunListTest, AnEquipListHandsTheGunsToTheEquipTab) {
    const int free = AddGun("Prefab_M9"), mine = AddGun("Prefab_M870");
    Carry(1, 3, mine);
    engine::Object* o = engine::Object::Create("EquipGuns");
    o->SetActive(false);
    auto* list = o->AddComponent<RurozOwnedWeaponList>();
    list->useInventoryCategory = "Guns";
    list->includeEquippedGuns = true;
    list->soldierID = 1;
    // Called directly while the object is still inactive: the hand-over to the equip tab needs
    // neither cards nor a frame.
    list->Refresh();
    // Each entry gives the panel, the catalogue model and the carrier: 0 for the free gun, 3 for
    // the one soldier 3 has.
    EXPECT_EQ(TabPanels("EquipTab"),
              (std::vector<std::string>{"EquipTabPanel0 Prefab_M9/0", "EquipTabPanel1 Prefab_M870/3"}));
    auto panels =
        engine::Object::FindIncludingInactive("EquipTab")->GetComponent<RurozItemListTab>()->Panels();
    ASSERT_EQ(panels.size(), 2u);
    // The model name alone cannot tell two guns of the same base apart, so each panel also keeps
    // the gun's number.
    EXPECT_EQ(panels[0]->customGunId, std::optional<int32_t>(free));
    EXPECT_EQ(panels[1]->customGunId, std::optional<int32_t>(mine));
    EXPECT_EQ(RurozEquipTab::Instance()->soldierID, 1);
}

}  // namespace
