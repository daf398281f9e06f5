#include <gtest/gtest.h>

#include "ItemListFixture.h"
#include "campaign/RurozGunSaveInfo.h"
#include "campaign/RurozListDataWeapon.h"
#include "campaign/RurozSaveDataInventory.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "menus/touch/RurozJumpToEvent.h"
#include "menus/touch/equip/RurozEquipEvent.h"
#include "menus/touch/equip/RurozEquipTab.h"
#include "shell/LocStrings.h"

namespace {

class ItemCardTest : public ShopTest {
protected:
    void SetUp() override {
        ShopTest::SetUp();
        HaveSquad();
        OpenMenu();
    }
    // A card of the shop's look, shown for a frame so that it has found its widgets.
    static RurozItemCard* MakeCard() {
        // On the main panel, clear of its buttons, so that it can be tapped.
        engine::Object* card = RurozMarketScreens::ItemCardMaker()(engine::Object::Find("MainPanel"));
        card->transform().setLocalPosition({500, 150, 0});
        card->SetActive(true);
        RunFrames(1);
        return card->GetComponent<RurozItemCard>();
    }
    static engine::Label* CountLabel(RurozItemCard* card) {
        return card->gameObject()->FindDescendant("Count")->GetComponent<engine::Label>();
    }
    static RurozListDataItem* Entry(const std::string& category, const std::string& name) {
        return RurozData::Instance()->Get(category, name, false);
    }
};

// The "Count" label shows numbers but never overwrites a soldier's name.
TEST_F(ItemCardTest, TheCountLabelKeepsASoldiersName) {
    struct Case {
        std::string before;
        int count;
        std::string after;
    };
    const Case cases[] = {{"Sgt. Hale", 5, "Sgt. Hale"},
                          {"Sgt. Hale", 0, "Sgt. Hale"},
                          {"3", 5, "5"},
                          {"5", 0, ""},
                          {"", 0, ""},
                          {"", 2, "2"}};
    RurozItemCard* card = MakeCard();
    for (const Case& c : cases) {
        CountLabel(card)->text = c.before;
        card->Count(c.count);
        EXPECT_EQ(CountLabel(card)->text, c.after) << "'" << c.before << "' then " << c.count;
    }
}

TEST_F(ItemCardTest, IconsAreOneFourteenHighAndAtMostTwoHundredWide) {
    RurozItemCard* card = MakeCard();
    auto* icon = card->gameObject()->FindDescendant("Icon")->GetComponent<engine::Sprite>();
    card->SetData("P", Entry("Consumables", "conLockpick"), 0);
    EXPECT_FLOAT_EQ(icon->width, 114);
    EXPECT_FLOAT_EQ(icon->height, 114);
    card->SetData("P", Entry("Guns", "Prefab_M9"), 0);  // gun icons are twice as wide as high
    EXPECT_FLOAT_EQ(icon->width, 200);
    EXPECT_FLOAT_EQ(icon->height, 100);
    EXPECT_EQ(icon->spriteName, "icon_Prefab_M9");
    EXPECT_TRUE(icon->atlasHoldsSprite()) << "drawn from the gun icons' recipe";
}

TEST_F(ItemCardTest, AFillBeforeTheFirstFrameShowsOnceTheCardIsShown) {
    engine::Object* o = RurozMarketScreens::ItemCardMaker()(nullptr);
    auto* card = o->GetComponent<RurozItemCard>();
    RurozData::Instance()->CreateInventoryObject()->AddItem("conLockpick", "Consumables");
    RurozData::Instance()->CreateInventoryObject()->AddItem("conLockpick", "Consumables");
    card->SetData("ShopPanel4", Entry("Consumables", "conLockpick"), 0);
    o->SetActive(true);
    RunFrames(1);
    EXPECT_EQ(CountLabel(card)->text, "2");
    EXPECT_EQ(o->GetComponent<RurozJumpToEvent>()->panelName, "ShopPanel4");
    EXPECT_NE(o->FindDescendant("Name")->GetComponent<engine::Label>()->text.find(">Lock"),
              std::string::npos);
}

TEST_F(ItemCardTest, ACardWithoutANameOrIconLosesItsCardPart) {
    engine::Object* o = RurozMarketScreens::ItemCardMaker()(nullptr);
    engine::Object::DestroyImmediate(o->FindDescendant("Icon"));
    o->SetActive(true);
    RunFrames(2);
    EXPECT_TRUE(engine::Log::CaptureContains("One or more UI elements missing from child objects!"));
    EXPECT_EQ(o->GetComponent<RurozItemCard>(), nullptr);
}

TEST_F(ItemCardTest, TitlesPreferTheAbbreviation) {
    LocStrings::Init();
    LocStrings::_strings["Entry0_abbrev"] = "E0";
    LocStrings::_strings["Entry0"] = "Entry Zero";
    LocStrings::_strings["Entry1"] = "Entry One";
    EXPECT_EQ(RurozItemCard::EntryTitle("Entry0"), "E0");
    EXPECT_EQ(RurozItemCard::EntryTitle("Entry1"), "Entry One");
    EXPECT_EQ(RurozItemCard::EntryTitle("Entry2"), "Entry2");
}

// The "None" entry leaves the count as it was; a soldier id makes a press equip instead of jump: the
// card's request reaches the menu's equip handler, with the soldier who has the item now.
TEST_F(ItemCardTest, NoneKeepsTheCountAndASoldierTurnsThePressToEquipping) {
    RurozItemCard* card = MakeCard();
    card->Count(4);
    card->SetData("P", Entry("GearHelmets", "None"), 3);
    EXPECT_EQ(card->Count(), 4);
    auto* jump = card->GetComponent<RurozJumpToEvent>();
    auto* equip = card->GetComponent<RurozEquipEvent>();
    ASSERT_NE(equip, nullptr);
    EXPECT_FALSE(jump->enabled());
    EXPECT_TRUE(equip->enabled());

    RurozEquipTab* handler = RurozEquipTab::Instance();
    ASSERT_NE(handler, nullptr);
    card->SetData("EquipTabPanel0", Entry("GearVests", "vestRecon"), 3);
    card->equippedBy = 2;
    ASSERT_TRUE(Tap("ItemCard"));
    EXPECT_EQ(handler->data.get(), Entry("GearVests", "vestRecon"));
    EXPECT_EQ(handler->soldierID, 3);
    EXPECT_EQ(handler->equippedBy, 2);

    card->SelectSoldierID(0);
    EXPECT_TRUE(jump->enabled());
    EXPECT_FALSE(equip->enabled());
}

// The wrench shows exactly when a custom gun's parts differ from its catalogue model's.
TEST_F(ItemCardTest, TheWrenchMarksAGunWhosePartsDifferFromItsModel) {
    auto* blueprint = dynamic_cast<RurozListDataWeapon*>(Entry("Guns", "Blueprint_SOPMOD"));
    auto* premium = dynamic_cast<RurozListDataWeapon*>(Entry("Premium", "Blueprint_M24_Ghost"));
    ASSERT_TRUE(blueprint && premium);
    RurozGunSaveInfo asBought = blueprint->includedParts;
    asBought.originalGunId = "Blueprint_SOPMOD";
    RurozGunSaveInfo fromPremium = premium->includedParts;
    fromPremium.originalGunId = "Blueprint_M24_Ghost";
    struct Case {
        const char* what;
        RurozGunSaveInfo gun;
        bool modified;
    };
    std::vector<Case> cases = {{"as bought", asBought, false},
                               {"from Premium, as bought", fromPremium, false}};
    for (std::string RurozGunSaveInfo::*slot :
         {&RurozGunSaveInfo::suppId, &RurozGunSaveInfo::triggerId, &RurozGunSaveInfo::gripId,
          &RurozGunSaveInfo::sightsId, &RurozGunSaveInfo::irId, &RurozGunSaveInfo::lightId,
          &RurozGunSaveInfo::gasId}) {
        Case c{"one part changed", asBought, true};
        c.gun.*slot = (c.gun.*slot).empty() ? "gripStubby" : "";
        cases.push_back(c);
    }
    RurozItemCard* card = MakeCard();
    for (const Case& c : cases) {
        EXPECT_EQ(RurozItemCard::IsModifiedGun(c.gun), c.modified) << c.what;
        card->SetData("P", c.gun, 0);
        EXPECT_EQ(card->gameObject()->FindDescendant("Wrench")->activeSelf(), c.modified) << c.what;
    }
    EXPECT_FALSE(engine::Log::CaptureContains("names no catalogue gun"));

    RurozGunSaveInfo orphan = asBought;
    orphan.originalGunId = "NoSuchGun";
    EXPECT_FALSE(RurozItemCard::IsModifiedGun(orphan));
    EXPECT_TRUE(engine::Log::CaptureContains("names no catalogue gun \"NoSuchGun\""));
}

}  // namespace
