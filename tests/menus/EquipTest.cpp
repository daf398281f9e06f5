/*
 * Follows items as they move between the inventory, the soldiers and their guns when something is
 * equipped, exchanged or taken off. A request is made by tapping a panel's button, by a picker, by
 * a card or by writing the handler's fields and calling DoEquip. The main test takes totals before
 * and after each request, so a lost or doubled item shows up even where the soldier's own record
 * looks right. The equip handler is shared and keeps its fields between requests, so a helper that
 * writes to it has to set the whole request.
 */
#include <gtest/gtest.h>

#include <map>

#include "DetailPanelFixture.h"
#include "engine/log/Log.h"
#include "menus/touch/detail/RurozDetailPanelColors.h"
#include "menus/touch/equip/RurozEquipEvent.h"
#include "menus/touch/equip/RurozEquipTabEvent.h"
#include "menus/touch/equip/RurozEventPickConsumable.h"
#include "menus/touch/equip/RurozEventPickPatch.h"
#include "support/TempDir.h"

namespace {

class EquipTest : public DetailPanelTest {
protected:
    // Every item's total over the inventory, the soldiers' clothing and item slots, and the guns they
    // carry ("gun " + number).
    static std::map<std::string, int> Totals() {
        // Clothing counts the same in the inventory as on a soldier, so a plain move leaves its
        // total alone. Guns are counted by number: if an exchange gave gun 3 to two soldiers, "gun
        // 3" would rise to 2 and the other number would vanish. Variants and patches are not
        // counted and need their own checks.
        std::map<std::string, int> t;
        for (const InventoryItem& item : Inventory()->Items()) t[item.name] += item.count;
        for (int n = 1; n <= 4; ++n) {
            RurozSaveDataSquaddie* s = Soldier(n);
            for (const std::string* piece :
                 {&s->helmet, &s->vest, &s->uniform, &s->facegear, &s->invSlot0, &s->invSlot1})
                if (!piece->empty()) ++t[*piece];
            ++t["gun " + std::to_string(s->gunId)];
        }
        return t;
    }
    // Taps the equip button of an equip-mode panel.
    static void TapEquip(RurozDetailPanel* panel) {
        // Calls the button's handler directly, with no menu or screen position involved. If the
        // panel has no equip handler, the ASSERT leaves this helper and the test goes on.
        auto* event = Child(panel, "PurchasableButton")->GetComponent<RurozEquipTabEvent>();
        ASSERT_NE(event, nullptr);
        event->OnClick();
    }
    // Slots are numbered from 1 here, while the records count from 0: slot 1 is invSlot0 and slot
    // 2 is invSlot1. A null entry stands for the "None" card.
    static void Pick(int slot, RurozListDataItem* entry, int soldier = 1) {
        auto* picker = engine::Object::Create("SlotButton")->AddComponent<RurozEventPickConsumable>();
        picker->consumableSlot = slot;
        picker->soldierID = soldier;
        picker->OnConsumableSelect(entry);
    }
    // A request with neither entry nor gun: the "None" card of an item slot.
    static void EmptyRequest(int slot) {
        // The fields that describe a request are all written, because the handler still holds
        // those of the request before; a gun number left in it would turn this into a gun request.
        RurozEquipTab* tab = Handler();
        tab->data = nullptr;
        tab->gunData.reset();
        tab->workbench = nullptr;
        tab->equippedBy = 0;
        tab->soldierID = 1;
        tab->consumableSlot = slot;
        tab->DoEquip();
    }
    // Differs from EmptyRequest in its data alone: the catalogue's "None" entry is passed in place
    // of null.
    static void SlotNoneEntry(int slot) {
        RurozEquipTab* tab = Handler();
        tab->data = Entry("Consumables", "None");
        tab->gunData.reset();
        tab->workbench = nullptr;
        tab->equippedBy = 0;
        tab->soldierID = 1;
        tab->consumableSlot = slot;
        tab->DoEquip();
    }
};

// Each route changes each item's total over inventory, soldiers and guns exactly as it says; silver never
// moves, nothing appears from nothing or without a name, and a restart shows the same records.
TEST_F(EquipTest, RoundTripsLoseNothing) {
    TempDir dir;
    const auto file = dir / "settings.db";
    // The store is opened on a file of its own before Seed, so the seeded records land where the
    // second Restart will look for them.
    Restart(file);
    Seed();
    // One vest and one helmet are put in stock for the two routes that dress a soldier from the
    // inventory.
    Inventory()->AddItem("vestB", "GearVests");
    Inventory()->AddItem("heavyPlate", "GearHelmets");
    Hub()->SaveAll();
    const int silver = Hub()->Silver();

    struct Route {
        const char* name;
        std::function<void()> run;
        std::map<std::string, int> change;  // total changes; everything else keeps its total
        std::function<void()> check;
    };
    // The order matters, as each route starts from what the ones before it left. The second can
    // exchange vestB only because the first put it on soldier 2, and emptying slot 1 needs the
    // conFrag that the replacement put there.
    const Route routes[] = {
        {"gear from the inventory onto a soldier without a vest",
         [] { TapEquip(EquipPanel(Entry("GearVests", "vestB"), 2, 0)); },
         {},
         [] {
             EXPECT_EQ(Soldier(2)->vest, "vestB");
             // The vest's total is 1 before and after: the copy leaves the inventory and is
             // counted on soldier 2.
             EXPECT_EQ(Inventory()->HasItem("vestB"), 0);
         }},
        {"a vest soldier 2 wears given to soldier 1: they exchange",
         [] { TapEquip(EquipPanel(Entry("GearVests", "vestB"), 1, 2)); },
         {},
         [] {
             EXPECT_EQ(Soldier(1)->vest, "vestB");
             EXPECT_EQ(Soldier(2)->vest, "vestA") << "an exchange between the two soldiers";
         }},
        {"a helmet exchanged between soldiers 2 and 3 with its variant",
         [] {
             RurozDetailPanel* p = EquipPanel(Entry("GearHelmets", "helmetVariants"), 2, 3);
             RurozDetailPanelColors* colors = RurozDetailPanelColors::Create();
             colors->gameObject()->SetParent(p->gameObject(), false);
             colors->setup(
                 dynamic_cast<RurozListDataGear*>(Entry("GearHelmets", "helmetVariants"))->variantData);
             // Swatches count from 0, so 2 is the third variant, the black one that the check
             // expects on soldier 2.
             colors->selectSwatch(2);
             p->colorOptions = colors;
             TapEquip(p);
         },
         {},
         [] {
             EXPECT_EQ(Soldier(2)->helmet, "helmetVariants");
             EXPECT_EQ(Soldier(2)->alternateHelmet, "helmetVariants_black");
             EXPECT_EQ(Soldier(3)->helmet, "helmetPlain");
             // The variant belongs to the helmet and not to the soldier: soldier 3 receives the
             // plain helmet, and his old variant must not stay behind.
             EXPECT_EQ(Soldier(3)->alternateHelmet, "");
         }},
        {"a helmet from the inventory replaces a worn one, which goes back",
         [] { TapEquip(EquipPanel(Entry("GearHelmets", "heavyPlate"), 3, 0)); },
         {},
         [] {
             EXPECT_EQ(Soldier(3)->helmet, "heavyPlate");
             // This is the helmet soldier 3 got in the exchange before, now handed back to the
             // inventory.
             EXPECT_EQ(Inventory()->HasItem("helmetPlain"), 1);
             EXPECT_EQ(Inventory()->HasItem("heavyPlate"), 0);
         }},
        {"two soldiers' custom guns exchanged",
         [] { TapEquip(EquipPanel(Entry("Guns", "GunB"), 1, 0, 3)); },
         {},
         [] {
             // The soldiers exchange gun numbers.
             EXPECT_EQ(Soldier(1)->gunId, 3);
             EXPECT_EQ(Soldier(3)->gunId, 1);
         }},
        {"a slot consumable filled",
         [] { Pick(1, Entry("Consumables", "conMed")); },
         {{"conMed", 1}},
         [] { EXPECT_EQ(Soldier(1)->invSlot0, "conMed"); }},
        {"the same one picked again",
         [] { Pick(1, Entry("Consumables", "conMed")); },
         {},
         [] { EXPECT_EQ(Soldier(1)->invSlot0, "conMed"); }},
        {"replaced: the old one is not handed back",
         [] { Pick(1, Entry("Consumables", "conFrag")); },
         {{"conMed", -1}, {"conFrag", 1}},
         [] {
             // Picking a consumable does not draw on the inventory, so filling the slot counted
             // conMed up by 1. Replacing it counts conMed down by 1 and conFrag up by 1, and the
             // inventory stays without conMed.
             EXPECT_EQ(Soldier(1)->invSlot0, "conFrag");
             EXPECT_EQ(Inventory()->HasItem("conMed"), 0);
         }},
        {"emptied with the None entry: it only clears the slot",
         [] { SlotNoneEntry(1); },
         {{"conFrag", -1}},
         [] {
             EXPECT_EQ(Soldier(1)->invSlot0, "");
             EXPECT_EQ(Inventory()->HasItem("conFrag"), 0);
         }},
        {"the second slot filled and emptied with the None card",
         [] {
             // Filling adds 1 and emptying takes 1 away within the same route, so no change is
             // listed.
             Pick(2, Entry("Consumables", "conFrag"));
             Pick(2, nullptr);
         },
         {},
         [] { EXPECT_EQ(Soldier(1)->invSlot1, ""); }},
        {"None on an empty slot", [] { EmptyRequest(2); }, {}, [] { EXPECT_EQ(Soldier(1)->invSlot1, ""); }},
        {"a patch put on and taken off",
         [] {
             auto* picker = engine::Object::Create("PatchButton")->AddComponent<RurozEventPickPatch>();
             picker->soldierID = 4;
             picker->OnConsumableSelect(Entry("Patches", "ArmourPatchIAP"));
             // Checked inside the route, because the check afterwards sees just the final state.
             // -1 stands for no patch.
             EXPECT_EQ(Soldier(4)->patchID, 1);
             picker->OnConsumableSelect(nullptr);
         },
         {},
         [] { EXPECT_EQ(Soldier(4)->patchID, -1); }},
    };
    for (const Route& r : routes) {
        SCOPED_TRACE(r.name);
        // Taken anew for each route, so the listed changes count from the route before and not
        // from the seed.
        std::map<std::string, int> before = Totals();
        r.run();
        r.check();
        std::map<std::string, int> after = Totals();
        // The union of both maps: insert keeps the keys already there and adds those found only
        // afterwards. An item that was not there before reads as 0 through operator[], so conMed
        // on its first pick is expected at 0 + 1, and an unlisted newcomer fails against 0.
        std::map<std::string, int> items = before;
        items.insert(after.begin(), after.end());
        for (const auto& entry : items) {
            const std::string& item = entry.first;
            auto change = r.change.find(item);
            int expected = before[item] + (change == r.change.end() ? 0 : change->second);
            EXPECT_EQ(after[item], expected) << item;
        }
        EXPECT_EQ(Inventory()->HasItem(""), 0) << "no item without a name";
        for (const InventoryItem& item : Inventory()->Items()) EXPECT_FALSE(item.name.empty());
        EXPECT_EQ(Hub()->Silver(), silver);
    }

    // The records as the routes left them, kept by the store.
    std::map<std::string, int> kept = Totals();
    // The test calls no SaveAll between the last route and this restart.
    Restart(file);
    EXPECT_EQ(Totals(), kept);
    EXPECT_EQ(Soldier(2)->alternateHelmet, "helmetVariants_black");
    EXPECT_EQ(Soldier(1)->invSlot0, "") << "an emptied slot is saved";
    EXPECT_EQ(Soldier(1)->gunId, 3);
    // Called while dir is still alive; its destructor runs when the test's scope ends.
    engine::SettingsStore::ResetForTests();
}

TEST_F(EquipTest, GearSwapsAndRefusals) {
    // The wearer chooses another variant of his own helmet: only the variant changes.
    RurozDetailPanel* own = EquipPanel(Entry("GearHelmets", "helmetVariants"), 3, 3);
    // The colour row is set up without choosing a swatch, so the first variant, the tan one, is
    // what gets equipped.
    own->colorOptions = RurozDetailPanelColors::Create();
    own->colorOptions->setup(
        dynamic_cast<RurozListDataGear*>(Entry("GearHelmets", "helmetVariants"))->variantData);
    TapEquip(own);
    EXPECT_EQ(Soldier(3)->helmet, "helmetVariants");
    EXPECT_EQ(Soldier(3)->alternateHelmet, "helmetVariants_tan");

    // Vests change places.
    Soldier(2)->vest = "vestB";
    TapEquip(EquipPanel(Entry("GearVests", "vestA"), 2, 1));
    EXPECT_EQ(Soldier(2)->vest, "vestA");
    EXPECT_EQ(Soldier(1)->vest, "vestB");

    // Only gear is exchanged.
    RurozEquipTab* tab = Handler();
    tab->data = Entry("Consumables", "conFrag");
    tab->consumableSlot = 0;
    // A wearer other than 0 makes this a request to exchange, and a consumable cannot be
    // exchanged, so the handler logs its refusal.
    tab->equippedBy = 2;
    tab->soldierID = 1;
    tab->gunData.reset();
    tab->DoEquip();
    EXPECT_NE(engine::Log::TakeCapture().find("Can only swap gear!"), std::string::npos);

    // A gun sold after the request was made is not equipped.
    tab->data = nullptr;
    tab->equippedBy = 0;
    tab->gunData = 99;
    int before = Soldier(1)->gunId;
    tab->DoEquip();
    EXPECT_EQ(Soldier(1)->gunId, before);
}

// A card's tap: "None" takes the item off at once; any other entry waits in the handler for the detail
// panel's equip button.
TEST_F(EquipTest, ACardTapTakesOffAtOnceOrLeavesTheRequestForThePanel) {
    Soldier(1)->invSlot0 = "conMed";
    Handler();
    auto* card = engine::Object::Create("Card")->AddComponent<RurozEquipEvent>();
    card->soldierID = 1;
    card->consumableSlot = 1;
    card->data = Entry("Consumables", "None");
    card->OnClick();
    EXPECT_EQ(Soldier(1)->invSlot0, "");
    EXPECT_EQ(Inventory()->HasItem("conMed"), 0);

    // The card is used again with a vest, no item slot and another soldier, so the values found in
    // the handler can only come from this second tap.
    card->data = Entry("GearVests", "vestB");
    card->consumableSlot = 0;
    card->soldierID = 2;
    card->OnClick();
    EXPECT_EQ(Soldier(2)->vest, "") << "not yet";
    EXPECT_EQ(Handler()->data.get(), Entry("GearVests", "vestB"));
    EXPECT_EQ(Handler()->soldierID, 2);

    card->soldierID = 0;
    card->data = Entry("Consumables", "None");
    // The slot is filled before the tap, since on an empty slot a wrong removal would go unseen.
    Soldier(1)->invSlot1 = "conFrag";
    card->consumableSlot = 2;
    card->OnClick();
    EXPECT_EQ(Soldier(1)->invSlot1, "conFrag") << "a card for nobody does nothing";
}

}  // namespace
