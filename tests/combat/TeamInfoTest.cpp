/*
 * Covers the squad record TeamInfo: saving and loading it as JSON in the settings store,
 * generating squads with names and soldiers, and exchanging reserves with active members.
 * Generated squads and soldiers are appended to the lists in PlayerValues, and free names and
 * numbers depend on what those lists already hold, so the order of calls within a test matters.
 * Name lists come from text resources that a test can override, after which
 * NameGenerator::LoadNames must run again. Logged looks for warnings among the captured log lines.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>

#include "combat/RecordsTestFixture.h"
#include "combat/TeamInfo.h"
#include "combat/Utf8.h"

using Spec = CharacterInfo::EnumeratedSpec;
using nlohmann::json;

namespace {

// Adds two helpers to the records fixture: one makes a squad name count as taken, the other builds
// a squad that is not entered in PlayerValues.
class TeamInfoTest : public RecordsTest {
protected:
    static void TakeName(const std::string& name) {
        // The generator looks for used names in this list, so an otherwise empty squad is enough
        // to block one.
        PlayerValues::teams.push_back(std::make_shared<TeamInfo>(name));
    }

    // Members are named M0, M1 and so on in order, and the first four positions count as active,
    // the rest as reserves.
    static std::shared_ptr<TeamInfo> SquadOf(int members) {
        auto team = std::make_shared<TeamInfo>("Test");
        for (int i = 0; i < members; ++i)
            team->addTeamMember(std::make_shared<CharacterInfo>("M" + std::to_string(i), "L"));
        return team;
    }
};

}  // namespace

TEST_F(TeamInfoTest, RecordRoundTrips) {
    TeamInfo squad("Night Owls");
    squad.squadIndex = 3;
    squad.owned = 1;
    squad.isCreated = true;
    squad.squadType = 5;
    squad.saveTeam();
    // The key is "Squad" followed by the squad's index.
    json stored = json::parse(ZiruvOrava::GetString("Squad3"));
    // Compared as parsed JSON, so the order of the members in the stored text does not matter. The
    // flag isCreated is stored as the number 1.
    EXPECT_EQ(
        stored,
        json::parse(R"({"SquadIndex":3,"SquadName":"Night Owls","Owned":1,"Created":1,"SquadType":5})"));

    // Constructing from a number loads the stored record. The record holds no soldiers, so the
    // member list comes back empty.
    TeamInfo read(3);
    EXPECT_EQ(read.squadIndex, 3);
    EXPECT_EQ(read.teamName, "Night Owls");
    EXPECT_EQ(read.owned, 1);
    EXPECT_TRUE(read.isCreated);
    EXPECT_EQ(read.squadType, 5);
    EXPECT_TRUE(read.teamMembers.empty());
}

TEST_F(TeamInfoTest, MissingMembersAndMissingRecords) {
    // A record without SquadType loads with type 1, and its other members are kept.
    ZiruvOrava::SetString("Squad2", R"({"SquadName":"Old","Owned":0,"Created":0})");
    TeamInfo old(2);
    EXPECT_EQ(old.squadType, 1);
    EXPECT_FALSE(old.isCreated);
    EXPECT_EQ(old.teamName, "Old");

    // With no record at all the squad keeps the number asked for, but is marked as not created and
    // gets a placeholder name.
    TeamInfo none(6);
    EXPECT_FALSE(none.isCreated);
    EXPECT_EQ(none.teamName, "nonexistent");
    EXPECT_EQ(none.squadIndex, 6);
    EXPECT_TRUE(none.teamMembers.empty());
}

TEST_F(TeamInfoTest, UnreadableRecordsCountAsNotMadeAndSurviveUntilChanged) {
    // One text is not JSON at all; the other is valid JSON but a number instead of an object. Both
    // are treated as unreadable.
    for (const std::string stored : {"Squad{", "42"}) {
        SCOPED_TRACE(stored);
        engine::SettingsStore::ResetForTests();
        ZiruvOrava::SetString("Squad5", stored);
        TeamInfo read(5);
        EXPECT_FALSE(read.isCreated);
        EXPECT_EQ(read.teamName, "nonexistent");
        EXPECT_TRUE(Logged("the stored squad Squad5 cannot be read"));
        // Saving an unchanged squad must not replace the unreadable text with defaults, or the
        // player's data would be lost just by loading and saving.
        read.saveTeam();
        EXPECT_EQ(ZiruvOrava::GetString("Squad5"), stored);

        // Once something has really changed, the save writes a new record over the old text.
        read.teamName = "Rebuilt";
        read.saveTeam();
        EXPECT_EQ(json::parse(ZiruvOrava::GetString("Squad5"))["SquadName"], "Rebuilt");
    }
}

TEST_F(TeamInfoTest, ABadMemberCostsOnlyThatMember) {
    struct Case {
        const char* stored;
        const char* member;
    };
    // One record lacks a member and the other two hold one of the wrong type. The warning names
    // the field and quotes the value as JSON.
    for (Case c : {Case{R"({"Owned":1,"Created":1})", "SquadName is missing"},
                   Case{R"({"SquadName":"X","Owned":"one","Created":1})", "Owned is \"one\""},
                   Case{R"({"SquadName":["X"],"Owned":1,"Created":1})", "SquadName is [\"X\"]"}}) {
        SCOPED_TRACE(c.stored);
        engine::SettingsStore::ResetForTests();
        // Emptied for each round, so that a warning from an earlier record cannot satisfy the
        // check.
        captured.clear();
        ZiruvOrava::SetString("Squad5", c.stored);
        TeamInfo read(5);
        EXPECT_TRUE(read.isCreated) << "the rest of the record loads";
        EXPECT_TRUE(Logged(std::string("stored record Squad5: field ") + c.member));
    }
}

TEST_F(TeamInfoTest, GeneratedSquadsTakeTheFirstFreeName) {
    TakeName("Alpha Team");
    TakeName("Bravo Team");
    EXPECT_EQ(TeamInfo::generateNewTeam()->teamName, "Charlie Team");
    // Charlie is already taken, because the squad generated above joined PlayerValues. With these
    // three gone too, the generator falls back to the plain "Team".
    for (const char* name : {"Delta Team", "Echo Team", "Foxtrot Team"}) TakeName(name);
    EXPECT_EQ(TeamInfo::generateNewTeam()->teamName, "Team");
}

TEST_F(TeamInfoTest, GeneratedSquadsJoinThePlayerValuesUnderTheirOwnNumbers) {
    std::shared_ptr<TeamInfo> first = TeamInfo::generateNewTeam();
    std::shared_ptr<TeamInfo> second = TeamInfo::generateNewTeam();
    ASSERT_EQ(PlayerValues::teams.size(), 2u);
    EXPECT_EQ(PlayerValues::teams[1], second);
    // Squad and soldier numbers start at 1, not 0.
    EXPECT_EQ(first->squadIndex, 1);
    EXPECT_EQ(second->squadIndex, 2);
    EXPECT_TRUE(second->isCreated);
    ASSERT_EQ(second->teamMembers.size(), 4u);
    ASSERT_EQ(PlayerValues::characters.size(), 8u);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(second->teamMembers[i]->squadID, 2);
        EXPECT_EQ(second->teamMembers[i]->soldierID, i + 1);
        // The first squad's soldiers fill entries 0 to 3, so the second squad's begin at 4. The
        // list and the squad share the same objects.
        EXPECT_EQ(PlayerValues::characters[4 + i], second->teamMembers[i]);
    }

    // Saving writes every generated soldier under a key of his own.
    for (const auto& soldier : PlayerValues::characters) soldier->saveCharacter();
    second->saveTeam();
    EXPECT_TRUE(ZiruvOrava::HasKey("Squad2"));
    // A key with 0 would mean that something was saved before it was given its number, and records
    // with the same key would overwrite each other.
    EXPECT_FALSE(ZiruvOrava::HasKey("Squad0"));
    EXPECT_FALSE(ZiruvOrava::HasKey("Squad0Soldier0"));
    for (int soldier = 1; soldier <= 4; ++soldier)
        EXPECT_EQ(CharacterInfo(2, soldier).lastName, second->teamMembers[soldier - 1]->lastName);
}

TEST_F(TeamInfoTest, GeneratedSoldiersHaveShortNamesWithDistinctInitials) {
    UseClassNameTexts();
    std::set<int> classes;
    // 60 squads give 240 random soldiers, enough for all six classes to turn up in practice.
    for (int round = 0; round < 60; ++round) {
        std::shared_ptr<TeamInfo> team = TeamInfo::generateNewTeam();
        std::set<std::string> initials;
        for (const auto& soldier : team->teamMembers) {
            EXPECT_FALSE(soldier->firstName.empty());
            // Length and initial are counted in characters, not bytes, so that an accented letter
            // counts once.
            EXPECT_LE(Utf8::Length(soldier->lastName), 10u);
            initials.insert(std::string(Utf8::Prefix(soldier->lastName, 1)));
            classes.insert(static_cast<int>(soldier->enumeratedSpec));
            EXPECT_EQ(soldier->specialization,
                      "<" + CharacterInfo::SpecNameFromInt(int(soldier->enumeratedSpec)) + ">");
        }
        EXPECT_EQ(initials.size(), 4u) << team->teamName;
    }
    EXPECT_EQ(classes, (std::set<int>{0, 1, 2, 3, 4, 5}));
}

TEST_F(TeamInfoTest, NameListsWithBlankLinesOrFewInitialsStillGiveNames) {
    engine::Resources::SetOverride("maleNames", "\n  \nBob\n\n");
    // Four names remain after the blank lines are dropped. The one with B is longer than 10
    // characters, so all usable names begin with A and four distinct initials are impossible.
    engine::Resources::SetOverride("lastNames", "Avery\n\nAbbott\n   \nBannister-Worthington\nAtkins\n");
    // Must follow the overrides, since this call reads the two lists.
    NameGenerator::LoadNames();
    EXPECT_EQ(NameGenerator::firstName, (std::vector<std::string>{"Bob"}));
    EXPECT_EQ(NameGenerator::lastName.size(), 4u);

    // Only one initial among the short names: the search ends and an initial repeats.
    std::shared_ptr<TeamInfo> team = TeamInfo::generateNewTeam();
    for (const auto& soldier : team->teamMembers) {
        EXPECT_EQ(soldier->firstName, "Bob");
        EXPECT_FALSE(soldier->lastName.empty());
        EXPECT_EQ(soldier->lastName.front(), 'A');
        EXPECT_FALSE(soldier->AbbreviatedName().empty());
    }
    EXPECT_TRUE(Logged("an initial repeats"));

    // With no fitting name the first short one in the list serves.
    EXPECT_EQ(TeamInfo::nonRandomLastName({"Avery"}), "Avery");
}

TEST_F(TeamInfoTest, NonRandomLastNameFindsARareFit) {
    std::string list;
    // With 500 unusable names to one that fits, a few random draws would nearly always miss it, so
    // the search has to reach the whole list.
    for (int i = 0; i < 500; ++i) list += "Anderson\n";
    list += "Zu\n";
    engine::Resources::SetOverride("lastNames", list);
    NameGenerator::LoadNames();
    EXPECT_EQ(TeamInfo::nonRandomLastName({"Anderson"}), "Zu");
}

TEST_F(TeamInfoTest, EmptyNameListsFallBackToFixedNames) {
    engine::Resources::SetOverride("maleNames", "");
    engine::Resources::SetOverride("lastNames", "\n\n");
    NameGenerator::LoadNames();
    // The lists count as loaded even though they hold no names; the generator then uses its fixed
    // names and logs that.
    EXPECT_TRUE(NameGenerator::namesLoaded);
    std::shared_ptr<TeamInfo> team = TeamInfo::generateNewTeam();
    ASSERT_EQ(team->teamMembers.size(), 4u);
    EXPECT_FALSE(team->teamMembers[0]->firstName.empty());
    EXPECT_FALSE(team->teamMembers[0]->lastName.empty());
    EXPECT_TRUE(Logged("no names to draw from"));
}

TEST_F(TeamInfoTest, TutorialSquadHasFixedClassesAndPortraits) {
    UseClassNameTexts();
    std::shared_ptr<TeamInfo> team = TeamInfo::generateTutorialTeam();
    const Spec classes[] = {Spec::Zedezuer, Spec::WeaponsSergeant, Spec::FireteamLeader, Spec::DirectAction};
    ASSERT_EQ(team->teamMembers.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(team->teamMembers[i]->enumeratedSpec, classes[i]);
        // The portraits are 4 to 7 in member order, and 0 to 3 when the debugFaces hook returns
        // true, as below.
        EXPECT_EQ(team->teamMembers[i]->portrait, 4 + i);
        EXPECT_EQ(team->teamMembers[i]->level, 1);
        EXPECT_EQ(team->teamMembers[i]->specialization,
                  "<" + CharacterInfo::SpecNameFromInt(int(classes[i])) + ">");
    }
    EXPECT_EQ(PlayerValues::teams.back(), team);

    RecordLinks::debugFaces = [] { return true; };
    std::shared_ptr<TeamInfo> debug = TeamInfo::generateTutorialTeam();
    for (int i = 0; i < 4; ++i) EXPECT_EQ(debug->teamMembers[i]->portrait, i);
}

TEST_F(TeamInfoTest, SwapInReplacementsExchangesReservesWithTheFirstPositions) {
    std::shared_ptr<TeamInfo> six = SquadOf(6);
    auto before = six->teamMembers;
    // Filled with a stray value to show that the call clears both lists before writing its own
    // positions.
    std::vector<int32_t> out{9}, in{9};
    // With six members, positions 4 and 5 are the reserves. They change places with positions 0
    // and 1, while 2 and 3 stay.
    EXPECT_TRUE(six->swapInReplacements(out, in));
    EXPECT_EQ(out, (std::vector<int32_t>{0, 1}));
    EXPECT_EQ(in, (std::vector<int32_t>{4, 5}));
    EXPECT_EQ(six->teamMembers[0], before[4]);
    EXPECT_EQ(six->teamMembers[1], before[5]);
    EXPECT_EQ(six->teamMembers[4], before[0]);
    EXPECT_EQ(six->teamMembers[2], before[2]);

    std::shared_ptr<TeamInfo> four = SquadOf(4);
    // Four members leave no reserve, so nothing is exchanged, the result is false and the lists
    // from the previous call are emptied.
    EXPECT_FALSE(four->swapInReplacements(out, in));
    EXPECT_TRUE(out.empty());
    EXPECT_TRUE(in.empty());
}

TEST_F(TeamInfoTest, SwapQueries) {
    std::shared_ptr<TeamInfo> five = SquadOf(5);
    EXPECT_EQ(five->guyIndexToSwapIn(), 4);
    EXPECT_EQ(five->guyToSwapIn(), five->teamMembers[4]);
    EXPECT_EQ(five->indicesCanSwapIn(), (std::vector<int32_t>{4}));
    EXPECT_EQ(five->guysToSwapOut().size(), 4u);
    EXPECT_EQ(five->indicesToSwapOut(), (std::vector<int32_t>{0, 1, 2, 3}));

    std::shared_ptr<TeamInfo> four = SquadOf(4);
    // Without a reserve the index query gives -1 and the pointer query null, so callers must check
    // before using either.
    EXPECT_EQ(four->guyIndexToSwapIn(), -1);
    EXPECT_EQ(four->guyToSwapIn(), nullptr);
    EXPECT_TRUE(four->guysCanSwapIn().empty());

    auto a = five->teamMembers[0], e = five->teamMembers[4];
    five->swapMembers(a, e);
    EXPECT_EQ(five->teamMembers[0], e);
    // A soldier who is not in the squad makes the call do nothing: a stays at position 4, where
    // the swap before put him.
    five->swapMembers(a, std::make_shared<CharacterInfo>("Not", "Here"));
    EXPECT_EQ(five->teamMembers[4], a);
    five->swapMembers(1, 2);
    // The overload by position rejects an index outside the member list and logs it instead of
    // reading past the end.
    five->swapMembers(1, 7);
    EXPECT_TRUE(Logged("cannot swap members 1 and 7"));
}
