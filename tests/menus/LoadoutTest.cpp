/*
 * Checks the soldiers' loadout panels by running the touch menu and comparing what it shows with
 * the soldiers' records. A test first prepares squad, guns and catalogue entries, then opens the
 * menu and shows a panel, so that the panel is filled from the prepared data. Taps on the slot,
 * patch and gun buttons lead to the picker or the equip tab, and the outcome is read both from the
 * record and from the labels and icons. Records and catalogue are shared through
 * `RurozData::Instance()`, so a record pointer taken before the menu opens shows what a tap
 * changed.
 */
#include <any>
#include <map>

#include <gtest/gtest.h>

#include "SquadMainFixture.h"
#include "campaign/RurozListDataAttachment.h"
#include "campaign/RurozListDataWeapon.h"
#include "campaign/RurozSaveDataInventory.h"
#include "engine/core/ResetRegistry.h"
#include "engine/store/SettingsStore.h"
#include "menus/touch/RurozOwnedWeaponList.h"
#include "menus/touch/equip/RurozEquipTab.h"
#include "menus/touch/items/RurozItemListCustom.h"
#include "menus/touch/squad/RurozSquadMemberPanel.h"
#include "menus/touch/squad/RurozStatBlocks.h"
#include "shell/ZiruvOrava.h"
#include "support/TempDir.h"

using engine::Object;

namespace {

// The look-up helpers return null or a marker text when something is missing, so a test fails at
// its own assertion with a readable value rather than inside the helper.
class LoadoutTest : public SquadMainTest {
protected:
    static RurozSquadMemberPanel* Panel(int soldier) {
        // Panels are looked up with the inactive ones included, so a soldier's panel is found even
        // while another one is on the screen.
        Object* p = Object::FindIncludingInactive("LoadoutPanel" + std::to_string(soldier));
        return p ? p->GetComponent<RurozSquadMemberPanel>() : nullptr;
    }
    static RurozItemListCustom* Picker() {
        Object* grid = Object::FindIncludingInactive("PickerGrid");
        return grid ? grid->GetComponent<RurozItemListCustom>() : nullptr;
    }
    // The card of the picker list that shows the entry ("" for "None").
    static std::string PickerCard(const std::string& entry) {
        RurozItemListCustom* list = Picker();
        // The list test inside the condition makes a missing picker end in "<not listed>" as well.
        for (size_t i = 0; list && i < list->items.size(); ++i) {
            // The cast needs exactly this pointer type and throws for anything else, even a
            // pointer to a derived class. The "None" entry is a null pointer, which the next line
            // reads as the empty name.
            auto* e = std::any_cast<RurozListDataItem*>(list->items[i]);
            // The position in the list is the number in the card's name, so the result holds only
            // for the list as it is now. Call this after the picker has opened for the wanted
            // slot.
            if ((e ? e->name : "") == entry) return "PickerCard" + std::to_string(i);
        }
        return "<not listed>";
    }
    // Every item the inventory holds with its count, silver included.
    static std::map<std::string, int> Goods() {
        std::map<std::string, int> goods;
        RurozSaveDataInventory* inventory = RurozData::Instance()->CreateInventoryObject();
        // The category in the key keeps items of the same name in different categories apart.
        for (const auto& item : inventory->Items()) goods[item.category + "/" + item.name] = item.count;
        // Item keys contain a slash, so this key cannot collide with one of them.
        goods["silver"] = RurozData::Instance()->Silver();
        return goods;
    }
    static RurozListDataWeapon* Gun(const std::string& id) {
        return dynamic_cast<RurozListDataWeapon*>(RurozData::Instance()->Get("Guns", id, false));
    }
};

// An empty slot and one with an unknown consumable must look the same, while a known consumable
// shows its icon without the style endings.
TEST_F(LoadoutTest, ItemSlotsShowFreeSlotsAndPlainIcons) {
    // The endings "_flashy" and "_black" go wherever they stand and however often. In the third
    // row "_flashy" leaves the middle and "_black" the end, giving "icon_con_Medpack"; in the last
    // row three endings go and "icon" remains.
    const struct {
        const char* icon;
        const char* shown;
    } icons[] = {{"icon_conMedpack", "icon_conMedpack"},
                 {"icon_conMedpack_black", "icon_conMedpack"},
                 {"icon_con_flashy_Medpack_black", "icon_con_Medpack"},
                 {"icon_black_black_flashy", "icon"}};
    for (const auto& c : icons) EXPECT_EQ(RurozSquadMemberPanel::PlainIcon(c.icon), c.shown) << c.icon;

    HaveSquad(1);
    Soldier(1, 1)->invSlot0 = Soldier(1, 1)->invSlot1 = "";
    Soldier(1, 2)->invSlot0 = "conNoLongerSold";  // a consumable the catalogue no longer holds
    Soldier(1, 2)->invSlot1 = "conGenericMedpack";
    // Changes the catalogue entry itself before the menu opens, so the panel has to strip both
    // endings to show the plain name expected at the end.
    RurozData::Instance()->Get("Consumables", "conGenericMedpack", false)->icon =
        "icon_conGenericMedpack_flashy_black";
    OpenMenu();
    Show("LoadoutPanel1");
    EXPECT_EQ(TextIn("LoadoutPanel1", "Slot1Label"), "SLOT 1");
    EXPECT_EQ(TextIn("LoadoutPanel1", "Slot2Label"), "SLOT 2");
    EXPECT_FALSE(ChildOf("LoadoutPanel1", "Slot1Icon")->activeSelf());
    EXPECT_FALSE(ChildOf("LoadoutPanel1", "Slot2Icon")->activeSelf());

    EXPECT_EQ(TextIn("LoadoutPanel2", "Slot1Label"), "SLOT 1")
        << "an unknown consumable reads as a free slot";
    EXPECT_FALSE(ChildOf("LoadoutPanel2", "Slot1Icon")->activeSelf());
    EXPECT_NE(engine::Log::TakeCapture().find("conNoLongerSold"), std::string::npos) << "and is logged";
    // A filled slot has a blank label, as the icon takes the place of the "SLOT 2" text.
    EXPECT_EQ(TextIn("LoadoutPanel2", "Slot2Label"), "");
    ASSERT_TRUE(ChildOf("LoadoutPanel2", "Slot2Icon")->activeSelf());
    EXPECT_EQ(SpriteIn("LoadoutPanel2", "Slot2Icon")->spriteName, "icon_conGenericMedpack");
}

// The stat rows stand where the loadout puts them, and a second refresh fills the same rows again.
TEST_F(LoadoutTest, StatRowsArePlacedOnceAndReused) {
    HaveSquad(1);
    GiveGun(Soldier(1, 1), 31, "Prefab_SOPMOD", "Sopmod");
    OpenMenu();
    Show("LoadoutPanel1");
    RurozSquadMemberPanel* panel = Panel(1);
    ASSERT_NE(panel, nullptr);
    Object* rows = ChildOf("LoadoutPanel1", "PrimaryWeapon");
    ASSERT_NE(rows, nullptr);
    ASSERT_EQ(rows->childCount(), 5u);
    // The positions fit a grid of three rows, 85 apart, and columns 236 apart, starting at (30,
    // -80). That first cell stays free, so row i takes cell i + 1: row 2 is cell 3, the top of the
    // second column at 30 + 236 = 266.
    const engine::Vector3 at[] = {
        {30, -165, 0}, {30, -250, 0}, {266, -80, 0}, {266, -165, 0}, {266, -250, 0}};
    std::vector<Object*> first;
    for (int i = 0; i < 5; ++i) {
        Object* row = rows->FindChild("Stat" + std::to_string(i));
        ASSERT_NE(row, nullptr) << i;
        EXPECT_EQ(row->transform().localPosition(), at[i]) << i;
        first.push_back(row);
    }
    panel->Refresh();
    ASSERT_EQ(rows->childCount(), 5u);
    // Comparing the pointers matters: rows destroyed and built again would pass the count above
    // but not this.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(rows->FindChild("Stat" + std::to_string(i)), first[size_t(i)]) << i;
    // A sixth row would stand at the top of the third column.
    panel->AddStat(5, "EXTRA", 0.5f, "", "");
    // Index 5 is cell 6, so column 2 and row 0: 30 + 2 * 236 = 502 and -80.
    EXPECT_EQ(rows->FindChild("Stat5")->transform().localPosition(), (engine::Vector3{502, -80, 0}));
    EXPECT_EQ(TextIn("LoadoutPanel1", "WeaponNameLabel"), "Sopmod");
}

// A custom gun's rows are those of the gun with its parts; with no parts, those of the catalogue gun.
TEST_F(LoadoutTest, ACustomGunsStatsIncludeItsParts) {
    HaveSquad(1);
    GiveGun(Soldier(1, 1), 31, "Prefab_SOPMOD", "Plain");
    // Both soldiers carry the same catalogue gun, so a difference between their rows can come only
    // from the sight.
    GiveGun(Soldier(1, 2), 32, "Prefab_SOPMOD", "Red dot").sightsId = "opticRedDot";
    OpenMenu();
    Show("LoadoutPanel1");
    RurozListDataWeapon* base = Gun("Prefab_SOPMOD");
    ASSERT_NE(base, nullptr);
    auto* part = RurozData::Instance()->Get("Attachments", "opticRedDot", true);
    auto* sight = dynamic_cast<RurozListDataAttachment*>(part);
    ASSERT_NE(sight, nullptr);
    // With an accuracy of 0 the sight would leave that row unchanged, and the comparison below
    // would pass even if parts were ignored.
    ASSERT_NE(sight->accuracy, 0) << "a part that changes the accuracy row";

    // The expected gun is put together by hand from the catalogue values, so the panel's own way
    // of adding parts is not used to check itself.
    RurozListDataWeapon expected;
    expected.usesBaseStats = true;
    expected.accuracy = base->accuracy;
    expected.noise = base->noise;
    expected.damage = base->damage;
    expected.fireDelay = expected.baseFireDelay = base->fireDelay;
    expected.range = base->range;
    auto row = [](int soldier, int i) {
        Object* rows = ChildOf("LoadoutPanel" + std::to_string(soldier), "PrimaryWeapon");
        Object* stat = rows ? rows->FindChild("Stat" + std::to_string(i)) : nullptr;
        auto* desc = stat ? RurozHelper::GetComponent<engine::Label>(stat, "Description") : nullptr;
        return desc ? desc->text : "<none>";
    };
    EXPECT_EQ(row(1, 0), expected.GetStatDesc(0));
    // `expected` is changed in place, so the check of the gun without parts has to come before
    // this.
    expected.accuracy += sight->accuracy;
    expected.noise += sight->noise;
    EXPECT_EQ(row(2, 0), expected.GetStatDesc(0));
    EXPECT_EQ(row(2, 1), expected.GetStatDesc(1));

    // A gun without a model to fit parts to shows its catalogue values, with a log line.
    base->previewResourceString = "Equipment/Guns/NoSuchModel";
    // The panel was filled when the menu opened; only a new refresh makes it meet the changed
    // model path.
    Panel(2)->Refresh();
    EXPECT_EQ(row(2, 0), base->GetStatDesc(0));
    EXPECT_NE(engine::Log::TakeCapture().find("NoSuchModel"), std::string::npos);
}

// Without a custom gun record the panel shows the default catalogue gun, named in the player's language.
TEST_F(LoadoutTest, ASoldierWithoutACustomGunShowsTheCatalogueGunsName) {
    HaveSquad(1);
    // No gun was given under this id, so the look-up finds no record and the panel falls back to
    // the catalogue gun "1M4A1".
    Soldier(1, 3)->gunId = 9999;
    OpenMenu();
    Show("LoadoutPanel3");
    EXPECT_EQ(TextIn("LoadoutPanel3", "WeaponNameLabel"), "M4A1");
    EXPECT_EQ(SpriteIn("LoadoutPanel3", "WeaponIcon")->spriteName, Gun("1M4A1")->icon);
    EXPECT_EQ(ChildOf("LoadoutPanel3", "PrimaryWeapon")->childCount(), 5u) << "the catalogue gun's rows";
}

// From the loadout to both pickers and back, by taps: a slot filled, re-picked and emptied, a patch put on
// and taken off. Nothing enters or leaves the inventory and no silver moves.
TEST_F(LoadoutTest, ThePickersRoundTripFromTheLoadoutLosesNothing) {
    HaveSquad(1);
    RurozSaveDataSquaddie* s = Soldier(1, 1);
    s->invSlot0 = s->invSlot1 = "";
    // -1 stands for no patch, the value the "None" card must bring back further down.
    s->patchID = s->patchID2 = -1;
    // A balance above zero lets a wrong charge show up in the comparison of goods.
    RurozData::Instance()->Silver(500);
    ZiruvOrava::SetInt("AccuracyPatch", 1);  // the patch is bought
    RurozUISlider* root = OpenMenu();
    Show("LoadoutPanel1");
    // Taken after the menu has opened and before the first tap, so the later comparisons cover
    // only what the pickers do.
    const auto goods = Goods();

    ASSERT_TRUE(TapIn("LoadoutPanel1", "Slot1Button"));
    ASSERT_EQ(root->GetCurrPanel(), "PickerPanel");
    ASSERT_TRUE(Tap(PickerCard("conGenericMedpack")));
    EXPECT_EQ(s->invSlot0, "conGenericMedpack");
    ASSERT_EQ(root->GetCurrPanel(), "LoadoutPanel1");
    EXPECT_EQ(TextIn("LoadoutPanel1", "Slot1Label"), "");
    EXPECT_TRUE(ChildOf("LoadoutPanel1", "Slot1Icon")->activeSelf());

    // The slot is already filled here, so this covers replacement: the medpack must not be added
    // to the inventory, nor the grenade taken from it.
    ASSERT_TRUE(TapIn("LoadoutPanel1", "Slot1Button"));
    ASSERT_TRUE(Tap(PickerCard("conGenericFragGrenade")));
    EXPECT_EQ(s->invSlot0, "conGenericFragGrenade");
    ASSERT_TRUE(TapIn("LoadoutPanel1", "Slot1Button"));
    ASSERT_TRUE(Tap(PickerCard("")));
    EXPECT_EQ(s->invSlot0, "");
    EXPECT_EQ(root->GetCurrPanel(), "LoadoutPanel1");
    EXPECT_EQ(TextIn("LoadoutPanel1", "Slot1Label"), "SLOT 1");
    EXPECT_EQ(Goods(), goods);

    ASSERT_TRUE(TapIn("LoadoutPanel1", "Patch2Button"));
    ASSERT_EQ(root->GetCurrPanel(), "PickerPanel");
    const std::string accuracy = PickerCard("AccuracyPatchIAP");
    ASSERT_NE(accuracy, "<not listed>");
    ASSERT_TRUE(Tap(accuracy));
    // The second button writes `patchID2` alone; the next line makes sure the first patch is still
    // empty.
    EXPECT_EQ(s->patchID2, 8);
    EXPECT_EQ(s->patchID, -1);
    ASSERT_EQ(root->GetCurrPanel(), "LoadoutPanel1");
    EXPECT_TRUE(ChildOf("LoadoutPanel1", "Patch2Icon")->activeSelf()) << "the card shows the patch";
    ASSERT_TRUE(TapIn("LoadoutPanel1", "Patch2Button"));
    ASSERT_TRUE(Tap(PickerCard("")));
    EXPECT_EQ(s->patchID2, -1);
    EXPECT_FALSE(ChildOf("LoadoutPanel1", "Patch2Icon")->activeSelf());
    EXPECT_EQ(Goods(), goods);
}

// What the pickers put on a soldier is in his stored record: a new process finds it.
TEST_F(LoadoutTest, PickedSlotsAndPatchesSurviveARestart) {
    TempDir dir;
    const auto file = dir / "settings.db";
    // The fixture has already been set up once. Memory is cleared and set up again before the file
    // opens, so the test starts from the file's state.
    engine::ResetRegistry::ResetAll();
    SquadMainTest::SetUp();
    ASSERT_TRUE(engine::SettingsStore::Open(file));
    HaveSquad(1);
    ZiruvOrava::SetInt("AccuracyPatch", 1);
    RurozData::Instance()->SaveAll();
    OpenMenu();
    Show("LoadoutPanel2");
    ASSERT_TRUE(TapIn("LoadoutPanel2", "Slot2Button"));
    ASSERT_TRUE(Tap(PickerCard("conGenericFlashGrenade")));
    ASSERT_TRUE(TapIn("LoadoutPanel2", "Patch1Button"));
    ASSERT_TRUE(Tap(PickerCard("AccuracyPatchIAP")));
    ASSERT_EQ(Soldier(1, 2)->patchID, 8);

    // Only the settings are written here, with no second `SaveAll`, so the picks must already have
    // put the soldier's record into the store.
    ASSERT_TRUE(engine::SettingsStore::Save());
    engine::ResetRegistry::ResetAll();
    SquadMainTest::SetUp();
    ASSERT_TRUE(engine::SettingsStore::Open(file));
    // Buttons count from 1 and the slot fields from 0, so the pick made through "Slot2Button" is
    // in `invSlot1`. The record is fetched again, since the reset came in between.
    EXPECT_EQ(Soldier(1, 2)->invSlot1, "conGenericFlashGrenade");
    EXPECT_EQ(Soldier(1, 2)->patchID, 8);
    OpenMenu();
    Show("LoadoutPanel2");
    EXPECT_EQ(SpriteIn("LoadoutPanel2", "Slot2Icon")->spriteName, "icon_conGenericFlashGrenade");
    // Runs while `dir` still exists, because the locals are destroyed only after the last
    // statement; the store was opened on a file in that folder.
    engine::SettingsStore::ResetForTests();
}

// The gun button lists the guns the soldier can take; one another soldier carries comes over through the
// equip tab, the two soldiers exchange their guns, and the menu returns to the loadout showing the new one.
TEST_F(LoadoutTest, TheGunButtonReachesTheEquipTab) {
    HaveSquad(1);
    GiveGun(Soldier(1, 1), 51, "Prefab_SOPMOD", "Mine");
    GiveGun(Soldier(1, 3), 52, "Prefab_M24", "Theirs");
    RurozData::Instance()->CreateInventoryObject();
    RurozUISlider* root = OpenMenu();
    Show("LoadoutPanel1");
    ASSERT_TRUE(TapIn("LoadoutPanel1", "WeaponButton"));
    ASSERT_EQ(root->GetCurrPanel(), "EquipGunsPanel");
    auto* guns = Object::FindIncludingInactive("EquipGunsGrid")->GetComponent<RurozOwnedWeaponList>();
    ASSERT_EQ(guns->soldierID, 1);
    // Stays -1 when gun 52 is not listed, which the assertion after the loop catches before a card
    // name is built from it.
    int card = -1;
    for (size_t i = 0; i < guns->activeItems.size(); ++i)
        if (guns->activeItems[i] == 52) card = int(i);
    ASSERT_GE(card, 0);
    ASSERT_TRUE(Tap("EquipGunsCard" + std::to_string(card)));
    // The equip tab numbers its panels like the cards, so one index serves for both names.
    const std::string panel = "EquipTabPanel" + std::to_string(card);
    ASSERT_EQ(root->GetCurrPanel(), panel);
    ASSERT_TRUE(TapIn(panel, "PurchasableButton"));
    EXPECT_EQ(Soldier(1, 1)->gunId, 52);
    // Checks the other half of the exchange: soldier 3 must end up with gun 51, not without a gun
    // or still with 52.
    EXPECT_EQ(Soldier(1, 3)->gunId, 51);
    EXPECT_EQ(root->GetCurrPanel(), "LoadoutPanel1") << "taking a gun leads back to the loadout";
    EXPECT_EQ(TextIn("LoadoutPanel1", "WeaponNameLabel"), "Theirs");
}

}  // namespace
