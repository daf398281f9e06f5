/*
 * Checks that the menus' soldier record and the battle's CharacterInfo share one stored JSON form.
 * Both use the key built from squad and soldier number, so either may read what the other wrote.
 * The tests fill both holders with equal values and compare texts, then damage or exaggerate
 * single members. On a bad member the two differ in what remains: the battle copy has a new
 * soldier's value, the menu record whatever it held before loading.
 */
#include <gtest/gtest.h>

#include <limits>
#include <nlohmann/json.hpp>

#include "CampaignFixture.h"
#include "campaign/RurozSaveDataSquaddie.h"
#include "combat/CharacterInfo.h"
#include "combat/Statistics.h"

using Spec = CharacterInfo::EnumeratedSpec;
using nlohmann::json;

namespace {

const char* const kRecords =
    R"({"id": "Sq1Squaddie1", "type": "RurozSaveDataSquaddie", "squadID": 1, "soldierID": 1})";

// The same soldier in the menus' record and in the battle's, every member set and a few texts empty.
void FillMenuCopy(RurozSaveDataSquaddie& s) {
    // The names contain non-ASCII letters, so the comparison also covers their encoding.
    s.firstName = "Émile";
    s.lastName = "Øster";
    s.specID = int(Spec::Medic);
    s.skillPoints = 11;
    s.experience = 345;
    s.level = 7;
    s.portrait = 9;
    s.patchID = 12;
    s.patchID2 = 5;
    s.health = 61;
    s.speed = 62;
    s.accuracy = 63;
    s.special = 64;
    s.evasion = 65;
    s.reaction = 66;
    s.lifetimeKills = 40;
    s.lifetimeAssists = 41;
    s.lifetimeDamageTaken = 42;
    s.lifetimeSpecialActions = 43;
    s.hasSecondSlot = true;
    s.isDead = false;
    s.gun = "gunMP5";
    s.gunId = 6;
    s.invSlot0 = "conGenericMedpack";
    s.invSlot1 = "";
    s.uniform = "uniformA";
    s.alternateUniform = "";
    s.vest = "vestA";
    s.helmet = "helmetA";
    s.alternateHelmet = "helmetB";
    s.facegear = "";
    s.alternateFacegear = "faceB";
    s.uniformColor = 0x112233;
    // Colours are plain signed integers here, and -1 has to survive the trip as well as 0.
    s.vestColor = -1;
    s.helmetColor = 0;
}

// Must stay equal, member by member, to what FillMenuCopy sets, or the text comparison fails.
// isDead is not set here and relies on the constructor leaving it false.
CharacterInfo BattleCopy() {
    CharacterInfo c("Émile", "Øster");
    c.squadID = 1;
    c.soldierID = 1;
    c.enumeratedSpec = Spec::Medic;
    c.skillPoints = 11;
    c.experience = 345;
    c.level = 7;
    c.portrait = 9;
    c.patchID = 12;
    c.patchID2 = 5;
    c.health.rating = 61;
    c.speed.rating = 62;
    c.accuracy.rating = 63;
    c.special.rating = 64;
    c.evasion.rating = 65;
    c.reaction.rating = 66;
    c.lifetimeKills = 40;
    c.lifetimeAssists = 41;
    c.lifetimeDamageTaken = 42;
    c.lifetimeSpecialActions = 43;
    c.hasSecondSlot = true;
    c.loadout = Loadout("gunMP5", "conGenericMedpack", "");
    // The constructor above takes the gun name and the two slots; the numeric gun ID has to be set
    // separately.
    c.loadout.rurozGunID = 6;
    c.loadout.uniform = "uniformA";
    c.loadout.alternateUniform = "";
    c.loadout.vest = "vestA";
    c.loadout.helmet = "helmetA";
    c.loadout.alternateHelmet = "helmetB";
    c.loadout.facegear = "";
    c.loadout.alternateFacegear = "faceB";
    c.uniformColor = 0x112233;
    c.vestColor = -1;
    c.helmetColor = 0;
    return c;
}

class SoldierRecordCodecTest : public CampaignTest {
protected:
    void SetUp() override {
        CampaignTest::SetUp();
        UseData({}, kRecords);
    }
    static RurozSaveDataSquaddie* Soldier() { return Hub()->GetSquaddie(1, 1); }
};

}  // namespace

TEST_F(SoldierRecordCodecTest, BothHoldersWriteTheSameTextAndReadItBackTheSame) {
    RurozSaveDataSquaddie* menu = Soldier();
    FillMenuCopy(*menu);
    menu->Save();
    const std::string fromMenu = ZiruvOrava::GetString("Squad1Soldier1");
    CharacterInfo battle = BattleCopy();
    EXPECT_EQ(battle.EncodeRecord(), fromMenu);

    // The stored form: empty texts as null, flags as 1 and 0, all 35 members.
    json stored = json::parse(fromMenu);
    // The 35 members are the ones FillMenuCopy sets. Squad and soldier number are not among them,
    // since they are already in the key.
    EXPECT_EQ(stored.size(), 35u);
    EXPECT_TRUE(stored["InvSlot1"].is_null());
    EXPECT_TRUE(stored["Facegear"].is_null());
    EXPECT_EQ(stored["HasSecondSlot"], 1);
    EXPECT_EQ(stored["isDead"], 0);

    // Each reads the other's text back to the same text.
    CharacterInfo readByBattle(1, 1);
    EXPECT_EQ(readByBattle.EncodeRecord(), fromMenu);
    battle.saveCharacter();
    RurozSaveDataSquaddie reread;
    // Both numbers must be set before Load, because the storage key is made from them.
    reread.squadID = 1;
    reread.soldierID = 1;
    reread.Load();
    reread.Save();
    EXPECT_EQ(ZiruvOrava::GetString("Squad1Soldier1"), fromMenu);
    EXPECT_EQ(reread.name, "Émile Øster");
}

TEST_F(SoldierRecordCodecTest, TextsStoredEmptyOrNullReadAlike) {
    // Saves made before the one stored form wrote the menu's empty texts as "".
    RurozSaveDataSquaddie* menu = Soldier();
    FillMenuCopy(*menu);
    json older = json::parse(BattleCopy().EncodeRecord());
    // The loop variable refers into the document, so assigning to it changes the JSON itself.
    for (auto& [key, value] : older.items())
        if (value.is_null()) value = "";
    ZiruvOrava::SetString("Squad1Soldier1", older.dump());
    CharacterInfo battle(1, 1);
    EXPECT_EQ(battle.EncodeRecord(), BattleCopy().EncodeRecord());
    // A leftover value shows that a stored empty text overwrites the field and is not treated as
    // missing.
    menu->invSlot1 = "stale";
    menu->Load();
    EXPECT_EQ(menu->invSlot1, "");
}

TEST_F(SoldierRecordCodecTest, ABadMemberCostsThatMemberInBothHolders) {
    json text = json::parse(BattleCopy().EncodeRecord());
    // One member gets the wrong type and another is removed, the two ways in which a single member
    // can fail.
    text["AccuracyLv"] = "sharp";
    text.erase("Helmet");
    ZiruvOrava::SetString("Squad1Soldier1", text.dump());

    CharacterInfo battle(1, 1);
    EXPECT_EQ(battle.accuracy.rating, 50) << "a new soldier's rating";
    EXPECT_EQ(battle.loadout.helmet, CharacterInfo("", "").loadout.helmet);
    EXPECT_EQ(battle.speed.rating, 62) << "the rest of the record loads";
    EXPECT_EQ(battle.loadout.vest, "vestA");

    RurozSaveDataSquaddie* menu = Soldier();
    // These values match neither the stored text nor a new soldier's defaults, so finding them
    // after Load proves the fields were left alone.
    menu->accuracy = 17;
    menu->helmet = "kept";
    menu->Load();
    EXPECT_EQ(menu->accuracy, 17);
    EXPECT_EQ(menu->helmet, "kept");
    EXPECT_EQ(menu->speed, 62);
    EXPECT_TRUE(engine::Log::CaptureContains("stored record Squad1Soldier1: field AccuracyLv"));
    EXPECT_TRUE(engine::Log::CaptureContains("stored record Squad1Soldier1: field Helmet is missing"));
}

TEST_F(SoldierRecordCodecTest, LevelsAndExperienceAreBoundedOnLoad) {
    const int32_t kMax = std::numeric_limits<int32_t>::max();
    struct Case {
        int32_t level, experience, wantLevel, wantExperience;
    };
    // Experience at level n is capped at experienceToNextLevel(n + 1); this is that cap for the
    // top level.
    const int32_t lastStep = Statistics::experienceToNextLevel(Statistics::maxLevel + 1);
    // Level is held between 1 and maxLevel first, and the cap on experience follows from the
    // result. So -5 / -7 becomes 1 / 0, level 3 with a huge experience keeps its level and gets
    // the cap for level 4, and 12 / 300 passes unchanged.
    for (Case c : {Case{kMax, kMax, Statistics::maxLevel, lastStep}, Case{kMax, 10, Statistics::maxLevel, 10},
                   Case{-5, -7, 1, 0}, Case{0, 50, 1, 50},
                   Case{3, kMax, 3, Statistics::experienceToNextLevel(4)}, Case{12, 300, 12, 300}}) {
        SCOPED_TRACE(std::to_string(c.level) + " / " + std::to_string(c.experience));
        json text = json::parse(BattleCopy().EncodeRecord());
        text["Level"] = c.level;
        text["Experience"] = c.experience;
        ZiruvOrava::SetString("Squad1Soldier1", text.dump());

        CharacterInfo battle(1, 1);
        EXPECT_EQ(battle.level, c.wantLevel);
        EXPECT_EQ(battle.experience, c.wantExperience);
        Soldier()->Load();
        EXPECT_EQ(Soldier()->level, c.wantLevel);
        EXPECT_EQ(Soldier()->experience, c.wantExperience);

        // The experience arithmetic stays in range from there.
        battle.gainExperience(kMax);
        EXPECT_LE(battle.level, Statistics::maxLevel);
        EXPECT_GE(Statistics::totalExperience(battle.level, Soldier()->experience), 0);
        EXPECT_GE(battle.percentageTowardsNextLevel(), 0.f);
    }
}
