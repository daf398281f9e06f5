/*
 * Checks how the menu's soldier and squad records travel to and from the stored settings. SetUp
 * hands four records to the hub; a test then changes a record's members or plants text under a key
 * such as Squad1Soldier1, calls Load or Save, and compares the result. Some tests also read or
 * write the same key through CharacterInfo, which holds the menu record and the battle record to
 * one JSON form.
 */
#include <gtest/gtest.h>

#include "CampaignFixture.h"
#include "campaign/RurozSaveDataSquad.h"
#include "campaign/RurozSaveDataSquaddie.h"
#include "combat/CharacterInfo.h"
#include "engine/core/Object.h"
#include "engine/data/Json.h"

using Spec = CharacterInfo::EnumeratedSpec;

namespace {

// Comma-separated objects with no enclosing brackets. The soldiers belong to Squad1 by number
// alone: their squadID 1 equals its SquadIndex.
const char* const kRecords =
    R"({"id": "SelectedSquad", "type": "RurozSaveDataSquad", "representsActiveSquad": true},
    {"id": "Squad1", "type": "RurozSaveDataSquad", "SquadIndex": 1},
    {"id": "Sq1Squaddie1", "type": "RurozSaveDataSquaddie", "squadID": 1, "soldierID": 1},
    {"id": "Sq1Squaddie2", "type": "RurozSaveDataSquaddie", "squadID": 1, "soldierID": 2})";

// A stored soldier with every required member and none of the optional ones.
const char* const kMinimalSoldier = R"({"FirstName": "Ada", "LastName": "Kane", "Experience": 10, "Level": 3,
    "SkillPoints": 2, "Mugshot": 4, "Spec": 3, "HealthLv": 61, "SpeedLv": 52, "AccuracyLv": 70, "EvasionLv": 40,
    "ReactionLv": 45, "SpecialLv": 55, "LifetimeKills": 9, "LifetimeAssists": 1, "LifetimeDamageTaken": 30,
    "LifetimeSpecialActions": 2, "GunID": 7, "InvSlot0": "conGenericMedpack", "InvSlot1": "",
    "Uniform": "uniformMultiCam", "Vest": "vestRecon", "Helmet": "helmetMICH"})";

class SquadRecordsTest : public CampaignTest {
protected:
    void SetUp() override {
        CampaignTest::SetUp();
        UseData({}, kRecords);
    }
    static RurozSaveDataSquaddie* Soldier(int n = 1) { return Hub()->GetSquaddie(1, n); }
    static RurozSaveDataSquad* Squad(const std::string& name) {
        // The cast gives null for a save of another type, so the name has to be one of the squad
        // records in kRecords.
        return dynamic_cast<RurozSaveDataSquad*>(Hub()->GetSave(name));
    }
};

}  // namespace

TEST_F(SquadRecordsTest, SoldierDefaultsForOptionalMembers) {
    ZiruvOrava::SetString("Squad1Soldier1", kMinimalSoldier);
    RurozSaveDataSquaddie* s = Soldier();
    // These three are set before the load so that a member that is reset can be told from one that
    // is left alone: patchID falls from 8 to -1, while the flag and the facegear survive.
    s->patchID = 8;
    s->hasSecondSlot = true;
    s->facegear = "kept";
    s->Load();
    EXPECT_EQ(s->name, "Ada Kane");
    // kMinimalSoldier has a GunID but no Gun, so this name is filled in by the load, not read from
    // the text.
    EXPECT_EQ(s->gun, "gunSOPMOD1");
    EXPECT_EQ(s->patchID, -1) << "a missing first patch clears the one held before";
    EXPECT_EQ(s->patchID2, -1);
    EXPECT_TRUE(s->hasSecondSlot) << "a missing second-slot flag keeps its value";
    EXPECT_FALSE(s->isDead);
    EXPECT_EQ(s->facegear, "kept");
    EXPECT_EQ(s->uniformColor, -1);
    EXPECT_EQ(s->vestColor, -1);
    EXPECT_EQ(s->helmetColor, -1);
    EXPECT_EQ(s->specID, 3);
    EXPECT_EQ(s->accuracy, 70);
    EXPECT_EQ(s->gunId, 7);
    EXPECT_EQ(s->invSlot0, "conGenericMedpack");
}

TEST_F(SquadRecordsTest, ClassPatchesDecideTheClassFirstSlotFirst) {
    RurozSaveDataSquaddie* s = Soldier();
    s->specID = int(Spec::Zedezuer);
    const struct {
        int patch1, patch2;
        // A class patch in the first slot wins: 3 beats 6. Patches 9 and 12 name no class, so
        // there the second slot decides, 6 giving Medic and 7 WeaponsSergeant. With both slots at
        // -1 the soldier's own specID stands.
        Spec expected;
    } cases[] = {{9, 6, Spec::Medic},           {3, 6, Spec::DirectAction},     {-1, -1, Spec::Zedezuer},
                 {4, -1, Spec::FireteamLeader}, {12, 7, Spec::WeaponsSergeant}, {5, 2, Spec::Intelligence}};
    for (const auto& c : cases) {
        s->patchID = c.patch1;
        s->patchID2 = c.patch2;
        EXPECT_EQ(s->myOverridenClass(), c.expected) << c.patch1 << " " << c.patch2;
    }
    // The loop's last case leaves patches 5 and 2 in place, so 2 is found in the second slot.
    EXPECT_TRUE(s->hasPatch(2));
    EXPECT_FALSE(s->hasPatch(3));
    // The natural class ignores patches and still follows specID, although patch 5 overrides it at
    // this point.
    EXPECT_EQ(s->myNaturalClass(), Spec::Zedezuer);
    s->patchID = 6;
    EXPECT_EQ(s->mySpecializationString(), "Medic");
    s->patchID = -1;
    s->patchID2 = -1;
    EXPECT_EQ(s->mySpecializationString(), "Breacher");
    EXPECT_EQ(s->mySpecializationStringAbbrev(), "BR");
    s->firstName = "Ada";
    s->lastName = "Kane";
    EXPECT_EQ(s->firstInitialLastName(), "A. Kane");
}

TEST_F(SquadRecordsTest, SelectedSquadMirrorsThePlayerValues) {
    RurozSaveDataSquad* selected = Squad("SelectedSquad");
    // This record has representsActiveSquad set, so Save writes its index to
    // CurrentlySelectedSquad and must not create a squad of its own under Squad3. Load goes the
    // other way and takes the index back from the player values.
    selected->SquadIndex = 3;
    selected->Save();
    EXPECT_EQ(ZiruvOrava::GetInt("CurrentlySelectedSquad"), 3);
    EXPECT_FALSE(ZiruvOrava::HasKey("Squad3"));
    PlayerValues::CurrentlySelectedSquadIndex(5);
    selected->Load();
    EXPECT_EQ(selected->SquadIndex, 5);
}

TEST_F(SquadRecordsTest, SquadRoundTripAndTheMissingSquad) {
    RurozSaveDataSquad* squad = Squad("Squad1");
    // Nothing is stored for Squad1 yet, so these are the values of a squad that was never created.
    EXPECT_FALSE(squad->isCreated);
    EXPECT_EQ(squad->teamName, "nonexistent");
    squad->teamName = "Wolves";
    squad->owned = 1;
    squad->isCreated = true;
    squad->squadType = 4;
    squad->Save();
    RurozSaveDataSquad copy;
    // The index picks the key, so it has to be set before Load. The copy shares nothing else with
    // the first object, which means that the values below can only have come through the settings.
    copy.SquadIndex = 1;
    copy.Load();
    EXPECT_EQ(copy.teamName, "Wolves");
    EXPECT_EQ(copy.owned, 1);
    EXPECT_TRUE(copy.isCreated);
    EXPECT_EQ(copy.squadType, 4);

    // Valid JSON, but an array and not an object: the load gives up and leaves the members as they
    // were.
    ZiruvOrava::SetString("Squad1", "[1, 2]");
    copy.teamName = "unchanged";
    copy.Load();
    EXPECT_EQ(copy.teamName, "unchanged");
}

TEST_F(SquadRecordsTest, ARecordAddedAtRunTimeLoadsNothing) {
    // Ids of zero would form this key. A readable soldier is planted there so that a stray load
    // shows up as the first name Ada, or as a log line naming the key.
    ZiruvOrava::SetString("Squad0Soldier0", kMinimalSoldier);
    auto* added = Hub()->CreateSaveItem<RurozSaveDataSquaddie>("Sq9Squaddie1");
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->firstName, "");
    EXPECT_FALSE(engine::Log::CaptureContains("Squad0Soldier0"));
}

TEST_F(SquadRecordsTest, TheMemorialCountsItsEntries) {
    // The memorial entry carries the squad's name, which is found through the soldier's squad
    // number.
    Squad("Squad1")->teamName = "Wolves";
    RurozSaveDataSquaddie* a = Soldier(1);
    a->firstName = "Ada";
    a->level = 12;
    a->SaveToMemorial();
    Soldier(2)->SaveToMemorial();
    // The count is also the next free index: the first entry goes to DeadSoldier0, the second to
    // DeadSoldier1, and the count ends at 2.
    EXPECT_EQ(ZiruvOrava::GetInt("numDeadGuys"), 2);
    auto first = engine::Json::Parse(ZiruvOrava::GetString("DeadSoldier0"));
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ((*first)["FirstName"], "Ada");
    EXPECT_EQ((*first)["SquadName"], "Wolves");
    EXPECT_EQ((*first)["Level"], 12);
    EXPECT_EQ((*first)["SquadID"], 1);
    EXPECT_TRUE(ZiruvOrava::HasKey("DeadSoldier1"));
}

TEST_F(SquadRecordsTest, SoldierJsonIsSharedWithTheBattleRecord) {
    RurozSaveDataSquaddie* s = Soldier();
    s->firstName = "Ada";
    s->lastName = "Kane";
    s->specID = int(Spec::Intelligence);
    s->level = 7;
    s->experience = 120;
    s->accuracy = 66;
    s->patchID = 11;
    s->patchID2 = 6;
    s->isDead = true;
    s->hasSecondSlot = true;
    s->gun = "Prefab_M24";
    s->gunId = 4;
    s->invSlot0 = "conGenericFragGrenade";
    s->helmet = "helmetMICH";
    s->alternateUniform = "uniformMultiCam_Desert";
    s->uniformColor = 0x112233;
    s->Save();

    // Reads the key that Save has just written, Squad1Soldier1, so each member below passes from
    // the menu's writer to the battle's reader.
    CharacterInfo battle(1, 1);
    EXPECT_EQ(battle.FullName(), "Ada Kane");
    EXPECT_EQ(battle.enumeratedSpec, Spec::Intelligence);
    EXPECT_EQ(battle.level, 7);
    EXPECT_EQ(battle.experience, 120);
    EXPECT_EQ(battle.accuracy.rating, 66);
    EXPECT_EQ(battle.patchID2, 6);
    EXPECT_TRUE(battle.isDead);
    EXPECT_EQ(battle.loadout.gunId, "Prefab_M24");
    EXPECT_EQ(battle.loadout.rurozGunID, 4);
    EXPECT_EQ(battle.loadout.alternateUniform, "uniformMultiCam_Desert");
    EXPECT_EQ(battle.uniformColor, 0x112233);

    // The battle writes the outcome back (empty texts as null); the menu record reads all of it.
    battle.level = 8;
    battle.lifetimeKills = 5;
    battle.loadout.invSlot1 = "";
    battle.saveCharacter();
    s->Load();
    EXPECT_EQ(s->level, 8);
    EXPECT_EQ(s->lifetimeKills, 5);
    EXPECT_EQ(s->invSlot1, "");
    EXPECT_EQ(s->gun, "Prefab_M24");
    EXPECT_EQ(s->alternateUniform, "uniformMultiCam_Desert");
    // Save wrote this colour although the test never set it, so it comes back as 0 and not as the
    // -1 that an absent member gives.
    EXPECT_EQ(s->helmetColor, 0);
    // Loading in the menu must leave the stored text exactly as the battle wrote it.
    EXPECT_EQ(ZiruvOrava::GetString("Squad1Soldier1"), battle.EncodeRecord());
}

TEST_F(SquadRecordsTest, OneBadMemberCostsOnlyThatMember) {
    std::string text = kMinimalSoldier;
    // The 10 characters replaced are the whole of "Level": 3, quotes and space included; the comma
    // after it stays, so the text is still valid JSON.
    text.replace(text.find("\"Level\": 3"), 10, "\"Level\": \"three\"");
    ZiruvOrava::SetString("Squad1Soldier1", text);
    RurozSaveDataSquaddie* s = Soldier();
    // Differs from the stored 3, so a level of 1 after the load shows that the bad member kept the
    // value held before.
    s->level = 1;
    s->Load();
    EXPECT_EQ(s->level, 1);
    EXPECT_EQ(s->accuracy, 70);
    EXPECT_EQ(s->helmet, "helmetMICH");
    EXPECT_TRUE(engine::Log::CaptureContains("Level"));

    // Here the whole text cannot be parsed, so the accuracy of 70 from the previous load has to
    // remain.
    ZiruvOrava::SetString("Squad1Soldier1", "{broken");
    s->Load();
    EXPECT_EQ(s->accuracy, 70);
}

TEST_F(SquadRecordsTest, TheSaveSequenceReloadsTheMenuCopy) {
    CharacterInfo battle("Bo", "Reed");
    // A soldier built from names has no place in a squad until both ids are set, and saveCharacter
    // forms its key from them.
    battle.squadID = 1;
    battle.soldierID = 2;
    battle.saveCharacter();
    // Announces the save by squad and soldier number; after it the menu's copy shows the new name
    // without the test calling Load.
    RecordLinks::SoldierRecordSaved(1, 2);
    EXPECT_EQ(Soldier(2)->name, "Bo Reed");
}
