/*
 * Checks the weapon entries of the shop: price with parts, purchase, equipping, and the bars and
 * texts of the five statistics. SetUp installs a small string table and three catalogues, Guns,
 * Premium and Attachments, and most tests look entries up through the hub. The statistics tests
 * fill in a bare RurozListDataWeapon instead, since bars and texts depend on its members alone,
 * apart from the string tables and the current culture.
 */
#include <gtest/gtest.h>

#include "CampaignFixture.h"
#include "campaign/RurozListDataWeapon.h"
#include "campaign/RurozSaveDataGuns.h"
#include "campaign/RurozSaveDataInventory.h"
#include "campaign/RurozSaveDataSquaddie.h"

namespace {

// Prefab_M4 names a grip that kParts sells and a light that no catalogue holds. Its included
// accuracy of 31 differs from the entry's 30, so a test can tell which of the two was copied.
const char* const kGuns = R"({"object": "Guns", "components": [{"type": "RurozListData"}],
    "childType": "RurozListDataWeapon", "childDefaults": {"isGun": true},
    "children": [{"id": "Prefab_M4", "silverCost": 1000, "accuracy": 30, "noise": 1.5, "damage": 95,
                  "fireDelay": 0.95, "range": 90,
                  "includedParts": {"baseGunId": "Prefab_M4", "gripId": "gripA", "lightId": "nowhere",
                                    "accuracy": 31, "gunIndex": 0}},
                 {"id": "Prefab_Plain", "silverCost": 200, "accuracy": 12, "noise": 0.5, "damage": 40,
                  "fireDelay": 0.3, "range": 35}]})";
const char* const kPremium = R"({"object": "Premium", "components": [{"type": "RurozListData"}],
    "childType": "RurozListDataWeapon", "children": [{"id": "Blueprint_M4", "isGun": true}]})";
const char* const kParts = R"({"object": "Attachments", "components": [{"type": "RurozListData"}],
    "childType": "RurozListDataAttachment",
    "children": [{"id": "Part_Grip", "internalAttachmentId": "gripA", "silverCost": 150}]})";
const char* const kRecords = R"({"id": "GunDatabase", "type": "RurozSaveDataGuns"},
    {"id": "SelectedSquad", "type": "RurozSaveDataSquad", "representsActiveSquad": true},
    {"id": "Sq1Squaddie1", "type": "RurozSaveDataSquaddie", "squadID": 1, "soldierID": 1})";

class WeaponEntriesTest : public CampaignTest {
protected:
    void SetUp() override {
        CampaignTest::SetUp();
        engine::Resources::SetOverride(
            "itemStrings_en",
            "rateOfFireUnits|s\nrangeUnits|m\nnoise|Noise\nMedic|Medic\nPrefab_Plain|Plain\n"
            "Part_Grip|Angled grip\n");
        UseData({{"T/Guns", kGuns}, {"T/Premium", kPremium}, {"T/Parts", kParts}}, kRecords);
    }
    // The entry returned is the hub's own object, so a change made through one call is seen by the
    // next.
    static RurozListDataWeapon* Gun(const std::string& name, const std::string& category = "Guns") {
        return dynamic_cast<RurozListDataWeapon*>(Hub()->Get(category, name, false));
    }
};

}  // namespace

TEST_F(WeaponEntriesTest, PriceIncludesTheFoundParts) {
    // 1000 for the gun plus 150 for the grip, matched by its internalAttachmentId gripA and not by
    // the id Part_Grip. The light is not found and adds nothing.
    EXPECT_EQ(Gun("Prefab_M4")->SilverCostWithAccessories(), 1150);
    EXPECT_EQ(Gun("Prefab_Plain")->SilverCostWithAccessories(), 200);
    // One short of the full 1150 but more than the bare gun's 1000, so a check against the gun's
    // own price alone would wrongly let the purchase through.
    Hub()->Silver(1149);
    EXPECT_FALSE(Gun("Prefab_M4")->OnPurchase(false))
        << "the balance pays the gun with its parts, or nothing";
    EXPECT_EQ(Hub()->Silver(), 1149);
    Hub()->Silver(1200);
    EXPECT_TRUE(Gun("Prefab_M4")->OnPurchase(false));
    EXPECT_EQ(Hub()->Silver(), 1200 - 1150);
}

TEST_F(WeaponEntriesTest, StatBars) {
    RurozListDataWeapon w;
    const struct {
        int32_t accuracy;
        float noise, damage, fireDelay, range;
        // The bars stand in row order 0 to 4: accuracy, noise, damage, fire delay, range. Fire
        // delay runs backwards: no delay fills the bar, 0.95 gives half and 3 empties it. Values
        // out of scale, such as an accuracy of -40, stop at 0 or 1.
        float bars[5];
    } cases[] = {
        {30, 1.5f, 95.f, 0.95f, 90.f, {0.5f, 0.5f, 0.5f, 0.5f, 1.f}},
        {-40, 0.f, 20.f, 0.f, 30.f, {0.f, 0.f, 0.f, 1.f, 0.5f}},
        {100, 6.f, 200.f, 3.f, 0.f, {1.f, 1.f, 1.f, 0.f, 0.f}},
    };
    for (const auto& c : cases) {
        w.accuracy = c.accuracy;
        w.noise = c.noise;
        w.damage = c.damage;
        w.fireDelay = c.fireDelay;
        w.range = c.range;
        for (int i = 0; i < 5; ++i)
            EXPECT_FLOAT_EQ(w.GetStatValue(i, true), c.bars[i]) << c.accuracy << " row " << i;
    }
    // There are five rows, so index 5 is the first one past the end: the value is 0 and the names
    // read Error.
    EXPECT_EQ(w.GetStatValue(5, false), 0.f);
    EXPECT_EQ(w.GetAttribute(3), "rateOfFire");
    EXPECT_EQ(w.GetAttribute(5), "Error");
    EXPECT_EQ(w.GetStatName(5), "Error");
}

TEST_F(WeaponEntriesTest, StatTextsForTouchAndDesktop) {
    Hub();  // loads the string tables
    RurozListDataWeapon w;
    w.accuracy = -5;
    w.noise = 0.5f;
    w.damage = 12.345f;
    w.fireDelay = 0.005f;
    w.range = 50.f;
    EXPECT_EQ(w.GetStatName(1), "Noise");
    // The touch text drops the sign of the accuracy and the desktop text keeps it, writing a plus
    // for gains: -5 gives 5 and -5, and 7 gives +7 on the desktop.
    EXPECT_EQ(w.GetStatDesc(0), "5");
    EXPECT_EQ(w.GetStatDescPC(0), "-5");
    EXPECT_EQ(w.GetStatDesc(1), "6");
    EXPECT_EQ(w.GetStatDesc(2), "12.35");
    // This short delay is written without a leading zero and ends in a blank of its own. The touch
    // text then adds a blank and the unit, hence two blanks; the desktop text adds nothing.
    EXPECT_EQ(w.GetStatDesc(3), ".01  s");
    EXPECT_EQ(w.GetStatDescPC(3), ".01 ");
    EXPECT_EQ(w.GetStatDesc(4), "50 m");
    EXPECT_EQ(w.GetStatDescPC(4), "50m");
    EXPECT_EQ(w.GetStatDesc(9), "");
    // Negative noise and damage are shown as 0, with no minus sign.
    w.noise = -0.2f;
    w.damage = -1.f;
    EXPECT_EQ(w.GetStatDesc(1), "0");
    EXPECT_EQ(w.GetStatDesc(2), "0");
    w.accuracy = 7;
    EXPECT_EQ(w.GetStatDescPC(0), "+7");
    w.fireDelay = 0.125f;
    EXPECT_EQ(w.GetStatDesc(3), "0.12 s") << "two decimals, halves to even";
    w.usesBaseStats = true;
    w.baseFireDelay = 0.2f;
    EXPECT_EQ(w.GetStatDesc(3), "0.12") << "a modified gun against its stock shows the bare number";
    // usesBaseStats is still set, but the delay now equals its base, so the unit returns. The
    // difference from the base decides, not the flag alone.
    w.baseFireDelay = 0.125f;
    EXPECT_EQ(w.GetStatDesc(3), "0.12 s");
}

TEST_F(WeaponEntriesTest, StatTextsUseTheUsersDecimalSeparator) {
    // The separator is taken from the current culture when the text is made, so 12.5 reads 12,5
    // here.
    engine::Culture::SetCurrent(engine::Culture("de-DE", ",", "."));
    RurozListDataWeapon w;
    w.damage = 12.5f;
    EXPECT_EQ(w.GetStatDesc(2), "12,5");
}

TEST_F(WeaponEntriesTest, EquippingPutsTheGunInTheSoldiersHands) {
    RurozSaveDataSquaddie* soldier = Hub()->GetSquaddie(1, 1);
    Gun("Prefab_M4")->OnEquip(0, 0, false, std::nullopt);
    EXPECT_EQ(soldier->gun, "");
    // The first call, with index 0 both as argument and in the included parts, left the hands
    // empty. With gunIndex 4 and a first argument of 1 the soldier receives the entry's name
    // together with that index, which becomes his gunId.
    Gun("Prefab_M4")->includedParts.gunIndex = 4;
    Gun("Prefab_M4")->OnEquip(1, 0, false, std::nullopt);
    EXPECT_EQ(soldier->gun, "Prefab_M4");
    EXPECT_EQ(soldier->gunId, 4);
}

TEST_F(WeaponEntriesTest, BuyingAGunCreatesCustomGuns) {
    Hub()->Silver(5000);
    Gun("Prefab_Plain")->OnPurchase(false);
    Gun("Prefab_Plain")->OnPurchase(false);
    // A reference to the live map, so the gun bought further down appears in it without another
    // call.
    RurozGunSaveMap& map = RurozSaveDataGuns::GunSave();
    ASSERT_EQ(map.size(), 2u);
    // Saved guns are numbered from 1 in order of purchase. Two purchases of the same entry give
    // two separate guns, not one with a count.
    for (int n : {1, 2}) {
        EXPECT_EQ(map.Find(n)->baseGunId, "Prefab_Plain");
        EXPECT_EQ(map.Find(n)->originalGunId, "Prefab_Plain");
        EXPECT_EQ(map.Find(n)->customName, "Plain");
        EXPECT_EQ(map.Find(n)->accuracy, 12);
        // Accuracy is copied from the entry, but the range is not: the entry says 35 and the new
        // gun holds 50.
        EXPECT_FLOAT_EQ(map.Find(n)->range, 50.f);
    }
    EXPECT_EQ(Hub()->CreateInventoryObject()->HasItem("Prefab_Plain"), 0) << "guns are not inventory items";

    Gun("Prefab_M4")->OnPurchase(false);
    ASSERT_NE(map.Find(3), nullptr);
    EXPECT_EQ(map.Find(3)->gripId, "gripA");
    EXPECT_EQ(map.Find(3)->accuracy, 31) << "the included parts' record is the template";
    EXPECT_EQ(map.Find(3)->originalGunId, "Prefab_M4");
    // The text is looked up by the catalogue id Part_Grip, not by the internal id gripA that the
    // gun stores.
    EXPECT_EQ(Gun("Prefab_M4")->myAttachmentString(), "Angled grip")
        << "a part the catalogue lacks is left out";
    EXPECT_EQ(Gun("Prefab_Plain")->myAttachmentString(), "");
}

TEST_F(WeaponEntriesTest, BonusDisclaimers) {
    Hub();
    RurozListDataWeapon::EquipmentStatBonus bonus;
    bonus.bonusType = "GunTypeAccuracy";
    EXPECT_EQ(bonus.Disclaimer(), "");
    bonus.bonusType = "SkillBoost";
    // The class text Medic comes from the string table and is put in capitals for the disclaimer.
    bonus.bonusForSpec = CharacterInfo::EnumeratedSpec::Medic;
    EXPECT_EQ(bonus.Disclaimer(), "(MEDIC ONLY)");
}

TEST_F(WeaponEntriesTest, ABaseGunIsFoundInGunsThenInPremium) {
    EXPECT_EQ(RurozListDataWeapon::GetGunEntry("Prefab_M4"), Gun("Prefab_M4"));
    // Blueprint_M4 exists only in Premium, so finding it needs the second search. Comparing
    // pointers shows that the catalogue's own entry is returned, not a copy.
    EXPECT_EQ(RurozListDataWeapon::GetGunEntry("Blueprint_M4"), Gun("Blueprint_M4", "Premium"));
    EXPECT_EQ(RurozListDataWeapon::GetGunEntry("Nothing"), nullptr);
}
