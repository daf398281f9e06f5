/*
 * Checks CharacterInfo, the soldier's battle record: its stored JSON form, its reading of damaged
 * or partial records, and its rules for classes, experience, names and copies. Most storage tests
 * start from Veteran, whose values differ from the defaults, and use StoredRecord to change or
 * remove single members before planting the text under a SquadNSoldierM key. Constructing a
 * CharacterInfo from two ids then reads that key. The rest build soldiers from a first and last
 * name and need no stored text.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <nlohmann/json.hpp>
#include <set>

#include "combat/CharacterInfo.h"
#include "combat/RecordsTestFixture.h"
#include "combat/Statistics.h"

using Spec = CharacterInfo::EnumeratedSpec;
using nlohmann::json;

namespace {

class CharacterInfoTest : public RecordsTest {
protected:
    // A soldier whose every stored member differs from the defaults.
    static CharacterInfo Veteran() {
        // The accented names make each round trip cover text outside ASCII. Related members get
        // different numbers, ratings 61 to 66 and lifetime counts 40 to 43, so two members swapped
        // by the writer or the reader would show.
        CharacterInfo c("Émile", "Øster");
        c.squadID = 2;
        c.soldierID = 3;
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
        c.isDead = true;
        c.loadout = Loadout("gunMP5", "conGenericMedpack", "none");
        c.loadout.rurozGunID = 6;
        c.loadout.uniform = "uniformA";
        c.loadout.alternateUniform = "uniformB";
        c.loadout.vest = "vestA";
        c.loadout.helmet = "helmetA";
        c.loadout.alternateHelmet = "helmetB";
        c.loadout.facegear = "faceA";
        c.loadout.alternateFacegear = "faceB";
        c.uniformColor = 0x112233;
        c.vestColor = 0x445566;
        c.helmetColor = 0x778899;
        return c;
    }

    // A complete stored record with `changes` applied (a null value removes the member).
    static std::string StoredRecord(const json& changes = json::object()) {
        // Starts from what the encoder really writes, so the planted records follow the stored
        // form when it changes.
        json record = json::parse(Veteran().EncodeRecord());
        for (const auto& [key, value] : changes.items()) {
            // Null stands for removal here, so this helper cannot plant a member whose stored
            // value is null.
            if (value.is_null())
                record.erase(key);
            else
                record[key] = value;
        }
        return record.dump();
    }
};

}  // namespace

TEST_F(CharacterInfoTest, StoredFormHasThe35Members) {
    json stored = json::parse(Veteran().EncodeRecord());
    std::set<std::string> keys;
    for (const auto& [key, value] : stored.items()) keys.insert(key);
    // The sets must match exactly, so a member added to the form fails this test just as a lost
    // one does. The squad and soldier ids are not among them, because they live in the key.
    const std::set<std::string> expected = {"FirstName",
                                            "LastName",
                                            "Spec",
                                            "SkillPoints",
                                            "Experience",
                                            "Level",
                                            "Mugshot",
                                            "PatchID",
                                            "PatchID2",
                                            "HealthLv",
                                            "SpeedLv",
                                            "AccuracyLv",
                                            "SpecialLv",
                                            "EvasionLv",
                                            "ReactionLv",
                                            "LifetimeKills",
                                            "LifetimeAssists",
                                            "LifetimeDamageTaken",
                                            "LifetimeSpecialActions",
                                            "HasSecondSlot",
                                            "isDead",
                                            "Gun",
                                            "GunID",
                                            "InvSlot0",
                                            "InvSlot1",
                                            "Uniform",
                                            "AlternateUniform",
                                            "Vest",
                                            "Helmet",
                                            "AlternateHelmet",
                                            "Facegear",
                                            "AlternateFacegear",
                                            "UniformColor",
                                            "VestColor",
                                            "HelmetColor"};
    EXPECT_EQ(keys, expected);
    // The class is stored as its number, the flag as 1 and the portrait under the name Mugshot, so
    // renumbering the classes would change the meaning of existing records.
    EXPECT_EQ(stored["Spec"], 3);
    EXPECT_EQ(stored["HasSecondSlot"], 1);
    EXPECT_EQ(stored["Mugshot"], 9);
    EXPECT_EQ(stored["Gun"], "gunMP5");

    // Empty texts are stored as null.
    CharacterInfo fresh("A", "B");
    EXPECT_TRUE(json::parse(fresh.EncodeRecord())["Uniform"].is_null());
}

TEST_F(CharacterInfoTest, RecordRoundTripsMemberForMember) {
    // Puts a marked text in place of each class name. The specialization is not stored, so finding
    // <Medic> below shows that it was rebuilt from the class number through the text lookup.
    UseClassNameTexts();
    CharacterInfo original = Veteran();
    original.saveCharacter();
    ASSERT_TRUE(ZiruvOrava::HasKey("Squad2Soldier3"));

    CharacterInfo read(2, 3);
    // The ids come from the constructor's arguments, since the record does not hold them.
    EXPECT_EQ(read.squadID, 2);
    EXPECT_EQ(read.soldierID, 3);
    EXPECT_EQ(read.firstName, "Émile");
    EXPECT_EQ(read.lastName, "Øster");
    EXPECT_EQ(read.enumeratedSpec, Spec::Medic);
    EXPECT_EQ(read.specialization, "<Medic>");
    EXPECT_EQ(read.skillPoints, 11);
    EXPECT_EQ(read.experience, 345);
    EXPECT_EQ(read.level, 7);
    EXPECT_EQ(read.portrait, 9);
    EXPECT_EQ(read.patchID, 12);
    EXPECT_EQ(read.patchID2, 5);
    EXPECT_EQ(read.health.rating, 61);
    EXPECT_EQ(read.speed.rating, 62);
    EXPECT_EQ(read.accuracy.rating, 63);
    EXPECT_EQ(read.special.rating, 64);
    EXPECT_EQ(read.evasion.rating, 65);
    EXPECT_EQ(read.reaction.rating, 66);
    EXPECT_EQ(read.lifetimeKills, 40);
    EXPECT_EQ(read.lifetimeAssists, 41);
    EXPECT_EQ(read.lifetimeDamageTaken, 42);
    EXPECT_EQ(read.lifetimeSpecialActions, 43);
    EXPECT_TRUE(read.hasSecondSlot);
    EXPECT_TRUE(read.isDead);
    EXPECT_EQ(read.loadout.gunId, "gunMP5");
    EXPECT_EQ(read.loadout.rurozGunID, 6);
    EXPECT_EQ(read.loadout.invSlot0, "conGenericMedpack");
    EXPECT_EQ(read.loadout.invSlot1, "none");
    EXPECT_EQ(read.loadout.uniform, "uniformA");
    EXPECT_EQ(read.loadout.alternateUniform, "uniformB");
    EXPECT_EQ(read.loadout.vest, "vestA");
    EXPECT_EQ(read.loadout.helmet, "helmetA");
    EXPECT_EQ(read.loadout.alternateHelmet, "helmetB");
    EXPECT_EQ(read.loadout.facegear, "faceA");
    EXPECT_EQ(read.loadout.alternateFacegear, "faceB");
    EXPECT_EQ(read.uniformColor, 0x112233);
    EXPECT_EQ(read.vestColor, 0x445566);
    EXPECT_EQ(read.helmetColor, 0x778899);
    // The gun's parts are not part of the stored record.
    EXPECT_TRUE(read.loadout.stockId.empty());
    // Encoding what was read must give the same text again, which also covers a stored member that
    // the list above might leave out.
    EXPECT_EQ(read.EncodeRecord(), original.EncodeRecord());
}

TEST_F(CharacterInfoTest, OptionalMembersTakeTheirDefaults) {
    // The null entries are removed from the record, while isDead stays in it as 2. That reads as
    // false, so being nonzero is not enough to count as dead.
    ZiruvOrava::SetString("Squad1Soldier1", StoredRecord({{"PatchID", nullptr},
                                                          {"PatchID2", nullptr},
                                                          {"HasSecondSlot", nullptr},
                                                          {"isDead", 2},
                                                          {"AlternateUniform", nullptr},
                                                          {"AlternateHelmet", nullptr},
                                                          {"Facegear", nullptr},
                                                          {"AlternateFacegear", nullptr},
                                                          {"UniformColor", nullptr},
                                                          {"VestColor", nullptr},
                                                          {"HelmetColor", nullptr}}));
    CharacterInfo read(1, 1);
    EXPECT_EQ(read.patchID, -1);
    EXPECT_EQ(read.patchID2, -1);
    EXPECT_FALSE(read.hasSecondSlot);
    EXPECT_FALSE(read.isDead);
    EXPECT_TRUE(read.loadout.alternateUniform.empty());
    EXPECT_TRUE(read.loadout.facegear.empty());
    // An absent colour becomes -1, which keeps it apart from 0, a value that can be stored.
    EXPECT_EQ(read.uniformColor, -1);
    EXPECT_EQ(read.vestColor, -1);
    EXPECT_EQ(read.helmetColor, -1);
    // A required member, checked to show that the record itself was read and not replaced by a new
    // soldier.
    EXPECT_EQ(read.lastName, "Øster");
}

TEST_F(CharacterInfoTest, NumbersAreReadFromTheirTextForm) {
    // Digits held in a text are accepted, with blanks around them ignored: " 40 " gives 40.
    ZiruvOrava::SetString("Squad1Soldier2", StoredRecord({{"Level", "12"}, {"Experience", " 40 "}}));
    CharacterInfo read(1, 2);
    EXPECT_EQ(read.level, 12);
    EXPECT_EQ(read.experience, 40);
}

TEST_F(CharacterInfoTest, UnreadableRecordsBecomeAStandInAndSurviveUntilChanged) {
    // One text that does not parse and two that parse but are no object. All three have to be
    // handled alike.
    for (const std::string stored : {"{broken", "[1, 2]", "\"text\""}) {
        SCOPED_TRACE(stored);
        engine::SettingsStore::ResetForTests();
        // The captured messages and the engine's log are emptied on each pass, so a message from
        // the text before cannot satisfy the check.
        captured.clear();
        engine::Log::TakeCapture();
        ZiruvOrava::SetString("Squad4Soldier2", stored);

        CharacterInfo read(4, 2);
        EXPECT_TRUE(Logged("the stored soldier Squad4Soldier2 cannot be read"));
        // An unreadable record keeps the ids it was asked for, so this soldier can later be saved
        // under the same key. A record that does not exist gives ids of 0 instead.
        EXPECT_EQ(read.squadID, 4);
        EXPECT_EQ(read.soldierID, 2);
        EXPECT_EQ(read.level, 1);
        EXPECT_EQ(read.health.rating, 50);
        EXPECT_FALSE(read.firstName.empty());
        EXPECT_EQ(read.loadout.gunId, "gunM4");

        // Saving without a change must not overwrite the unreadable text, or what is left of the
        // player's data would be lost.
        read.saveCharacter();
        EXPECT_EQ(ZiruvOrava::GetString("Squad4Soldier2"), stored);

        // A real change permits the overwrite. From level 1, 500 points pay the steps of 180 and
        // 275, so the soldier reaches level 3 with 45 left over.
        read.gainExperience(500);
        read.saveCharacter();
        EXPECT_EQ(json::parse(ZiruvOrava::GetString("Squad4Soldier2"))["Level"], read.level);
    }
}

TEST_F(CharacterInfoTest, ABadMemberCostsOnlyThatMember) {
    // Each bad member keeps a new soldier's value, is logged with the record and the member, and the
    // rest of the record loads.
    struct Case {
        json change;
        const char* logged;
    };
    // The inner braces build an object with one member, which StoredRecord applies to a complete
    // record. The list covers removal, a fraction, a wrong type in both directions and a number
    // beyond the 32-bit range, 5000000000.
    const Case cases[] = {
        {{{"Level", nullptr}}, "field Level is missing"},
        {{{"FirstName", nullptr}}, "field FirstName is missing"},
        {{{"Level", 2.5}}, "field Level is 2.5, not a whole number"},
        {{{"Level", "two"}}, "field Level is \"two\""},
        {{{"Spec", true}}, "field Spec is true"},
        {{{"HealthLv", json::array()}}, "field HealthLv is []"},
        {{{"FirstName", 5}}, "field FirstName is 5, not a text"},
        {{{"UniformColor", "red"}}, "field UniformColor"},
        {{{"Experience", 5000000000LL}}, "field Experience is 5000000000"},
    };
    // Supplies the value that each bad member is expected to fall back to.
    const CharacterInfo fresh("", "");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change.dump());
        captured.clear();
        engine::Log::TakeCapture();
        ZiruvOrava::SetString("Squad4Soldier2", StoredRecord(c.change));
        CharacterInfo read(4, 2);
        EXPECT_TRUE(Logged(std::string("stored record Squad4Soldier2: ") + c.logged));
        json expected = json::parse(StoredRecord());
        const std::string member = c.change.begin().key();
        // Only the bad member is exchanged in an otherwise complete record, so comparing whole
        // records below also proves that its neighbours were read.
        expected[member] = json::parse(fresh.EncodeRecord())[member];
        // A level read as a new soldier's bounds the experience to that level's step.
        expected["Experience"] =
            std::min(expected["Experience"].get<int32_t>(),
                     Statistics::experienceToNextLevel(expected["Level"].get<int32_t>() + 1));
        EXPECT_EQ(json::parse(read.EncodeRecord()), expected);
    }
}

// A stored level 0 is a soldier never recruited: read as the first level without a word. Any other level
// outside 1..30 is read at its bound and logged.
TEST_F(CharacterInfoTest, AStoredLevelOutsideTheTableIsBoundedAndOnlyANeverRecruitedOneIsSilent) {
    struct Case {
        int32_t stored, read;
        bool logged;
    };
    // Values just outside both ends, the silent 0, and the lowest valid level as a control that
    // must not be logged.
    for (const Case& c : {Case{0, 1, false}, Case{-1, 1, true}, Case{31, 30, true}, Case{1, 1, false}}) {
        SCOPED_TRACE(c.stored);
        captured.clear();
        engine::Log::TakeCapture();
        // Experience is 0 so that the bound on it plays no part and the level alone is tested.
        ZiruvOrava::SetString("Squad4Soldier2", StoredRecord({{"Level", c.stored}, {"Experience", 0}}));
        CharacterInfo read(4, 2);
        EXPECT_EQ(read.level, c.read);
        EXPECT_EQ(Logged("field Level"), c.logged);
    }
}

TEST_F(CharacterInfoTest, MissingRecordGivesAPlaceholderWithoutIds) {
    CharacterInfo read(3, 1);
    // Nothing is stored under this key, so the soldier belongs to no squad, although the
    // constructor was given 3 and 1.
    EXPECT_EQ(read.squadID, 0);
    EXPECT_EQ(read.soldierID, 0);
    EXPECT_TRUE(NameGenerator::namesLoaded);
    EXPECT_FALSE(read.firstName.empty());
    EXPECT_FALSE(read.lastName.empty());
    EXPECT_EQ(read.level, 1);
    EXPECT_EQ(read.enumeratedSpec, Spec::FireteamLeader);
    // A soldier made from nothing has colour 0, whereas a stored record without colours reads as
    // -1.
    EXPECT_EQ(read.uniformColor, 0);
    // Loadouts are compared through their saved form, which takes in their saved members in one
    // check.
    EXPECT_EQ(read.loadout.Save(), Loadout(true).Save());
}

TEST_F(CharacterInfoTest, ClassPatchesOverrideTheClass) {
    struct Case {
        int32_t patch1, patch2;
        Spec own, effective;
    };
    // Patches 2 to 7 each name a class, and 8, 12 and 29 name none. So {12, 3} falls through to
    // the second slot and gives DirectAction, {2, 7} stops at the first, and {8, 29} leaves the
    // soldier's own class.
    const Case cases[] = {
        {6, -1, Spec::Zedezuer, Spec::Medic},
        {12, 3, Spec::Zedezuer, Spec::DirectAction},
        {-1, -1, Spec::Intelligence, Spec::Intelligence},
        {2, 7, Spec::Medic, Spec::Zedezuer},
        {4, -1, Spec::Medic, Spec::FireteamLeader},
        {5, -1, Spec::Medic, Spec::Intelligence},
        {-1, 7, Spec::Medic, Spec::WeaponsSergeant},
        {8, 29, Spec::Medic, Spec::Medic},
    };
    for (const Case& c : cases) {
        CharacterInfo soldier("A", "B");
        soldier.patchID = c.patch1;
        soldier.patchID2 = c.patch2;
        soldier.setSpecialization(c.own);
        EXPECT_EQ(soldier.myOverridenClass(), c.effective) << c.patch1 << " " << c.patch2;
    }
    CharacterInfo medic("A", "B");
    medic.patchID = 6;
    // Patch 6 alone makes him a medic: the role checks ask for the overriding class, not the
    // soldier's own.
    EXPECT_TRUE(medic.isMedic());
    EXPECT_FALSE(medic.isFireteamLeader());
    UseClassNameTexts();
    EXPECT_EQ(medic.mySpecializationString(), "<Medic>");
    EXPECT_EQ(CharacterInfo::SpecNameFromInt(2), "Zedezuer");
    // A number that names no class is returned as its own digits.
    EXPECT_EQ(CharacterInfo::SpecNameFromInt(9), "9");
}

TEST_F(CharacterInfoTest, GainingExperienceTakesLevelSteps) {
    int levelUps = 0;
    int lastAmount = -1;
    std::string lastTag;
    // Both hooks capture locals of this test by reference, so they must not be called once it has
    // ended.
    RecordLinks::levelUp = [&](const CharacterInfo&) { ++levelUps; };
    RecordLinks::analyticsEvent = [&](const std::string& tag, int number) {
        lastTag = tag;
        lastAmount = number;
    };

    CharacterInfo soldier("A", "B");
    // A step is taken only when its cost is exceeded. Exactly 180 stays at level 1 with all 180
    // points kept.
    EXPECT_FALSE(soldier.gainExperience(180));
    EXPECT_EQ(soldier.level, 1);
    EXPECT_EQ(soldier.experience, 180);
    // The event is sent although no level was gained, and its number is the amount just earned.
    EXPECT_EQ(lastTag, "{hublane:event.earnxp:parameter is amount of XP earned at completion of the level}");
    EXPECT_EQ(lastAmount, 180);

    CharacterInfo other("A", "B");
    EXPECT_TRUE(other.gainExperience(200));
    EXPECT_EQ(other.level, 2);
    // The step's 180 is taken off the 200, and each step grants 5 skill points.
    EXPECT_EQ(other.experience, 20);
    EXPECT_EQ(other.skillPoints, 5);
    EXPECT_EQ(levelUps, 1);

    CharacterInfo climber("A", "B");
    // The costs of the first three steps plus one point, so a single call climbs from 1 to 4,
    // leaves 1 point and grants 3 times 5 skill points.
    EXPECT_TRUE(climber.gainExperience(180 + 275 + 375 + 1));
    EXPECT_EQ(climber.level, 4);
    EXPECT_EQ(climber.experience, 1);
    EXPECT_EQ(climber.skillPoints, 15);
}

TEST_F(CharacterInfoTest, EveryLevelStepCostsItsTableEntry) {
    for (int32_t level = 1; level < 30; ++level) {
        SCOPED_TRACE(level);
        // The table is asked with the level to be reached, not the current one, hence the + 1.
        int32_t need = Statistics::experienceToNextLevel(level + 1);
        CharacterInfo exact("A", "B");
        exact.level = level;
        EXPECT_FALSE(exact.gainExperience(need));
        EXPECT_EQ(exact.level, level);

        CharacterInfo over("A", "B");
        over.level = level;
        EXPECT_TRUE(over.gainExperience(need + 1));
        EXPECT_EQ(over.level, level + 1);
        // A step normally leaves the one point above its cost. The step into 30 subtracts nothing,
        // so the whole need + 1 remains.
        EXPECT_EQ(over.experience, level + 1 == 30 ? need + 1 : 1);
        EXPECT_EQ(over.skillPoints, 5);
    }
}

TEST_F(CharacterInfoTest, LevelThirtyIsTheCap) {
    CharacterInfo soldier("A", "B");
    soldier.level = 29;
    soldier.experience = 16000;
    EXPECT_TRUE(soldier.gainExperience(1000));
    EXPECT_EQ(soldier.level, 30);
    // 16000 and 1000 stay together as 17000, because reaching the cap does not deduct the cost of
    // the step.
    EXPECT_EQ(soldier.experience, 17000);
    EXPECT_EQ(soldier.skillPoints, 5);
    // With no next level the progress is 0, while the share gained is reported as full, whatever
    // the amount.
    EXPECT_EQ(soldier.percentageTowardsNextLevel(), 0.f);
    EXPECT_EQ(soldier.percentageGainedFromExp(10), 1.f);

    // Climbing the whole table from level 1 stops at 30 with every step paid for.
    CharacterInfo recruit("A", "B");
    EXPECT_TRUE(recruit.gainExperience(1000000));
    EXPECT_EQ(recruit.level, 30);
    // From level 1 to 30 there are 29 steps, which gives 145 points. The second huge gain reports
    // no level-up and leaves the level at 30.
    EXPECT_EQ(recruit.skillPoints, 5 * 29);
    EXPECT_FALSE(recruit.gainExperience(1000000));
    EXPECT_EQ(recruit.level, 30);
}

TEST_F(CharacterInfoTest, PercentagesTowardTheNextLevel) {
    CharacterInfo soldier("A", "B");
    soldier.experience = 90;
    // Level 1 needs 180, so 90 held is one half. The gained share looks at the new points alone:
    // 45 of 180 is a quarter, and the 90 already held do not count.
    EXPECT_FLOAT_EQ(soldier.percentageTowardsNextLevel(), 0.5f);
    EXPECT_FLOAT_EQ(soldier.percentageGainedFromExp(45), 0.25f);
    // Shares stop at 1 and at 0: 181 is just over the step, and a negative amount gives nothing.
    EXPECT_EQ(soldier.percentageGainedFromExp(181), 1.f);
    EXPECT_EQ(CharacterInfo::staticPercentage(1, 400), 1.f);
    EXPECT_EQ(CharacterInfo::staticPercentage(1, -5), 0.f);
}

TEST_F(CharacterInfoTest, ReadingALevelThirtyRecordReportsIt) {
    int reports = 0;
    // Adds up levels instead of counting calls, so a total of 30 means one report for the top
    // soldier. A report for the level 29 one as well would make it 59.
    RecordLinks::levelUp = [&](const CharacterInfo& record) { reports += record.level; };
    ZiruvOrava::SetString("Squad1Soldier1", StoredRecord({{"Level", 30}}));
    ZiruvOrava::SetString("Squad1Soldier2", StoredRecord({{"Level", 29}}));
    CharacterInfo top(1, 1);
    CharacterInfo below(1, 2);
    EXPECT_EQ(reports, 30);
}

TEST_F(CharacterInfoTest, AbbreviatedNames) {
    // Long last names are cut to four letters and a dot, while four-letter Hart stays whole.
    // Letters are counted, not bytes: Øres. keeps four although Ø takes two bytes in UTF-8. An
    // empty first name drops the initial, and an empty last name leaves the blank after it.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"John", "Smithson", "J. Smit."}, {"Al", "Fox", "A. Fox"},   {"Bo", "Hart", "B. Hart"},
        {"Émile", "Øresund", "É. Øres."}, {"", "Smithson", "Smit."}, {"Zed", "", "Z. "},
    };
    for (const auto& [first, last, expected] : cases)
        EXPECT_EQ(CharacterInfo(first, last).AbbreviatedName(), expected);
    EXPECT_EQ(CharacterInfo("John", "Smith").FullName(), "John Smith");
}

TEST_F(CharacterInfoTest, RatingsStopAtTheCap) {
    CharacterInfo::Attribute attribute("Speed");
    EXPECT_EQ(attribute.rating, 50);
    attribute.rating = 99;
    // The result tells whether the rating rose: 99 goes to 100, and a further call changes nothing
    // and returns false.
    EXPECT_TRUE(attribute.increaseStat());
    EXPECT_EQ(attribute.rating, 100);
    EXPECT_FALSE(attribute.increaseStat());
    EXPECT_EQ(attribute.rating, 100);

    CharacterInfo soldier("A", "B");
    // Index 6 is past the six attributes and gives the last one, Reaction, again.
    const char* names[] = {"Health", "Speed", "Accuracy", "Special", "Evasion", "Reaction", "Reaction"};
    for (int index = 0; index < 7; ++index)
        EXPECT_EQ(soldier.GetIndexedAttribute(index).attributeName, names[index]);
}

TEST_F(CharacterInfoTest, BattleCopyIsIndependentAndDropsIdsAndGear) {
    CharacterInfo original = Veteran();
    original.speed.rating = 80;
    // A text that the class number would not produce, so finding it in the copy shows that it was
    // carried over and not looked up again.
    original.specialization = "Field medic";
    original.funLevel = 4;
    CharacterInfo copy = original.Copy();
    EXPECT_EQ(copy.speed.rating, 80);
    EXPECT_EQ(copy.speed.attributeName, "Speed");
    EXPECT_EQ(copy.firstName, "Émile");
    EXPECT_EQ(copy.experience, 345);
    EXPECT_EQ(copy.level, 7);
    EXPECT_EQ(copy.portrait, 9);
    EXPECT_EQ(copy.skillPoints, 11);
    EXPECT_EQ(copy.enumeratedSpec, Spec::Medic);
    EXPECT_EQ(copy.specialization, "Field medic");
    EXPECT_EQ(copy.patchID2, 5);
    // Without ids the copy no longer points at the stored soldier it was made from. The lifetime
    // counts, the death flag, the colours and the loadout also start afresh.
    EXPECT_EQ(copy.squadID, 0);
    EXPECT_EQ(copy.soldierID, 0);
    EXPECT_EQ(copy.funLevel, 1);
    EXPECT_EQ(copy.lifetimeKills, 0);
    EXPECT_FALSE(copy.isDead);
    EXPECT_EQ(copy.uniformColor, 0);
    EXPECT_EQ(copy.loadout.Save(), Loadout(true).Save());

    // Changes the copy after the fact. If the two shared their attributes, the first soldier's
    // speed would drop from 80 as well.
    copy.speed.rating = 20;
    copy.level = 9;
    EXPECT_EQ(original.speed.rating, 80);
    EXPECT_EQ(original.level, 7);
}

TEST_F(CharacterInfoTest, EquipmentCallsForwardToTheLoadout) {
    // Created before the soldier and not used by name again: the checks below read the static
    // tables of Inventory.
    Inventory inventory;
    CharacterInfo soldier("A", "B");
    EXPECT_EQ(soldier.getGun(), Inventory::allEquipment.find("gunM4"));
    EXPECT_TRUE(soldier.swapGrip("gripVertical"));
    EXPECT_EQ(soldier.loadout.gripId, "gripVertical");
    // Swapping a part also updates the count of equipped pieces, so the loadout and the inventory
    // have to change together.
    EXPECT_EQ(Inventory::equipmentStatus.at("gripVertical").equipped, 1);
    soldier.becomeDead();
    EXPECT_TRUE(soldier.isDead);
}
