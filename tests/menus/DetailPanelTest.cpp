/*
 * Checks single detail panels and the lists that build them, without opening the whole menu.
 * ShopPanel and EquipPanel make a panel from a catalogue entry, and the tests compare which
 * children are shown and what their labels say. Other tests change the records behind a panel,
 * call it again and look at what it falls back to. The rest fill item tabs or the equip handler
 * and check which panels come out, under which names and in which places. Fields such as the data,
 * the panel builder and the category name have to be set before the call that builds or starts the
 * tab.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "DetailPanelFixture.h"
#include "campaign/RurozListData.h"
#include "combat/equipment/Gun.h"
#include "engine/log/Log.h"
#include "engine/ui/Sprite.h"
#include "menus/touch/RurozItemListTab.h"
#include "menus/touch/detail/RurozDetailPanelColors.h"
#include "menus/touch/detail/RurozItemDetailList.h"
#include "menus/touch/detail/RurozItemDetailPanel.h"
#include "menus/touch/equip/RurozEquipTabEvent.h"
#include "menus/touch/equip/RurozSelectItemEvent.h"

namespace {

// The button row and price block of one panel.
struct Expect {
    // The four flags are the visibility of the panel's children of similar name. An empty string
    // expects no text from the label, which differs from "0": an entry that costs nothing can
    // still show a price.
    bool locked, owned, purchasable, equippedLabel;
    std::string count, cost, starText, button;
    bool silverIcon, starIcon;
};

TEST_F(DetailPanelTest, TheStatesOfThePanel) {
    // Three copies are what the "conMulti" row expects as its count "3"; they have to be in the
    // inventory before its panel is made.
    for (int k = 0; k < 3; ++k) Inventory()->AddItem("conMulti", "Consumables");
    const struct {
        const char* name;
        // Held as a function, so that a panel is made when its row is reached and not while the
        // table is being set up.
        std::function<RurozDetailPanel*()> make;
        Expect e;
    } cases[] = {
        {"free, bought once at most: owned at once",
         [] { return ShopPanel(Entry("Consumables", "conFree")); },
         {false, true, false, false, "", "", "", "<color='black'>PURCHASE</color>", false, false}},
        {"free, bought in numbers: purchasable for 0",
         [] { return ShopPanel(Entry("Consumables", "conFreeMulti")); },
         {false, false, true, false, "", "0", "", "<color='black'>PURCHASE</color>", true, false}},
        {"no price at all",
         [] { return ShopPanel(Entry("Consumables", "conNoPrice")); },
         {false, false, true, false, "", "", "", "<color='black'>PURCHASE</color>", false, false}},
        {"30 stars needed, 25 earned: locked",
         [] { return ShopPanel(Entry("GearHelmets", "helmetLocked")); },
         {true, false, false, false, "", "300", "30", "<color='black'>PURCHASE</color>", true, true}},
        {"priced",
         [] { return ShopPanel(Entry("GearHelmets", "helmetPlain")); },
         {false, false, true, false, "", "300", "", "<color='black'>PURCHASE</color>", true, false}},
        {"bought three times: the count",
         [] { return ShopPanel(Entry("Consumables", "conMulti")); },
         {false, false, true, false, "3", "50", "", "<color='black'>PURCHASE</color>", true, false}},
        {"equip: nobody has it",
         [] { return EquipPanel(Entry("GearVests", "vestB"), 1, 0); },
         {false, false, true, false, "", "", "", "<color='black'>EQUIP</color>", false, false}},
        {"a worn vest: already equipped",
         [] { return EquipPanel(Entry("GearVests", "vestA"), 1, 1); },
         {false, false, false, true, "First1 Last1", "", "", "<color='black'>EQUIP</color>", false, false}},
        {"a worn helmet with variants keeps its button",
         [] { return EquipPanel(Entry("GearHelmets", "helmetVariants"), 3, 3); },
         {false, false, true, false, "First3 Last3", "", "", "<color='black'>EQUIP</color>", false, false}},
        {"another soldier's helmet: swap",
         [] { return EquipPanel(Entry("GearHelmets", "helmetVariants"), 2, 3); },
         {false, false, true, false, "First3 Last3", "", "", "<color='black'>SWAP</color>", false, false}},
        {"a gun soldier 3 carries while soldier 1 is dressed: swap",
         [] { return EquipPanel(Entry("Guns", "GunB"), 1, 0, 3); },
         {false, false, true, false, "First3 Last3", "", "", "<color='black'>SWAP</color>", false, false}},
        {"the gun soldier 1 carries while he is dressed",
         [] { return EquipPanel(Entry("Guns", "GunA"), 1, 0, 1); },
         {false, false, false, true, "First1 Last1", "", "", "", false, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RurozDetailPanel* p = c.make();
        EXPECT_EQ(Shown(p, "Locked"), c.e.locked);
        EXPECT_EQ(Shown(p, "Owned"), c.e.owned);
        EXPECT_EQ(Shown(p, "Purchasable"), c.e.purchasable);
        EXPECT_EQ(Shown(p, "EquippedLabel"), c.e.equippedLabel);
        EXPECT_EQ(Text(p, "Count"), c.e.count);
        EXPECT_EQ(Text(p, "Cost"), c.e.cost);
        EXPECT_EQ(Text(p, "StarText"), c.e.starText);
        EXPECT_EQ(Shown(p, "SilverIcon"), c.e.silverIcon);
        EXPECT_EQ(Shown(p, "StarIcon"), c.e.starIcon);
        // NumStarsText is compared for locked panels alone; "30" is the threshold of the one
        // locked row, the same number its StarText shows.
        if (c.e.locked) {
            EXPECT_EQ(Text(p, "NumStarsText"), "30");
        }
        // The gun swap names its caption through the first "Label" of the panel, which is the button's.
        if (c.e.purchasable || c.e.equippedLabel) {
            EXPECT_EQ(ButtonText(p), c.e.button);
        }
        // A panel with an equip tab must carry the equip handler on its button, and a shop panel
        // must not. The equip rows without a purchasable button, such as the worn vest, are left
        // out of this comparison.
        bool equipping = bool(p->equipTab);
        bool equipEvent = Child(p, "PurchasableButton")->GetComponent<RurozEquipTabEvent>() != nullptr;
        if (!equipping || c.e.purchasable) {
            EXPECT_EQ(equipEvent, equipping);
        }
        // Destroyed at once, so the next row starts without the previous panel in the scene.
        engine::Object::DestroyImmediate(p->gameObject());
    }
}

TEST_F(DetailPanelTest, AnOwnedEntryOffersItsSelectionUntilItIsSelected) {
    RurozDetailPanel* p = ShopPanel(Entry("Consumables", "conFree"));
    // A free entry that can be bought once counts as owned without a purchase. As it is not
    // selected yet, it shows the button and not the label, and the button's event carries the
    // entry to select.
    EXPECT_TRUE(Shown(p, "OwnedButton"));
    EXPECT_FALSE(Shown(p, "OwnedLabel"));
    auto* select = Child(p, "OwnedButton")->GetComponent<RurozSelectItemEvent>();
    ASSERT_NE(select, nullptr);
    EXPECT_EQ(select->dataItem.get(), Entry("Consumables", "conFree"));
}

TEST_F(DetailPanelTest, TitlesAndTheWorkbenchShortcut) {
    RurozDetailPanel* vest = ShopPanel(Entry("GearHelmets", "heavyPlate"));
    // The title is broken before "Plate" and keeps the space in front of the break.
    EXPECT_EQ(Text(vest, "Title"), "Heavy \nPlate Carrier");
    RurozDetailPanel* gun = EquipPanel(Entry("Guns", "GunA"), 2, 0, 2);
    EXPECT_EQ(Text(gun, "Title"), "Gun 2") << "a custom gun shows its own name";
    EXPECT_TRUE(Shown(gun, "WorkbenchShortcut"));
    // The gun is sold while the panel shows it: the panel holds its number, never the record.
    Guns()->Remove(*RurozSaveDataGuns::GunSave().Find(2));
    // Refresh looks the gun up again by its number. With record 2 gone, the title falls back from
    // "Gun 2" to the catalogue name "GunA" and the shortcut disappears.
    gun->Refresh();
    EXPECT_FALSE(Shown(gun, "WorkbenchShortcut"));
    EXPECT_EQ(Text(gun, "Title"), "GunA");
    gun->goToWorkbench();  // nothing to open, nothing breaks
}

TEST_F(DetailPanelTest, ComparingWithASoldierAndBackToNobody) {
    RurozDetailPanel* p = ShopPanel(Entry("GearVests", "vestB"));
    // Soldiers are numbered from 1 and the backgrounds from 0, so a click on soldier 2 raises the
    // background at index 1 to an alpha of 120/255, about 0.47, while the other three stay at
    // 40/255, about 0.16.
    p->ManClicked(2);
    EXPECT_EQ(p->compareGuy, 2);
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(p->squadBackgrounds[size_t(i)]->color.a, (i == 1 ? 120.f : 40.f) / 255.f, 1e-6);
    // A click on the soldier already compared ends the comparison: compareGuy becomes -1, not 0,
    // and the four backgrounds are equally faint again.
    p->ManClicked(2);
    EXPECT_EQ(p->compareGuy, -1);
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(p->squadBackgrounds[size_t(i)]->color.a, 40.f / 255.f, 1e-6);
}

// A part's equip button needs the compared soldier's gun to have the slot; every lookup on the way is
// checked, and a gun bought from "Premium" is found there.
TEST_F(DetailPanelTest, TheEquipButtonOfAPartFollowsTheComparedSoldiersGun) {
    // A soldier of -1 means that nobody is compared. The same grip is accepted for soldier 1 and
    // refused for soldiers 3 and 4, who do take a trigger and a light, so the answer depends on
    // the pair and not on the part or the soldier alone.
    const struct {
        const char* part;
        int soldier;
        bool shown;
    } cases[] = {
        {"Part_Grip", -1, false},  {"Part_Grip", 1, true},  {"Part_Grip", 3, false},
        {"Part_Trigger", 3, true}, {"Part_Light", 4, true}, {"Part_Grip", 4, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.part) + " for soldier " + std::to_string(c.soldier));
        RurozDetailPanel* p = ShopPanel(Entry("Attachments", c.part));
        // Set directly, so the answer is tested without the toggling that ManClicked does.
        p->compareGuy = c.soldier;
        EXPECT_EQ(p->ShouldShowEquipButton(), c.shown);
    }
    RurozDetailPanel* vest = ShopPanel(Entry("GearVests", "vestB"));
    // A vest needs no slot on a gun, so a compared soldier is enough.
    vest->compareGuy = 1;
    EXPECT_TRUE(vest->ShouldShowEquipButton());

    // A gun without a catalogue entry, a soldier without a gun, and no soldier record: no button, and the
    // gun map gains no entry.
    RurozSaveDataGuns::GunSave().Find(1)->baseGunId = "Vanished";
    // Soldier 1 now leads to a gun whose base id has no entry, soldier 2 to number 77, which has
    // no record, and soldier 5 has no record himself.
    Soldier(2)->gunId = 77;
    RurozDetailPanel* grip = ShopPanel(Entry("Attachments", "Part_Grip"));
    // Read after the set-up and before the lookups. A lookup that inserts missing keys, as
    // operator[] on a standard map does, would add gun 77 and show here as one gun more.
    size_t guns = RurozSaveDataGuns::GunSave().size();
    for (int soldier : {1, 2, 5}) {
        grip->compareGuy = soldier;
        EXPECT_FALSE(grip->ShouldShowEquipButton()) << soldier;
    }
    EXPECT_EQ(RurozSaveDataGuns::GunSave().size(), guns);
}

TEST_F(DetailPanelTest, TheTabNamesAndPlacesItsPanels) {
    RurozListData* helmets = Hub()->GetRurozListData("GearHelmets");
    // Five entries, the first "None": numbered from 0 with "None" taking its number.
    std::vector<RurozListDataItem*> five = {
        Entry("GearHelmets", "helmetPlain"), Entry("GearHelmets", "heavyPlate"), Entry("GearHelmets", "None"),
        Entry("GearHelmets", "helmetLocked"), Entry("GearHelmets", "helmetVariants")};
    auto* tab = engine::Object::Create("HelmetTab")->AddComponent<RurozItemListTab>();
    tab->showHidden = true;
    tab->detailPanelPrefab = &RurozDetailPanelLayout::Build;
    tab->SetData(five);
    engine::Object* o = tab->gameObject();
    // Five entries give four panels, because "None" gets a number but no panel.
    ASSERT_EQ(o->childCount(), 4u);
    const int numbers[] = {0, 1, 3, 4};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(o->GetChild(i)->name(), "HelmetTabPanel" + std::to_string(numbers[i]));
        // Places are counted without the gap that the names have: the fourth panel is called
        // HelmetTabPanel4 and stands at 3 * 2048 = 6144, not at 8192.
        EXPECT_FLOAT_EQ(o->GetChild(i)->transform().localPosition().x, 2048.f * float(i));
    }
    EXPECT_EQ(tab->lastItemCount, 4);
    // With an empty category name gear with variants gets its colour row: three swatches, the first chosen.
    RurozDetailPanel* variants = tab->Panels()[3];
    ASSERT_TRUE(variants->colorOptions);
    EXPECT_EQ(variants->colorOptions->prefabStrings.size(), 3u);
    EXPECT_EQ(variants->colorOptions->getSelectedPrefab(), "helmetVariants_tan");
    // The active swatches are counted rather than the size of the list, since a swatch object may
    // exist and be switched off.
    int shownSwatches = 0;
    for (auto& s : variants->colorOptions->swatches) shownSwatches += s->gameObject()->activeSelf() ? 1 : 0;
    EXPECT_EQ(shownSwatches, 3);

    // The shop's helmet tab: the star-hidden entry takes no number when it is hidden.
    Entry("GearHelmets", "helmetLocked")->invisibleBeforeStarThreshold = true;
    tab->dataString = "GearHelmets";
    tab->showHidden = false;
    // The same tab is filled a second time. The names below match only if the four panels of the
    // first filling are gone from it.
    tab->SetData(helmets);
    std::vector<std::string> names;
    for (size_t i = 0; i < o->childCount(); ++i) names.push_back(o->GetChild(i)->name());
    EXPECT_EQ(names, (std::vector<std::string>{"HelmetTabPanel1", "HelmetTabPanel2", "HelmetTabPanel3"}))
        << "None is 0, the plain helmet 1, the variants 2, the plate carrier 3";
    // Index 1 among the panels is the helmet with variants: "None" has no panel, so panel index 1
    // carries number 2. It is the same entry that had a colour row above.
    EXPECT_FALSE(tab->Panels()[1]->colorOptions) << "only the equip tab shows colour rows";
}

TEST_F(DetailPanelTest, TheConsumablesTabListsOnlyWhatTheShopSells) {
    auto* tab = engine::Object::Create("ConsumablesDetailTab")->AddComponent<RurozItemListTab>();
    tab->dataString = "Consumables";
    tab->detailPanelPrefab = &RurozDetailPanelLayout::Build;
    tab->SetData(Hub()->GetRurozListData("Consumables"));
    std::vector<std::string> shown;
    for (RurozDetailPanel* p : tab->Panels()) shown.push_back(p->data->name);
    // Sorted, so the test fixes which entries are listed and not their order.
    std::sort(shown.begin(), shown.end());
    EXPECT_EQ(shown, (std::vector<std::string>{"conFree", "conFreeMulti", "conMulti", "conNoPrice"}));
}

// The preview of a catalogue gun carries the parts it comes with; the inner parts go in by their stored id.
TEST_F(DetailPanelTest, ACatalogueGunsPreviewCarriesItsIncludedParts) {
    RurozDetailPanel* p = ShopPanel(Entry("Guns", "GunB"));
    // The preview has to be loaded before PreviewGun is asked for the gun.
    p->LoadPreviewResource();
    Gun* gun = p->PreviewGun();
    ASSERT_NE(gun, nullptr);
    EXPECT_TRUE(gun->triggerAttachment);
    EXPECT_TRUE(gun->gasSystemAttachment);
    EXPECT_TRUE(gun->gripAttachment);
    // The two prices named make up 180 of the 480, which leaves 300 for the rest of the gun.
    EXPECT_EQ(Text(p, "Cost"), "480") << "the price with the included parts (grip 100, trigger 80)";
}

// The equip handler shows a custom gun on its own panel with the gun's catalogue entry, found in "Guns" or
// "Premium"; without an entry it says so and shows nothing.
TEST_F(DetailPanelTest, TheEquipHandlersOwnPanel) {
    RurozEquipTab* tab = Handler();
    tab->equipPanel = RurozDetailPanelLayout::Build()->GetComponent<RurozDetailPanel>();
    // The request holds just the gun's number, with no entry, so StartTab has to find the entry
    // itself and pass both the entry and the number on to the panel.
    tab->gunData = 4;
    tab->data = nullptr;
    tab->soldierID = 1;
    tab->StartTab();
    ASSERT_TRUE(tab->equipPanel->data);
    EXPECT_EQ(tab->equipPanel->data->name, "PremiumGun");
    EXPECT_EQ(tab->equipPanel->customGunId, std::optional<int32_t>(4));
    tab->gunData.reset();
    // Takes out what was logged so far, so that the message found below comes from the second
    // StartTab.
    engine::Log::TakeCapture();
    tab->StartTab();
    EXPECT_NE(engine::Log::TakeCapture().find("Equip tab enabled without data!"), std::string::npos);
}

// The plain detail list builds its panels while enabled and drops them when disabled.
TEST_F(DetailPanelTest, APlainDetailListLivesWhileItIsEnabled) {
    engine::Object* o = engine::Object::Create("Plain");
    // Switched off before the component is added, so that the data and the builder are in place
    // when the object is enabled and the list builds its panels.
    o->SetActive(false);
    auto* list = o->AddComponent<RurozItemDetailList>();
    list->data = {Entry("GearVests", "vestA"), Entry("GearVests", "vestB")};
    // The builder returns a bare object. The list itself renames it after its own object, here
    // "Plain" + "Panel" + 1, and the RurozItemDetailPanel found below is not put on by the
    // builder.
    list->detailPanelPrefab = [] { return engine::Object::Create("Plain panel"); };
    o->SetActive(true);
    ASSERT_EQ(list->objects.size(), 2u);
    EXPECT_EQ(list->objects[1]->name(), "PlainPanel1");
    EXPECT_FLOAT_EQ(list->objects[1]->transform().localPosition().x, 2048.f);
    EXPECT_EQ(list->objects[1]->GetComponent<RurozItemDetailPanel>()->data.get(),
              Entry("GearVests", "vestB"));
    o->SetActive(false);
    EXPECT_TRUE(list->objects.empty());
}

}  // namespace
