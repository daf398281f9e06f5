/*
 * Drives the desktop marketplace and loadout pages the way a player does, by pressing named
 * buttons and clicking cards, then checks labels, silver, inventory counts, gun records and
 * soldiers' slots. The fixture class opens a page on squad 1 and finds cards; the tests change
 * records through the same shared singletons that the pages read. That sharing sets the order of
 * the steps: a page is opened, records are planted, and then a button or a direct call makes the
 * page read them. Later tests cover the soldier models, the gun close-up, the colour picker and
 * the swatch row.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "DesktopMenuFixture.h"
#include "campaign/PCTooltipObject.h"
#include "campaign/RurozListDataGear.h"
#include "campaign/RurozSaveDataGuns.h"
#include "campaign/RurozSaveDataInventory.h"
#include "combat/PlayerCharacter.h"
#include "combat/equipment/Gun.h"
#include "engine/anim/Animator.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/HoverScale.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiAtlas.h"
#include "menus/desktop/PCColorPicker.h"
#include "menus/desktop/PCGunCamera.h"
#include "menus/desktop/PCMarketplaceItemCard.h"
#include "menus/desktop/PCMarketplacePage.h"
#include "menus/desktop/PCMenuSoldierMeshes.h"
#include "menus/desktop/PCMenuStatDisplay.h"
#include "menus/desktop/PCRenderCamReceiver.h"
#include "menus/desktop/PCScrollBar.h"
#include "menus/desktop/PCSwatchesPanel.h"
#include "shell/PlayerValues.h"
#include "shell/ZiruvOrava.h"

namespace {

using Cat = PCMarketplacePage::Category;

// Helpers shared by the market and loadout tests. They are static and keep no state of their own,
// so whatever they change lives in the game's singletons and lasts until the next reset.
class DesktopMarketTest : public DesktopMenuTest {
protected:
    static RurozData* Hub() { return RurozData::Instance(); }
    // Everything reset and a new store in memory.
    void Fresh() {
        // GoogleTest runs SetUp once per test, so a test that loops over several cases has to call
        // this itself. The reset comes first; in the other order it would wipe what SetUp has just
        // prepared.
        engine::ResetRegistry::ResetAll();
        SetUp();
    }
    static RurozSaveDataInventory* Inventory() { return Hub()->CreateInventoryObject(); }
    // The pointer leads to the shared catalogue entry, not to a private copy: tests set silverCost
    // through it and expect the page to charge or credit by the new value.
    static RurozListDataItem* Entry(const std::string& category, const std::string& name) {
        return Hub()->Get(category, name, false);
    }
    // The desktop with squad 1 made, then the side menu's entry `entry` of the marketplace header.
    static PCMarketplacePage* OpenMarket(const std::string& entry) {
        OpenDesktop();
        CreateFromSideMenu(1);
        // EXPECT is used in place of ASSERT because GoogleTest's ASSERT macros return without a
        // value and so don't compile in a function that returns a pointer. A failed step is
        // therefore recorded and the helper carries on, and the result can be null.
        EXPECT_TRUE(Press("MARKETPLACE"));
        EXPECT_TRUE(Press(entry));
        auto* page = dynamic_cast<PCMarketplacePage*>(PCMenuManager::activeMenu());
        EXPECT_NE(page, nullptr);
        return page;
    }
    // Squad 1 made and its soldier `soldier` on the loadout page.
    static PCMarketplacePage* OpenLoadout(int soldier = 1) {
        OpenDesktop();
        CreateFromSideMenu(1);
        // The button's name ends in the soldier's number, counted from 1: soldier 2 is opened by
        // "SoldierLoadout2".
        EXPECT_TRUE(Press("SoldierLoadout" + std::to_string(soldier)));
        auto* page = dynamic_cast<PCMarketplacePage*>(PCMenuManager::activeMenu());
        EXPECT_NE(page, nullptr);
        return page;
    }
    // Finds a card by its catalogue name and returns null when the list has none, which some tests
    // use as the expected answer. The None card is skipped through isBlank. cardList keeps the
    // ownership, so tests look a card up again after a press that changes the list.
    static PCMarketplaceItemCard* Card(PCMarketplacePage* page, const std::string& entry) {
        for (auto& card : page->cardList)
            if (card && !card->isBlank && card->data && card->data->name == entry) return card.get();
        return nullptr;
    }
    // Looks at the first card alone: a blank card further down the list would give null, so a
    // non-null result also proves that None leads the list.
    static PCMarketplaceItemCard* NoneCard(PCMarketplacePage* page) {
        return !page->cardList.empty() && page->cardList.front()->isBlank ? page->cardList.front().get()
                                                                          : nullptr;
    }
    // False covers a missing object and an object without a Button as well as a disabled button,
    // so a misspelt name also reads as "off".
    static bool ButtonOn(const std::string& name) {
        engine::Object* o = engine::Object::Find(name);
        auto* b = o ? o->GetComponent<engine::Button>() : nullptr;
        return b && b->isEnabled();
    }
    // A stored gun nobody carries.
    static RurozGunSaveInfo& StoreGun(int number, const std::string& base) {
        // Insert takes the local record and Find then fetches the stored one, so the returned
        // reference outlives this function and a caller's edits, such as fitting a grip, reach the
        // store. The gun is carried by nobody because no soldier's gunId is set to the number.
        RurozGunSaveInfo gun;
        gun.gunIndex = number;
        gun.baseGunId = base;
        gun.customName = "Gun " + std::to_string(number);
        RurozSaveDataGuns::GunSave().Insert(number, gun);
        return *RurozSaveDataGuns::GunSave().Find(number);
    }
    static RurozGunSaveInfo* SoldiersGun(int soldier) {
        // Null when the soldier's gunId has no record behind it. The soldier himself must exist,
        // since his pointer is followed unchecked; squad 1 is made by both open helpers.
        return RurozSaveDataGuns::GunSave().Find(Hub()->GetSquaddie(1, soldier)->gunId);
    }
};

TEST_F(DesktopMarketTest, ABuyChargesThePriceShownAndStopsWhereTheBalanceEnds) {
    PCMarketplacePage* page = OpenMarket("BUY");
    ASSERT_TRUE(Press("GunsButton"));
    PCMarketplaceItemCard* blueprint = Card(page, "Blueprint_SOPMOD");
    ASSERT_NE(blueprint, nullptr);
    // A gun that comes with parts: the panel shows what the purchase charges, not the bare gun's price.
    const int price = blueprint->data->SilverCostWithAccessories();
    ASSERT_GT(price, blueprint->data->silverCost);
    // One silver short of the full price, yet by the assertion above still enough for the bare
    // gun. A page that compared the balance with silverCost alone would leave the button on and
    // fail here.
    Hub()->Silver(price - 1);
    blueprint->OnClick();
    EXPECT_EQ(Text("ItemSilverLabel"), std::to_string(price));
    EXPECT_FALSE(ButtonOn("PurchaseButton")) << "the balance is short of the price charged";
    // Called directly because a disabled button can't be pressed: the handler has to refuse by
    // itself and keep the quantity window closed.
    page->PurchasePressed();
    EXPECT_FALSE(Shown("PurchaseStuff"));

    Hub()->Silver(price + 10);
    // The card is clicked again so that the panel is worked out against the new balance. One
    // purchase leaves 10 silver, too little for a second, which is why QuantityUp must stay at 1.
    blueprint->OnClick();
    ASSERT_TRUE(Press("PurchaseButton"));
    ASSERT_TRUE(Shown("PurchaseStuff"));
    ASSERT_TRUE(Press("QuantityUp"));
    EXPECT_EQ(Text("PurchaseQtyText"), "1") << "a second one is not affordable";
    const size_t guns = RurozSaveDataGuns::GunSave().size();
    ASSERT_TRUE(Press("PurchaseConfirm"));
    EXPECT_EQ(Hub()->Silver(), 10);
    EXPECT_EQ(RurozSaveDataGuns::GunSave().size(), guns + 1);

    // Quantities: 250 silver buys two parts of 100, and the balance never goes below 0.
    Hub()->Silver(250);
    ASSERT_TRUE(Press("GripsLabel"));
    PCMarketplaceItemCard* stubby = Card(page, "Part_GripStubby");
    ASSERT_NE(stubby, nullptr);
    stubby->OnClick();
    ASSERT_TRUE(Press("PurchaseButton"));
    // Starting from 1, three presses ask for 4. The quantity has to stop at 2, because 2 x 100 =
    // 200 fits into 250 and 300 doesn't, and the purchase then leaves 50.
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(Press("QuantityUp"));
    EXPECT_EQ(Text("PurchaseQtyText"), "2");
    EXPECT_EQ(Text("PurchaseSilverText"), "200");
    ASSERT_TRUE(Press("PurchaseConfirm"));
    EXPECT_EQ(Hub()->Silver(), 50);
    EXPECT_EQ(Inventory()->HasItem("Part_GripStubby"), 2);
}

TEST_F(DesktopMarketTest, ItemsSellForTheCreditShownAndAnEmptiedListGoesBackToItsTab) {
    PCMarketplacePage* page = OpenMarket("SELL BACK");
    // 33 is chosen to show where the rounding happens. Three sold together are worth 99, and a
    // fifth of that is 19.8, credited as 19. Rounding each piece first would give 6 x 3 = 18 and
    // fail the test.
    Entry("Attachments", "Part_GripStubby")->silverCost = 33;
    for (int i = 0; i < 3; ++i) Inventory()->AddItem("Part_GripStubby", "Attachments");
    Inventory()->AddItem("Part_GripVertical", "Attachments");
    Hub()->Silver(0);
    ASSERT_TRUE(Press("GripsButton"));
    // Four pieces are owned but two cards are expected: the list shows one card for a kind of item
    // and leaves the count to the quantity window.
    ASSERT_EQ(page->cardList.size(), 2u);
    Card(page, "Part_GripStubby")->OnClick();
    EXPECT_TRUE(ButtonOn("PurchaseButton")) << "an owned entry sells whatever the balance";
    ASSERT_TRUE(Press("PurchaseButton"));
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(Press("QuantityUp"));
    EXPECT_EQ(Text("PurchaseQtyText"), "3") << "no more than are owned";
    EXPECT_EQ(Text("PurchaseSilverText"), "19") << "the amount credited, a fifth of 99, whole";
    ASSERT_TRUE(Press("PurchaseConfirm"));
    EXPECT_EQ(Hub()->Silver(), 19);
    EXPECT_EQ(Inventory()->HasItem("Part_GripStubby"), 0);
    EXPECT_EQ(page->currCategory, Cat::grips) << "the other grip keeps the list";
    EXPECT_EQ(page->cardList.size(), 1u);

    // Looked up anew, since the sale above changed the list. This grip is the last one owned, so
    // selling it empties the category and the page can't stay on it.
    Card(page, "Part_GripVertical")->OnClick();
    ASSERT_TRUE(Press("PurchaseButton"));
    ASSERT_TRUE(Press("PurchaseConfirm"));
    EXPECT_TRUE(page->onInitialPage) << "the last grip sold: the weapons tab's start view";
    EXPECT_EQ(page->currCategory, Cat::none);
}

TEST_F(DesktopMarketTest, AStoredGunSellsWithOrWithoutItsParts) {
    // The expected sums are a fifth of the catalogue prices set in the loop. The gun alone gives
    // 1000 / 5 = 200, and the two parts add (100 + 300) / 5 = 80, making 280. Sold without its
    // parts, the gun hands one of each back to the inventory; sold with them, it returns none.
    struct Case {
        bool withParts;
        int credit;
        int partsBack;
    };
    for (const Case& c : {Case{false, 200, 1}, Case{true, 280, 0}}) {
        SCOPED_TRACE(c.withParts);
        PCMarketplacePage* page = OpenMarket("SELL BACK");
        Entry("Guns", "Prefab_SOPMOD")->silverCost = 1000;
        Entry("Attachments", "Part_GripStubby")->silverCost = 100;
        Entry("Attachments", "Part_SuppTactical")->silverCost = 300;
        // The reference leads into the store, so the two parts set below are on the record before
        // GunsButton builds the list from it.
        RurozGunSaveInfo& gun = StoreGun(900, "Prefab_SOPMOD");
        gun.gripId = "gripStubby";
        gun.suppId = "suppTactical";
        Hub()->Silver(0);
        ASSERT_TRUE(Press("GunsButton"));
        PCMarketplaceItemCard* card = nullptr;
        // Matched on the record number, because two stored guns may share a model and only the
        // number tells them apart.
        for (auto& k : page->cardList)
            if (k && k->gunId == 900) card = k.get();
        ASSERT_NE(card, nullptr);
        card->OnClick();
        ASSERT_TRUE(Press("PurchaseButton"));
        ASSERT_TRUE(Shown("SellStuff"));
        EXPECT_EQ(Text("SellSilverText"), "200");
        if (c.withParts) {
            ASSERT_TRUE(Press("AttachmentsToggle"));
            EXPECT_EQ(Text("SellSilverText"), "280");
        }
        ASSERT_TRUE(Press("SellGunConfirm"));
        EXPECT_EQ(Hub()->Silver(), c.credit);
        EXPECT_FALSE(RurozSaveDataGuns::GunSave().Find(900));
        EXPECT_EQ(Inventory()->HasItem("Part_GripStubby"), c.partsBack);
        EXPECT_EQ(Inventory()->HasItem("Part_SuppTactical"), c.partsBack);
        // Clears the silver, the returned parts and the changed prices, so that the second case
        // counts from zero instead of on top of the first.
        Fresh();
    }
}

TEST_F(DesktopMarketTest, ListsSortByStarsThenPriceAndLockedCardsTakeNoClick) {
    // With 10 stars, the entry that needs 20 is locked. It is also the cheapest at 50, so a sort
    // by price alone would put it first; the checks show that the star rule outranks price. The
    // last check reverses a pair to prove the order doesn't hold both ways.
    PlayerValues::totalStars = 10;
    RurozListDataItem cheap, dear, starred;
    cheap.name = "a";
    cheap.silverCost = 100;
    dear.name = "b";
    dear.silverCost = 300;
    starred.name = "c";
    starred.silverCost = 50;
    starred.starsRequired = 20;
    EXPECT_TRUE(PCMarketplacePage::SortsBefore(cheap, dear));
    EXPECT_TRUE(PCMarketplacePage::SortsBefore(dear, starred)) << "the locked one goes last";
    EXPECT_FALSE(PCMarketplacePage::SortsBefore(starred, cheap));

    PCMarketplacePage* page = OpenMarket("BUY");
    ASSERT_TRUE(Press("GunsButton"));
    PCMarketplaceItemCard* locked = Card(page, "Prefab_G36C");
    ASSERT_NE(locked, nullptr);
    EXPECT_EQ(locked->lockedLabel->text, "LOCKED");
    EXPECT_EQ(locked->lockedStarsCountLabel->text, "5");
    EXPECT_EQ(locked->label->text, "");
    EXPECT_FALSE(locked->GetComponent<engine::Button>()->isEnabled());
    // A gun card's close-up shows a copy, which leaving the preview destroys.
    PCMarketplaceItemCard* m870 = Card(page, "Prefab_M870");
    ASSERT_NE(m870, nullptr);
    m870->OnClick();
    ASSERT_TRUE(Press("PreviewButton"));
    PCGunCamera* camera = PCGunCamera::instance();
    ASSERT_TRUE(camera->active);
    // Held as a Ref and not as a raw pointer, because the check after ExitPreview depends on the
    // handle turning false once the object is destroyed. A raw pointer would keep its old address
    // and prove nothing.
    engine::Ref<engine::Object> copy = camera->myThing;
    ASSERT_TRUE(copy);
    ASSERT_TRUE(Press("ExitPreview"));
    EXPECT_FALSE(copy) << "the copy is gone";
    EXPECT_FALSE(List()->sideMenuHidden) << "the marketplace shows its side menu again";
    EXPECT_GT(page->cardList.size(), 12u);
    EXPECT_TRUE(page->viewingScrolly->gameObject()->activeSelf()) << "more than 12 cards scroll";
    ASSERT_TRUE(Press("GearTabButton"));
    ASSERT_TRUE(Press("ClothesButton"));
    EXPECT_FALSE(page->cardList.empty());
    EXPECT_EQ(Card(page, "None"), nullptr) << "wearing nothing is not for sale";
}

TEST_F(DesktopMarketTest, TheLoadoutEquipsIntoTheRecordsAndKeepsThemAfterARestart) {
    // Called before any page opens, because the checks after Restart need the records to outlive
    // the store in memory.
    UseStoreFile();
    PCMarketplacePage* page = OpenLoadout(2);
    EXPECT_TRUE(List()->sideMenuHidden);
    EXPECT_EQ(Text("LoadoutManLabel"), [] {
        std::string s = RurozData::Instance()->GetSquaddie(1, 2)->firstInitialLastName();
        // The cast to unsigned char matters: toupper is undefined for negative values, and a plain
        // char can be negative for letters outside ASCII.
        for (char& ch : s) ch = char(std::toupper(static_cast<unsigned char>(ch)));
        return s;
    }());
    // His gun's five rows; the rate of fire's tooltip names it in full.
    ASSERT_GE(page->marketplaceStats.size(), 6u);
    EXPECT_FALSE(page->marketplaceStats[5]->gameObject()->activeSelf());
    EXPECT_EQ(page->marketplaceStats[3]->nameLabel->text, "ROF");
    EXPECT_EQ(page->marketplaceStats[3]->tooltipObj->headerText, "Rate Of Fire");
    EXPECT_NE(page->marketplaceStats[4]->valueLabel->text.find('m'), std::string::npos) << "range in metres";
    RurozGunSaveInfo* held = SoldiersGun(2);
    ASSERT_NE(held, nullptr);
    // The number is copied out so that the old gun can still be recognised in the list after the
    // soldier has switched to number 901.
    const int heldNumber = held->gunIndex;

    // A stored gun: the old one stays stored, carried by nobody, and the guns list then offers it.
    StoreGun(901, "Prefab_M870");
    ASSERT_TRUE(Press("GunsButton"));
    PCMarketplaceItemCard* stored = nullptr;
    for (auto& k : page->cardList)
        if (k && k->gunId == 901) stored = k.get();
    ASSERT_NE(stored, nullptr);
    stored->OnClick();
    ASSERT_TRUE(Press("PurchaseButton"));
    EXPECT_EQ(Hub()->GetSquaddie(1, 2)->gunId, 901);
    auto* meshes = PCMenuSoldierMeshes::Instance();
    auto* animator = dynamic_cast<engine::Animator*>(meshes->GetSoldier(2)->look.bodyAnimator.get());
    ASSERT_NE(animator, nullptr);
    EXPECT_TRUE(animator->GetBool("CheckedOutShotgun")) << "a shotgun's check-out";
    ASSERT_TRUE(Press("GunsButton"));
    bool offered = false;
    for (auto& k : page->cardList) offered = offered || (k && k->gunId == heldNumber);
    EXPECT_TRUE(offered);

    // A part: the one fitted before goes back with its colour, the new one starts at its own colour.
    RurozGunSaveInfo* gun = SoldiersGun(2);
    // The vertical grip is written straight onto the gun and never added to the inventory. Finding
    // one in the inventory after the swap therefore proves that it came off the gun. The stubby
    // grip goes from 1 owned to 0 when fitted, and back to 1 through the None card.
    gun->gripId = "gripVertical";
    gun->gripColor = 0x123456;
    Inventory()->AddItem("Part_GripStubby", "Attachments");
    ASSERT_TRUE(Press("GripsLabel"));
    Card(page, "Part_GripStubby")->OnClick();
    ASSERT_TRUE(Press("PurchaseButton"));
    EXPECT_EQ(gun->gripId, "gripStubby");
    EXPECT_EQ(gun->gripColor, 0);
    EXPECT_EQ(Inventory()->HasItem("Part_GripVertical"), 1);
    EXPECT_EQ(Inventory()->HasItem("Part_GripStubby"), 0);
    // The list's None card takes it off again.
    ASSERT_TRUE(Press("GripsButton"));
    NoneCard(page)->OnClick();
    ASSERT_TRUE(Press("PurchaseButton"));
    EXPECT_EQ(gun->gripId, "");
    EXPECT_EQ(Inventory()->HasItem("Part_GripStubby"), 1);

    // Clothing with a variant chosen on the swatches.
    Inventory()->AddItem("uniformMultiCam", "GearUniforms");
    ASSERT_TRUE(Press("GearTabButton"));
    ASSERT_TRUE(Press("ClothesButton"));
    Card(page, "uniformMultiCam")->OnClick();
    ASSERT_TRUE(Press("Swatch2"));
    ASSERT_TRUE(Press("PurchaseButton"));
    auto* uniform = dynamic_cast<RurozListDataGear*>(Entry("GearUniforms", "uniformMultiCam"));
    EXPECT_EQ(Hub()->GetSquaddie(1, 2)->uniform, "uniformMultiCam");
    ASSERT_NE(uniform, nullptr);
    // The swatch names count from 0, so "Swatch2" stands for variantData[2], the third variant.
    // The string is copied because it is compared again after the restart.
    const std::string variant = uniform->variantData[2].prefab;
    EXPECT_EQ(Hub()->GetSquaddie(1, 2)->alternateUniform, variant);

    // A consumable into the slot its button names, and again after the list is refreshed.
    ASSERT_TRUE(Press("ConsumablesTabButton"));
    // These button names count from 1 while the record's fields count from 0: "ConsumableSlot1"
    // fills invSlot0 and "ConsumableSlot2" fills invSlot1.
    ASSERT_TRUE(Press("ConsumableSlot1"));
    Card(page, "conGenericMedpack")->OnClick();
    ASSERT_TRUE(Press("PurchaseButton"));
    EXPECT_EQ(Hub()->GetSquaddie(1, 2)->invSlot0, "conGenericMedpack");
    ASSERT_TRUE(Press("ConsumableSlot2"));
    // A refresh rebuilds the list while the second slot is still chosen. If the page forgot the
    // choice, the grenade would land in the first slot and replace the medpack, which the two
    // checks below would show.
    page->refreshCurrentCategory();
    Card(page, "conGenericFlashGrenade")->OnClick();
    ASSERT_TRUE(Press("PurchaseButton"));
    EXPECT_EQ(Hub()->GetSquaddie(1, 2)->invSlot1, "conGenericFlashGrenade");
    EXPECT_EQ(Hub()->GetSquaddie(1, 2)->invSlot0, "conGenericMedpack");

    Restart();
    // The soldier is fetched again after the restart instead of through an earlier pointer, so the
    // values compared are those that were loaded back.
    RurozSaveDataSquaddie* after = Hub()->GetSquaddie(1, 2);
    EXPECT_EQ(after->gunId, 901);
    EXPECT_EQ(after->alternateUniform, variant);
    EXPECT_EQ(after->invSlot0, "conGenericMedpack");
    EXPECT_EQ(after->invSlot1, "conGenericFlashGrenade");
    EXPECT_EQ(Inventory()->HasItem("Part_GripVertical"), 1);
}

TEST_F(DesktopMarketTest, ThePreviewRecoloursAPartAndTheGunIsRenamedAndBothAreKept) {
    UseStoreFile();
    PCMarketplacePage* page = OpenLoadout(1);
    RurozGunSaveInfo* gun = SoldiersGun(1);
    ASSERT_NE(gun, nullptr);
    gun->suppId = "suppTactical";
    gun->suppColor = 0;
    // The suppressor was written to the record behind the page's back, so the soldier is reloaded
    // before the picker is opened on that part.
    page->ReloadMan();
    page->ColorPickerPressed(EquipmentPiece::EquipmentType::Muzzle);
    ASSERT_TRUE(PCColorPicker::isActive) << "a fitted suppressor opens the picker";
    PCColorPicker* picker = PCColorPicker::instance();
    // Hue 0 with full saturation and full brightness is pure red, which is stored as 0xFF0000 with
    // red in the highest byte. The frames that follow let the picker take up the slider values
    // before the preview is left.
    picker->hSlider->ScrollPoint(0.0f);
    picker->sSlider->ScrollPoint(1.0f);
    picker->bSlider->ScrollPoint(1.0f);
    RunFrames(2);
    ASSERT_TRUE(Press("ExitPreview"));
    EXPECT_FALSE(PCColorPicker::isActive);
    EXPECT_EQ(gun->suppColor, 0xFF0000);

    // Escape leaves the preview, asks nothing, and the soldier has his gun back in hand.
    const engine::Vector3 place = page->transform().localPosition();
    page->PreviewPressed();
    EXPECT_LT(page->transform().localPosition().y, -1000) << "the page waits out of view";
    PCGunCamera* camera = PCGunCamera::instance();
    ASSERT_TRUE(camera->active);
    Gun* held = PCMenuSoldierMeshes::Instance()->GetSoldier(1)->gear.myGun.get();
    ASSERT_NE(held, nullptr);
    // On the loadout the close-up borrows the soldier's own gun by hanging it on the camera's
    // pivot, where a marketplace card shows a copy. Leaving must therefore give the gun back to
    // him and not destroy it.
    EXPECT_EQ(held->gameObject()->parent(), camera->gunPivot.get());
    Key(engine::KeyCode::Escape);
    EXPECT_FALSE(camera->active);
    EXPECT_FALSE(Shown("PopupBody")) << "no quit question";
    EXPECT_NE(held->gameObject()->parent(), camera->gunPivot.get());
    EXPECT_EQ(page->transform().localPosition().x, place.x);
    EXPECT_EQ(page->transform().localPosition().y, place.y);

    ASSERT_TRUE(Press("GunNameField"));
    Type("Old Faithful");
    EXPECT_EQ(gun->customName, "Old Faithful");
    // Copied before Restart, because `gun` points into the records that the restart replaces.
    const int number = gun->gunIndex;
    Restart();
    Hub()->GetSave("GunDatabase");
    ASSERT_NE(RurozSaveDataGuns::GunSave().Find(number), nullptr);
    EXPECT_EQ(RurozSaveDataGuns::GunSave().Find(number)->suppColor, 0xFF0000);
    EXPECT_EQ(RurozSaveDataGuns::GunSave().Find(number)->customName, "Old Faithful");
}

TEST_F(DesktopMarketTest, WithoutHisGunRecordASoldierIsShownStoresNothingAndPaysNothing) {
    PCMarketplacePage* page = OpenLoadout(1);
    RurozSaveDataSquaddie* soldier = Hub()->GetSquaddie(1, 1);
    // The soldier keeps his gunId but nothing is stored under it, so lookups of his gun give null.
    // The guns are counted after the removal, so a record made again by the page would show as one
    // too many.
    RurozSaveDataGuns::GunSave().Remove(soldier->gunId);
    const size_t guns = RurozSaveDataGuns::GunSave().size();
    const int silver = Hub()->Silver();
    Inventory()->AddItem("Part_GripStubby", "Attachments");
    // Activates the page again so that it is built from the state without the gun record instead
    // of from what it read when it opened.
    page->activateMenu(666);
    ASSERT_TRUE(Press("GripsButton"));
    // Both outcomes are accepted: the list may leave the grip out, or offer it and then ignore the
    // equip. What counts is that the stores come out unchanged.
    if (PCMarketplaceItemCard* grip = Card(page, "Part_GripStubby")) {
        grip->OnClick();
        ASSERT_TRUE(Press("PurchaseButton"));
    }
    page->ColorPickerPressed(EquipmentPiece::EquipmentType::Gun);
    page->renameCurrentGun("Nobody's");
    page->ExitPreviewPressed();
    EXPECT_EQ(RurozSaveDataGuns::GunSave().size(), guns) << "no gun record is made";
    EXPECT_EQ(Hub()->Silver(), silver);
    EXPECT_EQ(Inventory()->HasItem("Part_GripStubby"), 1) << "the part stays in the inventory";
}

TEST_F(DesktopMarketTest, HostileStoredValuesLoadWithoutAFault) {
    // `plant` is a function and not a ready value because it has to run inside the loop, after the
    // loadout has opened and squad 1 exists. `what` names the case in a failure message.
    struct Case {
        const char* what;
        std::function<void()> plant;
    };
    const Case cases[] = {
        {"a swatch count above the swatches", [] { ZiruvOrava::SetInt("colorpicker_swatch_count", 40); }},
        {"a negative swatch count", [] { ZiruvOrava::SetInt("colorpicker_swatch_count", -7); }},
        {"an unknown uniform and consumable",
         [] {
             Hub()->GetSquaddie(1, 1)->uniform = "uniformNoSuch";
             Hub()->GetSquaddie(1, 1)->invSlot0 = "conNoSuch";
         }},
        {"a stored gun of an unknown model", [] { StoreGun(950, "Prefab_NoSuch"); }},
        {"an unknown fitted part",
         [] {
             if (RurozGunSaveInfo* g = SoldiersGun(1)) g->gripId = "gripNoSuch";
         }},
        {"an unknown inventory entry", [] { Inventory()->AddItem("Part_NoSuch", "Attachments"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PCMarketplacePage* page = OpenLoadout(1);
        c.plant();
        page->activateMenu(666);
        page->displayGuns(false);
        // A popup is allowed but not required here. When one shows, it is closed so that it
        // doesn't stand in the way of the presses that follow.
        if (Shown("PopupBody")) {
            ASSERT_TRUE(Press("PopupOK"));
        }
        page->displayGrips(false);
        ASSERT_TRUE(Press("GearTabButton"));
        ASSERT_TRUE(Press("ConsumablesTabButton"));
        page->ColorPickerPressed(EquipmentPiece::EquipmentType::Grip);
        page->ExitPreviewPressed();
        // The picker on the gun: saving a swatch keeps every stored entry, and at least its own ten.
        const int stored = ZiruvOrava::GetInt("colorpicker_swatch_count", 10);
        page->ColorPickerPressed(EquipmentPiece::EquipmentType::Gun);
        ASSERT_TRUE(PCColorPicker::isActive);
        PCColorPicker::instance()->overwriteSelectedSwatch();
        EXPECT_EQ(ZiruvOrava::GetInt("colorpicker_swatch_count", 10), std::max(stored, 10));
        page->ExitPreviewPressed();
        ASSERT_TRUE(Press("WeaponsTabButton"));
        page->backToTab();
        EXPECT_EQ(ActivePage(), "SquadMenu") << "the start view's back leads to the squad";
        // Removes the planted value, so that each case is met by the pages on its own.
        Fresh();
    }
}

}  // namespace

namespace {

TEST_F(DesktopMarketTest, TheModelsKeepTheirOwnPaceStandAndPlaceThePatchesByTheShirt) {
    OpenDesktop();
    CreateFromSideMenu(1);  // the squad page lines the four up
    PCMenuSoldierMeshes* meshes = PCMenuSoldierMeshes::Instance();
    for (int k = 1; k <= 4; ++k) {
        // The saved custom gun hangs in the figure's hand, as the battle's does.
        Gun* gun = meshes->GetSoldier(k)->gear.myGun.get();
        ASSERT_TRUE(gun) << k;
        ASSERT_TRUE(gun->gameObject()->parent()) << k;
        EXPECT_EQ(gun->gameObject()->parent()->name(), "GunHand") << k;
    }
    // Looks the animator up at each call instead of keeping a pointer, and gives null when the
    // body's animator is of another type.
    auto animator = [&](int soldier) {
        return dynamic_cast<engine::Animator*>(meshes->GetSoldier(soldier)->look.bodyAnimator.get());
    };
    for (int k = 1; k <= 4; ++k) {
        ASSERT_TRUE(animator(k));
        EXPECT_GE(animator(k)->speed, 0.7f) << k;
        EXPECT_LE(animator(k)->speed, 1.3f) << k;
    }
    // The 3 is planted so that the reset can be seen: both showDude and showDudes have to put the
    // value back to -1, and each is checked on a different soldier.
    animator(1)->SetInteger("zedezuMan", 3);
    meshes->showDude(0);
    EXPECT_EQ(animator(1)->GetInteger("zedezuMan"), -1);
    animator(2)->SetInteger("zedezuMan", 3);
    meshes->showDudes();
    EXPECT_EQ(animator(2)->GetInteger("zedezuMan"), -1);

    // Which of the two patches shifts depends on the shirt: the T-shirt moves both, the dress
    // shirt moves the second alone, and the uniform moves neither.
    struct Case {
        const char* uniform;
        bool firstMoved, secondMoved;
    };
    const Case cases[] = {
        {"uniformTshirt", true, true}, {"uniformDressShirt", false, true}, {"uniformMultiCam", false, false}};
    RurozSaveDataSquaddie* record = Hub()->GetSquaddie(1, 1);
    record->patchID = 2;
    record->patchID2 = 3;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.uniform);
        record->uniform = c.uniform;
        // The record was changed directly, so the squad is applied again to bring the model in
        // line with it. The model is fetched afterwards, inside the loop, because an earlier
        // pointer may not be the figure now on show.
        meshes->ChangeSquad(1, false);
        PlayerCharacter* model = meshes->GetSoldier(1);
        ASSERT_TRUE(model->myPatch && model->myPatch2);
        // The moved and unmoved positions differ by about 0.015 here and 0.028 for the second
        // patch, so a tolerance of 1e-6 can't mistake one for the other.
        EXPECT_NEAR(model->myPatch->transform().localPosition().x, c.firstMoved ? 0.01994456f : 0.004507295f,
                    1e-6);
        EXPECT_NEAR(model->myPatch2->transform().localPosition().x, c.secondMoved ? -0.00488f : -0.03312334f,
                    1e-6);
    }
}

TEST_F(DesktopMarketTest, TheModelsAreCopiesOfTheirSquadTypesTemplateWithTheirPatches) {
    OpenDesktop();
    CreateFromSideMenu(8);
    RurozData::Instance()->GetSquaddie(8, 1)->patchID = 2;
    RurozData::Instance()->GetSquaddie(8, 2)->patchID = 14;  // known to other menus only
    PCMenuSoldierMeshes* meshes = PCMenuSoldierMeshes::Instance();
    meshes->ChangeSquad(8, false);
    PlayerCharacter* first = meshes->GetSoldier(1);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->look.isNightvane) << "the crossover squad's template";
    EXPECT_TRUE(first->myPatch) << "a class patch on its mount";
    EXPECT_FALSE(meshes->GetSoldier(2)->myPatch);
    // Switching to another squad has to change the template as well as the records; otherwise the
    // figure would keep the look of squad 8.
    meshes->ChangeSquad(3, true);
    EXPECT_FALSE(meshes->GetSoldier(1)->look.isNightvane);
}

}  // namespace

namespace {

TEST_F(DesktopMarketTest, TheCloseUpZoomsAndMovesWithinItsBounds) {
    PCMarketplacePage* page = OpenLoadout(1);
    page->PreviewPressed();
    PCGunCamera* camera = PCGunCamera::instance();
    ASSERT_TRUE(camera->active);
    // The arrow keys move the pivot's parent, so the position is read from there and not from the
    // pivot that carries the gun.
    engine::Object* mount = camera->gunPivot->parent();
    // Injects one wheel event and runs a frame so that the camera handles it. The calls pass 100
    // in either direction, far more than the range needs, so the value read afterwards is the
    // limit itself.
    auto wheel = [](float by) {
        engine::Input::Inject({engine::InputEvent::Type::Wheel, {0, by}, 0, 0, engine::KeyCode::None});
        RunFrames(1);
    };
    wheel(-100);
    EXPECT_FLOAT_EQ(camera->fieldOfView, 75) << "far out stops at 75 degrees";
    wheel(100);
    EXPECT_FLOAT_EQ(camera->fieldOfView, 20) << "far in at 20";
    const std::string selected = Selected();
    Key(engine::KeyCode::RightArrow, 120);
    // The gun moves against the right arrow, so its limit there is negative, while the up arrow
    // raises it. The limits are given in the camera's units, hence the factor unitScale.
    EXPECT_FLOAT_EQ(mount->transform().localPosition().x, -4 * camera->unitScale) << "x stops at -4";
    Key(engine::KeyCode::UpArrow, 120);
    EXPECT_FLOAT_EQ(mount->transform().localPosition().y, 3 * camera->unitScale) << "y stops at 3";
    EXPECT_EQ(Selected(), selected) << "the side menu keeps its entry while the close-up has the keys";
    Key(engine::KeyCode::Escape);
    EXPECT_FALSE(camera->active);
}

}  // namespace

namespace {

TEST_F(DesktopMarketTest, TheSwatchRowAndThePickerFollowTheirRules) {
    PCMarketplacePage* page = OpenLoadout(1);
    PCSwatchesPanel* row = page->swatchesPanel.get();
    ASSERT_NE(row, nullptr);
    auto* tshirt = dynamic_cast<RurozListDataGear*>(Entry("GearUniforms", "uniformTshirt"));
    ASSERT_NE(tshirt, nullptr);
    ASSERT_EQ(tshirt->variantData.size(), 3u);
    // Three variants switch on swatches 0 to 2 and leave the rest off, with the highlight starting
    // on the first. An entry without variants shows no swatch and selects its own name, and a null
    // entry selects "None".
    row->InitializeSwatches(tshirt);
    for (int i = 0; i < PCSwatchesPanel::kSwatches; ++i)
        EXPECT_EQ(row->swatches[size_t(i)]->enabled(), i < 3) << i;
    EXPECT_EQ(row->highlight->transform().localPosition().x, row->swatches[0]->transform().localPosition().x);
    row->InitializeSwatches(dynamic_cast<RurozListDataGear*>(Entry("GearHelmets", "helmetMICH")));
    for (auto& s : row->swatches) EXPECT_FALSE(s->enabled());
    EXPECT_EQ(row->GetSelectedPrefab(), "helmetMICH");
    row->InitializeSwatches(nullptr);
    EXPECT_EQ(row->GetSelectedPrefab(), "None");

    // The picker opened on black: the first hue move lifts saturation and brightness to 0.4, a later one not.
    page->ColorPickerPressed(EquipmentPiece::EquipmentType::Gun);
    PCColorPicker* picker = PCColorPicker::instance();
    ASSERT_TRUE(PCColorPicker::isActive);
    // Starts the picker again on the same piece with colour 0, so the hue rule is tested from
    // black whatever colour the gun had.
    picker->Initialize(picker->editingPiece.get(), 0);
    // ScrollPoint with an argument sets the slider and without one reads it. A frame has to run in
    // between, because the picker reacts to the moved slider then.
    picker->hSlider->ScrollPoint(0.5f);
    RunFrames(1);
    EXPECT_FLOAT_EQ(picker->sSlider->ScrollPoint(), 0.4f);
    EXPECT_FLOAT_EQ(picker->bSlider->ScrollPoint(), 0.4f);
    // Saturation is put below 0.4 on purpose: if the second hue move lifted it again, 0.05 would
    // come back as 0.4.
    picker->sSlider->ScrollPoint(0.05f);
    picker->hSlider->ScrollPoint(0.7f);
    RunFrames(1);
    EXPECT_FLOAT_EQ(picker->sSlider->ScrollPoint(), 0.05f);
    // The default colour clears the hue rule again.
    picker->useDefaultColor();
    EXPECT_FALSE(picker->movedHueSlider);
    // Tapping a swatch only selects it; a brightness of 0 finishes as 0, the gun's own colour.
    PCColorPickerSwatch* second = picker->swatchList[1].get();
    second->OnClick();
    EXPECT_EQ(picker->selectedSwatch.get(), second);
    picker->bSlider->ScrollPoint(0);
    EXPECT_EQ(picker->Finish(), 0);
}

// The icon a slot's image shows for `entry`, or "" when the image is off.
std::string SlotIcon(int slot) {
    // The search includes inactive objects so that an image on a hidden part of the page is still
    // found. Slots count from 1, as in "ConsumableSlot1Image". An image that doesn't exist reads
    // as "", the same as one that is off.
    engine::Object* o =
        engine::Object::FindIncludingInactive("ConsumableSlot" + std::to_string(slot) + "Image");
    auto* image = o ? o->GetComponent<engine::Sprite>() : nullptr;
    return image && image->enabled() ? image->spriteName : "";
}
// Works out the sprite a slot should show, giving "" for an empty slot or "None" to match
// SlotIcon. The atlas's "_Trans" sprite is preferred and the plain icon is the fallback. Any other
// name must be in the catalogue, since the entry is used without a null check.
std::string IconOf(const std::string& consumable) {
    if (consumable.empty() || consumable == "None") return "";
    const std::string icon = RurozData::Instance()->Get("Consumables", consumable, false)->icon;
    return engine::UiAtlas::Get("ItemConsumables").HasSprite(icon + "_Trans") ? icon + "_Trans" : icon;
}

TEST_F(DesktopMarketTest, TheConsumablesTabShowsTheSlotsAndAnEquipStaysOnIt) {
    PCMarketplacePage* page = OpenLoadout(1);
    RurozSaveDataSquaddie* first = Hub()->GetSquaddie(1, 1);
    ASSERT_FALSE(first->invSlot0.empty()) << "a new recruit carries his class's consumables";
    ASSERT_TRUE(Press("ConsumablesTabButton"));
    EXPECT_EQ(SlotIcon(1), IconOf(first->invSlot0)) << "shown on a fresh loadout";
    EXPECT_EQ(SlotIcon(2), IconOf(first->invSlot1));
    for (auto& card : page->cardList)
        EXPECT_NE(card->data->name, "None") << "the tab's own list has no None card";

    // The tab's own list, before any slot button, fills the first slot, and the page stays on the tab.
    Card(page, "conGenericMedpack")->OnClick();
    ASSERT_TRUE(Press("PurchaseButton"));
    EXPECT_EQ(first->invSlot0, "conGenericMedpack");
    EXPECT_EQ(ActivePage(), page->gameObject()->name());
    EXPECT_EQ(page->currTab, PCMarketplacePage::MarketplaceTab::consumables);
    EXPECT_EQ(page->currCategory, Cat::consumables);
    EXPECT_EQ(SlotIcon(1), IconOf("conGenericMedpack"));

    // SLOT 2 fills the second slot; its list leads with one None card; its image follows.
    ASSERT_TRUE(Press("ConsumableSlot2"));
    int nones = 0;
    // isBlank is tested first, so a blank card's data is never read. Both forms of a None card are
    // counted, and a total of 1 shows that the blank card and a catalogue entry named "None" don't
    // appear together.
    for (auto& card : page->cardList) nones += card->isBlank || card->data->name == "None";
    EXPECT_EQ(nones, 1);
    Card(page, "conGenericFragGrenade")->OnClick();
    EXPECT_EQ(page->hasNoStatsText->text, "THROWN OVER COVER; HURTS EVERYONE INSIDE ITS RADIUS.");
    ASSERT_TRUE(Press("PurchaseButton"));
    EXPECT_EQ(first->invSlot1, "conGenericFragGrenade");
    EXPECT_EQ(first->invSlot0, "conGenericMedpack");
    EXPECT_EQ(SlotIcon(2), IconOf("conGenericFragGrenade"));
    EXPECT_EQ(page->currCategory, Cat::consumables) << "back on the tab's own list";

    // The next soldier's slots are his.
    ASSERT_TRUE(Press("LoadoutNext"));
    RurozSaveDataSquaddie* second = Hub()->GetSquaddie(1, 2);
    EXPECT_EQ(SlotIcon(1), IconOf(second->invSlot0));
    EXPECT_EQ(SlotIcon(2), IconOf(second->invSlot1));
}

TEST_F(DesktopMarketTest, TheLoadoutsBackLeadsOutOfEveryTab) {
    // The two cases that end on another tab leave for the squad page. Back from a slot's list goes
    // up one level instead, to the consumables tab, since that list was opened from there.
    struct Case {
        std::vector<std::string> taps;  // after the loadout opens
        bool backShown;
        bool leavesForTheSquad;  // else the consumables tab's own list
    };
    const Case cases[] = {
        {{"ConsumablesTabButton", "WeaponsTabButton"}, true, true},
        {{"ConsumablesTabButton", "GearTabButton"}, true, true},
        {{"ConsumablesTabButton", "ConsumableSlot1"}, true, false},
    };
    for (const Case& c : cases) {
        // The reset runs at the start of each pass, so the page that the previous case left open
        // doesn't affect the next one.
        Fresh();
        PCMarketplacePage* page = OpenLoadout(1);
        for (const std::string& tap : c.taps) ASSERT_TRUE(Press(tap)) << tap;
        SCOPED_TRACE(c.taps.back());
        EXPECT_EQ(page->backButton->activeInHierarchy(), c.backShown);
        ASSERT_TRUE(Press("MarketBackButton"));
        if (c.leavesForTheSquad) {
            EXPECT_EQ(ActivePage(), "SquadMenu");
            EXPECT_FALSE(List()->sideMenuHidden);
        } else {
            EXPECT_EQ(ActivePage(), page->gameObject()->name());
            EXPECT_EQ(page->currCategory, Cat::consumables);
            EXPECT_EQ(page->currTab, PCMarketplacePage::MarketplaceTab::consumables);
        }
    }
}

TEST_F(DesktopMarketTest, TheEmptyPanelShowsNoOwnedCountOrPrice) {
    PCMarketplacePage* page = OpenMarket("BUY");
    ASSERT_TRUE(Press("ConsumablesTabButton"));
    ASSERT_FALSE(page->cardList.empty());
    // A card is selected first so that both groups are seen showing. Without that, the later
    // checks would also pass on a panel that never shows them.
    page->cardList.front()->OnClick();
    // The parent is taken because the label sits inside a group, and the whole group has to
    // disappear, not just the number.
    engine::Object* owned = page->ownedLabel->gameObject()->parent();
    engine::Object* price = page->itemSilverLabel->gameObject()->parent();
    EXPECT_TRUE(owned->activeInHierarchy());
    EXPECT_TRUE(price->activeInHierarchy());
    ASSERT_TRUE(Press("WeaponsTabButton"));
    EXPECT_TRUE(page->nothingSelectedGroup->activeInHierarchy());
    EXPECT_FALSE(owned->activeInHierarchy());
    EXPECT_FALSE(price->activeInHierarchy());
}

TEST_F(DesktopMarketTest, AColourButtonsWindowIsAQuadWhoseCoordinatesFollowItsCentre) {
    OpenLoadout(1);
    // A fitted grip shows its colour button.
    SoldiersGun(1)->gripId = "gripVertical";
    // Pressing the tab makes the page read the record again, now with a grip on it, before the
    // colour button is looked for.
    ASSERT_TRUE(Press("WeaponsTabButton"));
    engine::Object* button = engine::Object::Find("GripsSlotColour");
    ASSERT_TRUE(button);
    auto* receiver = button->GetComponent<PCRenderCamReceiver>();
    ASSERT_TRUE(receiver);
    engine::Object* quad = button->FindChild("Yeah!");
    ASSERT_TRUE(quad);
    EXPECT_EQ(quad->transform().localPosition(), (engine::Vector3{0.5f, -0.5f, -0.5f}));
    auto* filter = quad->GetComponent<engine::MeshFilter>();
    ASSERT_TRUE(filter && filter->sharedMesh);
    const engine::Mesh& mesh = *filter->sharedMesh;
    // A unit square around the origin, with its corners listed left to right and bottom before
    // top. The triangles 0, 1, 2 and 1, 3, 2 share the diagonal from 1 to 2 and wind the same way,
    // so both face the same side.
    EXPECT_EQ(mesh.vertices(), (std::vector<engine::Vector3>{
                                   {-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}}));
    EXPECT_EQ(mesh.triangles(), (std::vector<int32_t>{0, 1, 2, 1, 3, 2}));
    std::array<engine::Vector2, 4> expected;
    // The expected values come from the receiver's own function, so this comparison shows that the
    // mesh carries the current coordinates, not that the formula is right. The sum checked further
    // down tests the formula.
    receiver->ProcessUVs(expected);
    EXPECT_EQ(mesh.uv(), std::vector<engine::Vector2>(expected.begin(), expected.end()));
    EXPECT_FALSE(quad->GetComponent<engine::MeshRenderer>()->enabled())
        << "no material: the renderer stays off";

    receiver->sourceCenter = {0.25f, 0.75f};
    // The mesh takes up the new centre during a frame. Corners 0 and 3 lie opposite each other, so
    // their x values average to the centre and add up to 2 x 0.25 = 0.5.
    RunFrames(1);
    receiver->ProcessUVs(expected);
    EXPECT_FLOAT_EQ(expected[0].x + expected[3].x, 0.5f) << "centred on the new centre";
    EXPECT_EQ(mesh.uv(), std::vector<engine::Vector2>(expected.begin(), expected.end()));
}

TEST_F(DesktopMarketTest, TheSelectedCardKeepsItsHoveredScaleUntilAnotherIsSelected) {
    PCMarketplacePage* page = OpenMarket("BUY");
    ASSERT_TRUE(Press("GunsButton"));
    ASSERT_GE(page->cardList.size(), 2u);
    PCMarketplaceItemCard* first = page->cardList[0].get();
    PCMarketplaceItemCard* second = page->cardList[1].get();
    // The resting scale is read before the pointer touches the card, because the tap below also
    // hovers it and changes the scale.
    const engine::Vector3 base = first->transform().localScale();
    const float hovered = base.x * first->scaley->hover.x;
    // Tapped through the pointer and not by calling OnClick, because the hover effect has to start
    // as well. The pointer then moves away and 30 frames give the scaling time to settle, so any
    // enlargement left is due to the selection.
    ASSERT_TRUE(UiDriver::TapWidgetOn(first->gameObject()));
    UiDriver::PointerMove({1, 1});  // the pointer leaves the card
    RunFrames(30);
    EXPECT_EQ(page->selectedCard.get(), first);
    EXPECT_FLOAT_EQ(first->transform().localScale().x, hovered);
    ASSERT_TRUE(UiDriver::TapWidgetOn(second->gameObject()));
    UiDriver::PointerMove({1, 1});
    RunFrames(30);
    EXPECT_FLOAT_EQ(first->transform().localScale().x, base.x) << "unselected: back to rest";
    EXPECT_FLOAT_EQ(second->transform().localScale().x, hovered);
}

// No button shows it: every catalogue gun part after the None card, under the weapons tab's label row.
TEST_F(DesktopMarketTest, TheAttachmentsListHoldsEveryCataloguePart) {
    PCMarketplacePage* page = OpenLoadout(1);
    page->displayAttachments();
    const std::vector<RurozListDataItem*>* parts = Hub()->GetCategory("Attachments");
    ASSERT_TRUE(parts && !parts->empty());
    ASSERT_EQ(page->cardList.size(), parts->size() + 1);
    EXPECT_TRUE(NoneCard(page));
    EXPECT_EQ(page->currWeaponTabString, "ATTACHMENTS");
    EXPECT_FALSE(page->onInitialPage);
    // A row that should be seen is checked with activeInHierarchy, which also needs its parents to
    // be active. For a row that should be hidden, its own switch being off is enough.
    EXPECT_TRUE(page->weaponsTabTopOptionsHolder->activeInHierarchy());
    EXPECT_FALSE(page->gearTabTopOptionsHolder->activeSelf());
    EXPECT_FALSE(page->nextButton->activeSelf());
}

}  // namespace
