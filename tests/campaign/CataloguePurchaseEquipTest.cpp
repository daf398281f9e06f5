/*
 * Drives buying, equipping and visibility of catalogue entries on a small data tree and checks
 * what changes in the records, the stored settings and the menus. OnPurchase takes silver, adds to
 * the inventory or to a stored quantity, and refreshes linked screens. OnEquip writes to a
 * soldier's record, and for gear it also swaps pieces with the inventory. The viewed squad, the
 * star total and the menu links are static state, so a test sets what it relies on before calling
 * an entry.
 */
#include <gtest/gtest.h>

#include "CampaignFixture.h"
#include "campaign/MenuLinks.h"
#include "campaign/RurozListDataItem.h"
#include "campaign/RurozSaveDataInventory.h"
#include "campaign/RurozSaveDataSquaddie.h"
#include "engine/audio/AudioController.h"
#include "engine/audio/AudioLog.h"
#include "menus/desktop/PCSquadPage.h"
#include "menus/touch/RurozHeaderBar.h"
#include "menus/touch/RurozUISlider.h"

namespace {

// conOnce can be owned once only. conPref names a stored setting, so buying it raises that number
// by 3 instead of adding an inventory item.
const char* const kConsumables = R"({"object": "Consumables", "components": [{"type": "RurozListData"}],
    "childType": "RurozListDataItem",
    "children": [{"id": "conGenericMedpack", "silverCost": 80}, {"id": "conGenericFragGrenade", "silverCost": 75},
                 {"id": "None"}, {"id": "conOnce", "silverCost": 100, "multiPurchase": false},
                 {"id": "conPref", "silverCost": 40, "personalPlayerPref": "Boost", "settingsStoreQty": 3}]})";
// The key that marks a patch as earned is its iapLock, not its id: "EvasionPatch" for
// EvasionPatchIAP.
const char* const kPatches = R"({"object": "Patches", "components": [{"type": "RurozListData"}],
    "childType": "RurozListDataItem", "childDefaults": {"isPatch": true},
    "children": [{"id": "EvasionPatchIAP", "patchID": 11, "iapLock": "EvasionPatch", "starsRequired": 50,
                  "invisibleBeforeStarThreshold": true},
                 {"id": "HiddenPatchIAP", "iapLock": "HiddenPatch", "visibleOnFallowby": false}]})";
// helmetLocked and helmetListed need the same 10 stars and differ just in the flag that hides an
// entry until they are reached.
const char* const kHelmets = R"({"object": "GearHelmets", "components": [{"type": "RurozListData"}],
    "childType": "RurozListDataGear",
    "children": [{"id": "None"}, {"id": "helmetMICH", "silverCost": 400}, {"id": "helmetCap"},
                 {"id": "helmetLocked", "starsRequired": 10, "invisibleBeforeStarThreshold": true},
                 {"id": "helmetListed", "starsRequired": 10}]})";
// A category that OnEquip has no slot for.
const char* const kOther = R"({"object": "Oddities", "components": [{"type": "RurozListData"}],
    "childType": "RurozListDataItem", "children": [{"id": "thing"}]})";
// Objects without enclosing brackets, because UseData places them inside the child list of its
// "Save" group. Squads 1 and 2 each get a first soldier, so a test can tell which squad was
// dressed.
const char* const kRecords =
    R"({"id": "SelectedSquad", "type": "RurozSaveDataSquad", "representsActiveSquad": true},
    {"id": "Squad1", "type": "RurozSaveDataSquad", "SquadIndex": 1},
    {"id": "Sq1Squaddie1", "type": "RurozSaveDataSquaddie", "squadID": 1, "soldierID": 1},
    {"id": "Sq2Squaddie1", "type": "RurozSaveDataSquaddie", "squadID": 2, "soldierID": 1})";

// Counts its Refresh calls, so a test can tell how often a purchase notified a linked screen.
class Counter : public engine::Component, public IRefreshable {
public:
    void Refresh() override { ++calls; }
    int calls = 0;
};

class CataloguePurchaseEquipTest : public CampaignTest {
protected:
    void SetUp() override {
        CampaignTest::SetUp();
        UseData({{"T/Consumables", kConsumables},
                 {"T/Patches", kPatches},
                 {"T/Helmets", kHelmets},
                 {"T/Other", kOther}},
                kRecords);
        // The index is static and some tests set it to 2, so it is put back before each test.
        PCSquadPage::squadViewingIndex = 0;
    }
    static RurozListDataItem* Entry(const std::string& category, const std::string& name) {
        return Hub()->Get(category, name, false);
    }
    // Items added through one call are found through the next, so repeated calls work on the same
    // inventory.
    static RurozSaveDataInventory* Inventory() { return Hub()->CreateInventoryObject(); }
    static RurozSaveDataSquaddie* Soldier() { return Hub()->GetSquaddie(1, 1); }
};

}  // namespace

TEST_F(CataloguePurchaseEquipTest, VisibilityRules) {
    PlayerValues::totalStars = 0;
    EXPECT_TRUE(Entry("Patches", "EvasionPatchIAP")->HiddenObject()) << "a patch not yet earned";
    // The patch still lacks its 50 stars here; the stored integer alone makes it visible.
    ZiruvOrava::SetInt("EvasionPatch", 1);
    EXPECT_FALSE(Entry("Patches", "EvasionPatchIAP")->HiddenObject()) << "earned: shown whatever the stars";
    ZiruvOrava::SetInt("HiddenPatch", 1);
    // Being earned does not help when visibleOnFallowby is false.
    EXPECT_TRUE(Entry("Patches", "HiddenPatchIAP")->HiddenObject());

    EXPECT_TRUE(Entry("GearHelmets", "helmetLocked")->HiddenObject());
    EXPECT_FALSE(Entry("GearHelmets", "helmetListed")->HiddenObject()) << "stars matter only with the flag";
    // Exactly the required number is enough: 10 stars reveal an entry that needs 10.
    PlayerValues::totalStars = 10;
    EXPECT_FALSE(Entry("GearHelmets", "helmetLocked")->HiddenObject());
}

TEST_F(CataloguePurchaseEquipTest, BuyingAddsToTheInventoryAndTakesThePrice) {
    Counter* screen = engine::Object::Create("Screen")->AddComponent<Counter>();
    RurozListDataItem* medpack = Entry("Consumables", "conGenericMedpack");
    // The screen is linked to this one entry, and each of the two purchases below refreshes it
    // once.
    medpack->AddRefreshLink(screen);
    EXPECT_TRUE(medpack->OnPurchase(false));
    EXPECT_TRUE(medpack->OnPurchase(false));
    EXPECT_EQ(Inventory()->HasItem("conGenericMedpack"), 2);
    EXPECT_EQ(Inventory()->Get("conGenericMedpack")->category, "Consumables");
    // Two medpacks at 80 take 160 from the starting 500 and leave 340.
    EXPECT_EQ(Hub()->Silver(), 500 - 160);
    EXPECT_EQ(PlayerValues::totalVirtPurchases(), 2);
    EXPECT_EQ(screen->calls, 2);
    // The test does not call SaveAll, so the text in the store comes from the purchase itself.
    EXPECT_NE(ZiruvOrava::GetString("save_Inventory").find("conGenericMedpack"), std::string::npos)
        << "a purchase saves the records";
}

TEST_F(CataloguePurchaseEquipTest, AnOwnedSingleEntryIsRefusedWithoutCharge) {
    RurozListDataItem* once = Entry("Consumables", "conOnce");
    EXPECT_TRUE(once->OnPurchase(false));
    EXPECT_EQ(Hub()->Silver(), 400);
    // The refusal comes before any change: silver stays at 400, and neither the purchase count nor
    // the owned quantity moves.
    EXPECT_FALSE(once->OnPurchase(false));
    EXPECT_EQ(Hub()->Silver(), 400);
    EXPECT_EQ(PlayerValues::totalVirtPurchases(), 1);
    EXPECT_EQ(Inventory()->HasItem("conOnce"), 1);
}

TEST_F(CataloguePurchaseEquipTest, AStoredQuantityEntryBypassesTheInventory) {
    RurozListDataItem* pref = Entry("Consumables", "conPref");
    pref->OnPurchase(false);
    // The setting is named "savItem_" plus the entry's personalPlayerPref, and each purchase adds
    // settingsStoreQty to it: 3, then 6.
    EXPECT_EQ(ZiruvOrava::GetInt("savItem_Boost"), 3);
    pref->OnPurchase(false);
    EXPECT_EQ(ZiruvOrava::GetInt("savItem_Boost"), 6);
    EXPECT_EQ(Inventory()->HasItem("conPref"), 0);
    // Such a purchase is not counted, but the price is still taken: 500 less twice 40 is 420.
    EXPECT_EQ(PlayerValues::totalVirtPurchases(), 0);
    EXPECT_EQ(Hub()->Silver(), 420);
}

TEST_F(CataloguePurchaseEquipTest, TheHeaderBarFollowsAPurchase) {
    // The bar is not linked to the entry with AddRefreshLink; it hears of the purchase through the
    // installed menu links.
    RurozHeaderBar* bar = engine::Object::Create("HeaderBar")->AddComponent<RurozHeaderBar>();
    EXPECT_EQ(bar->Silver(), 500);
    Entry("Consumables", "conGenericMedpack")->OnPurchase(false);
    EXPECT_EQ(bar->Silver(), 420);
}

TEST_F(CataloguePurchaseEquipTest, SlotConsumablesNeverTouchTheInventory) {
    // The picker offers every catalogue consumable; none of them is owned, so filling, replacing and
    // emptying a slot must neither take anything out nor make an item nobody bought.
    Inventory()->AddItem("helmetMICH", "GearHelmets");
    // Saving first gives a baseline text to compare with. The helmet keeps the inventory from
    // being empty, so a lost item would show as well as an added one.
    Hub()->SaveAll();
    const std::string inventoryBefore = ZiruvOrava::GetString("save_Inventory");
    // Saves before comparing, because the comparison reads the stored text and not the live
    // inventory; without the save an unwanted change could go unnoticed.
    auto expectInventoryUnchanged = [&] {
        Hub()->SaveAll();
        EXPECT_EQ(ZiruvOrava::GetString("save_Inventory"), inventoryBefore);
        EXPECT_EQ(Inventory()->HasItem("conGenericMedpack"), 0);
        EXPECT_EQ(Inventory()->HasItem("conGenericFragGrenade"), 0);
    };

    // The second argument chooses the slot: 1 writes invSlot0, and the 7 used further down writes
    // invSlot1.
    Entry("Consumables", "conGenericMedpack")->OnEquip(1, 1, false, std::nullopt);
    EXPECT_EQ(Soldier()->invSlot0, "conGenericMedpack");
    expectInventoryUnchanged();

    Entry("Consumables", "conGenericFragGrenade")->OnEquip(1, 1, false, std::nullopt);
    EXPECT_EQ(Soldier()->invSlot0, "conGenericFragGrenade") << "the replaced one is not given back";
    expectInventoryUnchanged();

    // "None" empties the slot, slot 2 being any number but 1.
    Entry("Consumables", "conGenericMedpack")->OnEquip(1, 7, false, std::nullopt);
    EXPECT_EQ(Soldier()->invSlot1, "conGenericMedpack");
    Entry("Consumables", "None")->OnEquip(1, 7, false, std::nullopt);
    // For consumables "None" is stored as an empty string and not as the word itself.
    EXPECT_EQ(Soldier()->invSlot1, "");
    Entry("Consumables", "None")->OnEquip(1, 1, false, std::nullopt);
    EXPECT_EQ(Soldier()->invSlot0, "");
    expectInventoryUnchanged();
}

TEST_F(CataloguePurchaseEquipTest, EquippingGearReturnsThePieceTakenOff) {
    engine::AudioController::CreateDefault();
    // Dropped so that the exact list of sounds checked below holds just the equips of this test.
    engine::AudioLog::Clear();
    Soldier()->helmet = "None";
    // A variant left over from the previous helmet must be cleared when a new one goes on, or the
    // record would describe two helmets at once.
    Soldier()->alternateHelmet = "helmetCap_Black";
    Inventory()->AddItem("helmetMICH", "GearHelmets");
    Entry("GearHelmets", "helmetMICH")->OnEquip(1, 0, false, std::nullopt);
    EXPECT_EQ(Soldier()->helmet, "helmetMICH");
    EXPECT_EQ(Soldier()->alternateHelmet, "");
    EXPECT_EQ(Inventory()->HasItem("None"), 0) << "nothing comes back for \"None\"";
    // Putting the helmet on takes the one owned copy out of the inventory.
    EXPECT_EQ(Inventory()->HasItem("helmetMICH"), 0);

    // The last argument names a variant. The helmet taken off, helmetMICH, goes back to the
    // inventory under its own category, so the count rises from 0 to 1.
    Entry("GearHelmets", "helmetCap")->OnEquip(1, 0, false, std::string("helmetCap_Black"));
    EXPECT_EQ(Soldier()->helmet, "helmetCap_Black") << "a variant is written instead of the name";
    EXPECT_EQ(Inventory()->HasItem("helmetMICH"), 1);
    EXPECT_EQ(Inventory()->Get("helmetMICH")->category, "GearHelmets");
    EXPECT_EQ(engine::AudioLog::Names(engine::AudioLogEntry::Kind::Play),
              (std::vector<std::string>{"EquipGear", "EquipGear"}));

    // Cleared again, or the two gear sounds from above would make the next check fail.
    engine::AudioLog::Clear();
    Entry("Consumables", "conGenericMedpack")->OnEquip(1, 1, false, std::nullopt);
    EXPECT_TRUE(engine::AudioLog::Names(engine::AudioLogEntry::Kind::Play).empty())
        << "consumables go in quietly";
}

// The base kind answers questions about stats with neutral values instead of failing, so a caller
// can ask an entry without stats. Its price with accessories is simply its own price.
TEST_F(CataloguePurchaseEquipTest, PlainEntriesHaveNoStatRows) {
    RurozListDataItem* thing = Entry("Oddities", "thing");
    EXPECT_EQ(thing->GetStatCount(), 0);
    EXPECT_EQ(thing->GetStatName(0), "Default");
    EXPECT_EQ(thing->GetAttribute(0), "Default");
    EXPECT_EQ(thing->GetStatDesc(0), "");
    EXPECT_EQ(thing->GetStatValue(0, false), 1.f);
    EXPECT_EQ(thing->SilverCostWithAccessories(), thing->silverCost);
    EXPECT_FALSE(thing->IsSelected());
    EXPECT_FALSE(thing->hasIconAtlas());
    EXPECT_EQ(thing->getIconAtlas(), nullptr);
}

TEST_F(CataloguePurchaseEquipTest, IconAtlasOfTheMenuRoot) {
    RurozListDataItem* patch = Entry("Patches", "EvasionPatchIAP");
    patch->myAtlas = RurozListDataItem::patches;
    EXPECT_EQ(patch->getIconAtlas(), nullptr) << "no menu root";
    // Created after the first check, which shows that the atlas is looked up on each call and that
    // an earlier null is not remembered.
    auto* root = engine::Object::Create("Root")->AddComponent<RurozUISlider>();
    // The root keeps just the address, so the atlas must live as long as the root is asked for it.
    engine::UiAtlas atlas("Patches", nlohmann::json::object());
    root->patchesAtlas = &atlas;
    EXPECT_EQ(patch->getIconAtlas(), &atlas);
    // The entry's own setting decides first: with none there is no atlas even though the root has
    // one.
    patch->myAtlas = RurozListDataItem::none;
    EXPECT_EQ(patch->getIconAtlas(), nullptr);
}

TEST_F(CataloguePurchaseEquipTest, WithoutTheMenusLinkedTheRecordsStillChangeAndNoScreenIsTouched) {
    // As in the headless battle and the tools: menu objects may exist, but nothing installed the links.
    MenuLinks::ResetForTests();
    // The same kind of bar that follows a purchase when the links are installed; here it stays at
    // 500 while the hub goes down to 420.
    RurozHeaderBar* bar = engine::Object::Create("HeaderBar")->AddComponent<RurozHeaderBar>();
    auto* root = engine::Object::Create("Root")->AddComponent<RurozUISlider>();
    engine::UiAtlas atlas("Patches", nlohmann::json::object());
    root->patchesAtlas = &atlas;
    // Set to a squad that has a soldier, so a helmet on that soldier would show that the page's
    // index was still being read.
    PCSquadPage::squadViewingIndex = 2;

    EXPECT_TRUE(Entry("Consumables", "conGenericMedpack")->OnPurchase(false));
    EXPECT_EQ(Hub()->Silver(), 420);
    EXPECT_EQ(bar->Silver(), 500) << "the header bar is the menus' to refresh";
    RurozListDataItem* patch = Entry("Patches", "EvasionPatchIAP");
    patch->myAtlas = RurozListDataItem::patches;
    EXPECT_EQ(patch->getIconAtlas(), nullptr);
    // No squad page is showing, so "the viewed squad" is none and nobody is dressed.
    Entry("GearHelmets", "helmetCap")->OnEquip(1, 0, true, std::nullopt);
    EXPECT_EQ(Hub()->GetSquaddie(2, 1)->helmet, "");
    // Without the links the viewed squad comes out as 0, which has no soldier records, so the
    // equip ends in a log message and changes no soldier.
    EXPECT_NE(engine::Log::TakeCapture().find("no soldier record 1 in squad 0"), std::string::npos);
}

TEST_F(CataloguePurchaseEquipTest, PatchesAndUnknownCategories) {
    Entry("Patches", "EvasionPatchIAP")->OnEquip(1, 0, false, std::nullopt);
    // A patch is recorded by its number, not by its name as gear is.
    EXPECT_EQ(Soldier()->patchID, 11);

    Entry("Oddities", "thing")->OnEquip(1, 0, false, std::nullopt);
    // An entry from a category without a slot leaves just this message in the log.
    EXPECT_TRUE(engine::Log::CaptureContains("didnt equip nothin'"));
}

TEST_F(CataloguePurchaseEquipTest, EquippingTheViewedSquadOfTheDesktopPage) {
    PCSquadPage::squadViewingIndex = 2;
    // With true as third argument the squad comes from the desktop page's index, so soldier 1 of
    // squad 2 gets the helmet and squad 1 stays as it was.
    Entry("GearHelmets", "helmetCap")->OnEquip(1, 0, true, std::nullopt);
    EXPECT_EQ(Hub()->GetSquaddie(2, 1)->helmet, "helmetCap");
    EXPECT_EQ(Soldier()->helmet, "");
}
