/*
 * Checks how saved gun records are numbered, named, written as text and read back. The tests
 * change the records through the GunDatabase save object and look at the result in the static map
 * that GunSave returns, which Add, Load and Remove all work on. The stored text sits under
 * "save_GunDatabase", so a test can also plant a text there and call Load or Initialize. Part
 * names and the question of who carries a gun rely on the small catalogue and the squad records
 * that the fixture supplies.
 */
#include <gtest/gtest.h>

#include "CampaignFixture.h"
#include "campaign/RurozSaveDataGuns.h"
#include "campaign/RurozSaveDataSquad.h"
#include "campaign/RurozSaveDataSquaddie.h"

namespace {

// Each part has an object id and a different internal id. Gun records hold the internal one, while
// the localised strings are keyed by the object id.
const char* const kParts = R"({"object": "Attachments", "components": [{"type": "RurozListData"}],
    "childType": "RurozListDataAttachment",
    "children": [{"id": "Part_Light", "internalAttachmentId": "lightA", "attachmentType": "Light"},
                 {"id": "Part_Grip", "internalAttachmentId": "gripA", "attachmentType": "Grip"}]})";

// The squad and its soldier are needed by HaveGunsWhenAGunIsCarriedByNobody, which looks them up
// as squad 1, soldier 1.
const char* const kRecords = R"({"id": "GunDatabase", "type": "RurozSaveDataGuns"},
    {"id": "Squad1", "type": "RurozSaveDataSquad", "SquadIndex": 1},
    {"id": "Sq1Squaddie1", "type": "RurozSaveDataSquaddie", "squadID": 1, "soldierID": 1})";

class GunRecordsTest : public CampaignTest {
protected:
    void SetUp() override {
        CampaignTest::SetUp();
        // One key and its text per line, divided by a bar. The entry "named" is there so that a
        // gun name can match a known key.
        engine::Resources::SetOverride("itemStrings_en",
                                       "Prefab_M4|M4 carbine\nPart_Grip|Angled grip\n"
                                       "Part_Light|Weapon light\nnamed|Named, with comma\n");
        UseData({{"Test/Attachments", kParts}}, kRecords);
    }
    static RurozSaveDataGuns* Guns() {
        return dynamic_cast<RurozSaveDataGuns*>(Hub()->GetSave("GunDatabase"));
    }
    static RurozGunSaveMap& Map() { return RurozSaveDataGuns::GunSave(); }
};

}  // namespace

TEST_F(GunRecordsTest, StatsAreStoredWithTheDecimalPointUnderACommaCulture) {
    // In this culture 1.5 is normally written "1,5", and the comma also separates the fields of a
    // record. A number formatted by the current culture would split into two fields.
    engine::Culture::SetCurrent(engine::Culture("de-DE", ",", "."));
    RurozGunSaveInfo g;
    g.accuracy = 3;
    g.noise = 1.5f;
    g.damage = 12.f;
    g.fireDelay = 0.25f;
    g.baseGunId = "Prefab_M4";
    g.gripId = "gripA";
    g.gripColor = 0x4F674B;
    Guns()->Add(g, "Custom", true, 0);
    Guns()->Save();
    // Commas divide fields, plus signs divide the values within a field, and a backquote ends the
    // gun. The colour is written in decimal: 0x4F674B is 5203787.
    EXPECT_EQ(ZiruvOrava::GetString("save_GunDatabase"),
              "items|s|1,Custom,3+0+1.5+12+0.25,Prefab_M4+0,+0,+0,gripA+5203787,+0,+0,+0,+0,`|");

    engine::Culture::SetCurrent(engine::Culture::Invariant());
    Guns()->Load();
    const RurozGunSaveInfo* back = Map().Find(1);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->accuracy, 3);
    EXPECT_FLOAT_EQ(back->noise, 1.5f);
    EXPECT_FLOAT_EQ(back->damage, 12.f);
    EXPECT_FLOAT_EQ(back->fireDelay, 0.25f);
    EXPECT_EQ(back->gripColor, 0x4F674B);
    // The range is neither set by this test nor among the stored figures, so the loaded gun has
    // the record's usual 50.
    EXPECT_FLOAT_EQ(back->range, 50.f);
}

TEST_F(GunRecordsTest, AddNamesNumbersAndCopiesTheTemplate) {
    RurozGunSaveInfo g;
    g.customName = "Custom Gun";
    g.baseGunId = "Prefab_M4";
    g.weight = 3.f;
    g.range = 10.f;
    g.myType = Gun::sniper;
    EXPECT_EQ(Guns()->Add(g, "", true, 0), 1);
    EXPECT_EQ(Map().Find(1)->customName, "M4 carbine") << "an empty name takes the base gun's title";
    // Weight, range and type are not taken from the template: the 3, 10 and sniper set above come
    // out as 0, 50 and assault.
    EXPECT_FLOAT_EQ(Map().Find(1)->weight, 0.f);
    EXPECT_FLOAT_EQ(Map().Find(1)->range, 50.f);
    EXPECT_EQ(Map().Find(1)->myType, Gun::assault);
    EXPECT_EQ(Guns()->Add(g, "named", true, 0), 2);
    EXPECT_EQ(Map().Find(2)->customName, "Named, with comma") << "a known key is localised";
    EXPECT_EQ(Guns()->Add(g, "Mine", true, 0), 3);
    EXPECT_EQ(Map().Find(3)->customName, "Mine");
}

TEST_F(GunRecordsTest, NumbersContinueAfterTheHighestLoadedGun) {
    ZiruvOrava::SetString("save_GunDatabase",
                          "items|s|1,A,0+0+0+0+0,Prefab_M4+0,+0,+0,+0,+0,+0,+0,+0,Prefab_M4`"
                          "5,B,0+0+0+0+0,Prefab_M4+0,+0,+0,+0,+0,+0,+0,+0,Prefab_M4`|");
    Guns()->Load();
    EXPECT_EQ(Map().size(), 2u) << "the final backquote makes no extra gun";
    // The stored guns are 1 and 5. The next number is 6, so the gap at 2 to 4 is not filled.
    EXPECT_EQ(Guns()->Add(RurozGunSaveInfo(), "C", true, 0), 6);
}

TEST_F(GunRecordsTest, AGunAddedUnderAGivenNumberCarriesThatNumber) {
    RurozGunSaveInfo g;
    g.baseGunId = "Prefab_M4";
    // With the flag false the last argument is the number to use. With it true, Add picks the
    // number itself and returns it.
    Guns()->Add(g, "", false, 7);
    ASSERT_NE(Map().Find(7), nullptr);
    EXPECT_EQ(Map().Find(7)->gunIndex, 7);
    // The next numbered gun does not collide with it.
    EXPECT_EQ(Guns()->Add(g, "", true, 0), 8);
    // Asking for a number already held replaces nothing.
    Map().Find(7)->customName = "Keep me";
    Guns()->Add(g, "Intruder", false, 7);
    EXPECT_EQ(Map().Find(7)->customName, "Keep me");
    EXPECT_EQ(Map().size(), 2u);

    // Remove is given the record that lives in the map, so that reference must not be used after
    // the call.
    Guns()->Remove(*Map().Find(7));
    EXPECT_EQ(Map().Find(7), nullptr);
    Guns()->Remove(*Map().Find(8));
    EXPECT_TRUE(Map().empty());
}

TEST_F(GunRecordsTest, SeparatorsInNamesCannotCorruptTheRecord) {
    RurozGunSaveInfo g;
    g.baseGunId = "Prefab_M4";
    Guns()->Add(g, "Bad`name|with,marks", true, 0);
    Guns()->Add(g, "Second", true, 0);
    Guns()->Save();
    Guns()->Load();
    ASSERT_EQ(Map().size(), 2u);
    // The backquote, bar and comma are dropped from the name. Left in, the backquote would end
    // this gun early and the comma would shift its later fields.
    EXPECT_EQ(Map().Find(1)->customName, "Badnamewithmarks");
    EXPECT_EQ(Map().Find(2)->customName, "Second");
    EXPECT_EQ(Map().Find(2)->baseGunId, "Prefab_M4");
}

TEST_F(GunRecordsTest, AMalformedEntryIsSkippedAndTheOthersRead) {
    // Entries 1 and 5 are well formed. The second has a number that cannot be read and the fourth
    // has too few fields, so both are dropped. The third keeps its place although its figures and
    // colour are unreadable, which leaves three guns.
    ZiruvOrava::SetString("save_GunDatabase",
                          "items|s|1,A,0+0+0+0+0,Prefab_M4+0,+0,+0,+0,+0,+0,+0,+0,x`"
                          "two,B,0+0+0+0+0,Prefab_M4+0,+0,+0,+0,+0,+0,+0,+0,x`"
                          "3,C,nan+0+0,Prefab_M4+zz,+0,+0,+0,+0,+0,+0,+0,x`"
                          "4,short`"
                          "5,E,1+0+0+0+0,Prefab_M4+0,+0,+0,+0,+0,+0,+0,+0,x`|");
    Guns()->Load();
    EXPECT_EQ(Map().size(), 3u);
    EXPECT_NE(Map().Find(1), nullptr);
    ASSERT_NE(Map().Find(3), nullptr);
    EXPECT_EQ(Map().Find(3)->baseGunId, "Prefab_M4");
    // The unreadable colour "zz" becomes 0 while the gun id in the same field is kept.
    EXPECT_EQ(Map().Find(3)->baseGunColor, 0);
    ASSERT_NE(Map().Find(5), nullptr);
    EXPECT_EQ(Map().Find(5)->accuracy, 1);
    EXPECT_EQ(RurozSaveDataGuns::highestGunIndex(), 5);
}

TEST_F(GunRecordsTest, PartsAreListedByLocalisedName) {
    RurozGunSaveInfo g;
    g.lightId = "lightA";
    g.gripId = "gripA";
    // The internal ids gripA and lightA lead to the catalogue entries Part_Grip and Part_Light,
    // whose localised names are joined with a comma and a space.
    EXPECT_EQ(g.attachmentsListed(), "Angled grip, Weapon light");
    EXPECT_EQ(RurozGunSaveInfo().attachmentsListed(), "");
}

TEST_F(GunRecordsTest, InitializeFillsOnlyAnEmptyMap) {
    ZiruvOrava::SetString("save_GunDatabase", "items|s|4,A,0+0+0+0+0,Prefab_M4+0,+0,+0,+0,+0,+0,+0,+0,x`|");
    // The map is static, so it is reset after the text is planted, and the first Initialize then
    // has an empty map to fill.
    RurozSaveDataGuns::ResetForTests();
    RurozSaveDataGuns::Initialize();
    EXPECT_NE(Map().Find(4), nullptr);
    Map().Find(4)->customName = "Changed";
    // Reading the text again would bring back the name "A", so the kept name shows that a filled
    // map is left alone.
    RurozSaveDataGuns::Initialize();
    EXPECT_EQ(Map().Find(4)->customName, "Changed");
}

TEST_F(GunRecordsTest, HaveGunsWhenAGunIsCarriedByNobody) {
    RurozGunSaveInfo g;
    Guns()->Add(g, "A", true, 0);
    auto* squad = dynamic_cast<RurozSaveDataSquad*>(Hub()->GetSave("Squad1"));
    squad->isCreated = true;
    // The first gun added has number 1, so this soldier accounts for the one gun there is. The
    // second gun has no carrier and turns the answer to true.
    Hub()->GetSquaddie(1, 1)->gunId = 1;
    EXPECT_FALSE(Guns()->HaveGuns());
    Guns()->Add(g, "B", true, 0);
    EXPECT_TRUE(Guns()->HaveGuns());
}
