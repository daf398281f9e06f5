/*
 * Checks the data behind recruiting, without going through the menu's widgets: drawing four
 * recruits, stepping through them, storing them as a squad and replacing the fallen. All of it
 * works on the static state of `RurozSquadCreationData`. `startCreation` sets `squadIndex` and
 * draws the recruits, the setters change the current one, and `createSquad` writes the records and
 * sets the index back to -1. In replacement mode the same setters act on a stored soldier instead,
 * from `checkForNeededReplacement` until `saveReplacement`.
 */
#include <gtest/gtest.h>

#include <set>

#include "MenuFixture.h"
#include "campaign/RurozSaveDataGuns.h"
#include "campaign/RurozSaveDataSquaddie.h"
#include "engine/random/Random.h"
#include "engine/store/SettingsStore.h"
#include "menus/DebugSoldiers.h"
#include "menus/touch/detail/RurozDetailPanel.h"
#include "menus/touch/squad/RurozSquadCreationData.h"
#include "platform_sdk/Hublane.h"
#include "shell/PlayerValues.h"
#include "shell/ZiruvOrava.h"
#include "support/HublaneBridge.h"
#include "support/TempDir.h"

namespace {

using Data = RurozSquadCreationData;

class RecruitTest : public MenuTest {
protected:
    static RurozSaveDataSquad* Squad(int n) {
        return dynamic_cast<RurozSaveDataSquad*>(RurozData::Instance()->GetSave("Squad" + std::to_string(n)));
    }
    static RurozSaveDataSquaddie* Soldier(int squad, int k) {
        return RurozData::Instance()->GetSquaddie(squad, k);
    }
};

TEST_F(RecruitTest, RecruitsDrawDistinctPortraitsAndTheSameSquadForTheSameSeed) {
    std::vector<std::string> first;
    for (int run = 0; run < 2; ++run) {
        // Seeded before each run, since the first run has used up random numbers; only then can
        // the second draw the same squad.
        engine::Random::SeedBoth(77);
        Data::startCreation(2);
        EXPECT_EQ(Data::squadIndex, 2);
        EXPECT_EQ(Data::squadName, "Army SF Delta Team");
        std::set<int> mugs(Data::defaultMugs.begin(), Data::defaultMugs.end());
        // A set drops duplicates, so a size of 4 means that no two recruits share a portrait.
        EXPECT_EQ(mugs.size(), 4u);
        std::vector<std::string> drawn;
        for (const auto& r : Data::soldiers) {
            EXPECT_GE(r.specialization, 0);
            EXPECT_LE(r.specialization, 5);
            // Each recruit is flattened to one string of names, portrait and class, so one
            // comparison covers the whole squad.
            drawn.push_back(r.firstName + " " + r.lastName + " " + std::to_string(r.portrait) + " " +
                            std::to_string(r.specialization));
        }
        if (run == 0)
            first = drawn;
        else
            EXPECT_EQ(drawn, first);
    }
    // A squad number outside 1..8 keeps the team name it had.
    Data::startCreation(9);
    EXPECT_EQ(Data::squadName, "Army SF Delta Team");
}

TEST_F(RecruitTest, AdvancingGivesFreshPortraitsAndReachesTheConfirmationOnce) {
    // The portraits are random, so twenty seeds are tried rather than one lucky draw.
    for (int seed = 1; seed <= 20; ++seed) {
        engine::Random::SeedBoth(seed);
        Data::startCreation(1);
        // `toNextMan` returns true while it moves on: from recruit 0 to 1, 2 and 3. The fourth
        // call returns false, leaves `currentMan` at 3 and marks the confirmation as reached.
        while (Data::toNextMan()) {
            for (int i = 0; i < Data::currentMan; ++i)
                EXPECT_NE(Data::soldiers[size_t(i)].portrait,
                          Data::soldiers[size_t(Data::currentMan)].portrait);
        }
        EXPECT_EQ(Data::currentMan, 3);
        EXPECT_TRUE(Data::reachedConfirmation);
        // Editing the second recruit from the confirmation: next goes straight back.
        Data::currentMan = 1;
        // Once the confirmation has been reached, the call returns false from any earlier recruit
        // too and does not step on to the next.
        EXPECT_FALSE(Data::toNextMan());
        EXPECT_EQ(Data::currentMan, 1);
    }
}

TEST_F(RecruitTest, ClassesWrapAndTheSameFaceSendsNoEvent) {
    Data::startCreation(1);
    // Classes run from 0 to 5, so 5 is the last one and the next step wraps to 0.
    Data::setCurrentSpecialization(5);
    Data::toNextSpecialization();
    EXPECT_EQ(Data::getCurrentSpecialization(), 0);
    Data::toPrevSpecialization();
    EXPECT_EQ(Data::getCurrentSpecialization(), 5);
    size_t sent = SentEvents().size();
    Data::setCurrentPortrait(Data::getCurrentPortrait());
    EXPECT_EQ(SentEvents().size(), sent);
    // One further, taken modulo 16, is sure to be a different face and stays in range: 15 becomes
    // 0.
    Data::setCurrentPortrait((Data::getCurrentPortrait() + 1) % 16);
    ASSERT_EQ(SentEvents().size(), sent + 1);
    EXPECT_NE(SentEvents().back().tag.find("changeface"), std::string::npos);
}

// The records a created squad leaves, read back by a new process on the same store.
TEST_F(RecruitTest, ACreatedSquadIsStoredWithAGunEachAndSelected) {
    TempDir dir;
    const auto file = dir / "settings.db";
    engine::ResetRegistry::ResetAll();
    MenuTest::SetUp();
    ASSERT_TRUE(engine::SettingsStore::Open(file));
    // Called for its effect: the hub is created now that the store is open.
    RurozData::Instance();
    engine::Random::SeedBoth(5);
    Data::startCreation(2);
    // Drawn classes would make the kit unpredictable, so the two that are checked below are fixed
    // here.
    Data::soldiers[0].specialization = 2;  // Zedezuer: frag and flash
    Data::soldiers[1].specialization = 1;  // Weapons sergeant: flash and medpack
    Data::squadName = "Team 1";
    // Copied because the reset below clears the creation data, and the reloaded records are
    // compared with these recruits.
    std::vector<Data::soldierInfo> recruits(Data::soldiers.begin(), Data::soldiers.end());
    size_t gunsBefore = RurozSaveDataGuns::GunSave().size();
    Data::createSquad();
    EXPECT_EQ(Data::squadIndex, -1);
    EXPECT_EQ(PlayerValues::CurrentlySelectedSquadIndex(), 2);
    EXPECT_EQ(RurozSaveDataGuns::GunSave().size(), gunsBefore + 4);
    // Written to the file before the reset; what is read afterwards can come from nowhere else.
    ASSERT_TRUE(engine::SettingsStore::Save());

    // Stands in for the new process: all state in memory is dropped, and the same file is opened
    // again.
    engine::ResetRegistry::ResetAll();
    MenuTest::SetUp();
    ASSERT_TRUE(engine::SettingsStore::Open(file));
    RurozData* hub = RurozData::Instance();
    EXPECT_TRUE(Squad(2)->isCreated) << ZiruvOrava::GetString("Squad2", "");
    EXPECT_EQ(Squad(2)->teamName, "Team 1");
    auto* selected = dynamic_cast<RurozSaveDataSquad*>(hub->GetSave("SelectedSquad"));
    EXPECT_EQ(selected->SquadIndex, 2);
    EXPECT_EQ(PlayerValues::CurrentlySelectedSquadIndex(), 2);
    std::set<int> gunIds;
    for (int k = 1; k <= 4; ++k) {
        RurozSaveDataSquaddie* s = Soldier(2, k);
        const auto& r = recruits[size_t(k - 1)];
        EXPECT_EQ(s->firstName, r.firstName);
        EXPECT_EQ(s->name, r.firstName + " " + r.lastName);
        EXPECT_EQ(s->specID, r.specialization);
        EXPECT_EQ(s->portrait, r.portrait);
        EXPECT_EQ(s->level, 1);
        EXPECT_EQ(s->accuracy, 52);
        EXPECT_EQ(s->health, 48);
        EXPECT_EQ(s->gun, "Prefab_G36C");
        EXPECT_EQ(s->helmet, "helmetMICH");
        EXPECT_EQ(s->experience, 0);
        // The soldier and his gun are stored apart and joined by `gunId`, so the link must still
        // hold after loading. The set of ids then shows that no two soldiers share a gun.
        const RurozGunSaveInfo* gun = RurozSaveDataGuns::GunSave().Find(s->gunId);
        ASSERT_NE(gun, nullptr) << "soldier " << k;
        EXPECT_EQ(gun->baseGunId, "Prefab_G36C");
        gunIds.insert(s->gunId);
    }
    EXPECT_EQ(gunIds.size(), 4u);
    // The class decides the two consumables: class 2 gets frag and flash, class 1 flash and
    // medpack.
    EXPECT_EQ(Soldier(2, 1)->invSlot0, "conGenericFragGrenade");
    EXPECT_EQ(Soldier(2, 1)->invSlot1, "conGenericFlashGrenade");
    EXPECT_EQ(Soldier(2, 2)->invSlot0, "conGenericFlashGrenade");
    EXPECT_EQ(Soldier(2, 2)->invSlot1, "conGenericMedpack");
}

// Completing marks the next detail panel as the first after creation (it rebuilds the menu models) and
// sets the legacy menu's faction flag and stat level by the squad made.
TEST_F(RecruitTest, CompletingFlagsTheNextDetailPanelAndSetsTheLegacyValues) {
    const struct {
        int squad;
        bool seals;
        int stats;
    } cases[] = {{1, true, 50}, {2, false, 100}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.squad);
        RurozDetailPanel::firstTimeAfterCreation() = false;
        // Each value starts as something the call must change: the flag as the opposite of the
        // expected one, and 75, which is neither 50 nor 100.
        DebugSoldiers::currDebugMans = !c.seals;
        DebugSoldiers::currDebugStats = 75;
        Data::startCreation(c.squad);
        Data::completeCreation();
        EXPECT_TRUE(RurozDetailPanel::firstTimeAfterCreation());
        EXPECT_EQ(DebugSoldiers::currDebugMans, c.seals);
        EXPECT_EQ(DebugSoldiers::currDebugStats, c.stats);
    }
}

TEST_F(RecruitTest, WhileASquadIsRecruitedEveryReaderSeesIt) {
    HaveSquad(1);
    PlayerValues::CurrentlySelectedSquadIndex(1);
    Data::startCreation(3);
    EXPECT_EQ(PlayerValues::CurrentlySelectedSquadIndex(), 3);
    // The squad being recruited hides the stored selection without overwriting it: with the index
    // back at -1, squad 1 is selected again.
    Data::squadIndex = -1;
    EXPECT_EQ(PlayerValues::CurrentlySelectedSquadIndex(), 1);
    // Nothing happens without a squad under way.
    Data::createSquad();
    EXPECT_FALSE(Squad(3)->isCreated);
}

class ReplacementTest : public RecruitTest {
protected:
    // Gives the dead soldier a good record and some kit, so that the test can tell what a
    // replacement loses (level, ratings, kills, experience) from what he inherits (gun, vest,
    // consumables).
    void Kill(int squad, int k) {
        RurozSaveDataSquaddie* s = Soldier(squad, k);
        s->firstName = "Dead" + std::to_string(k);
        s->lastName = "Man";
        s->isDead = true;
        s->level = 9;
        s->accuracy = 90;
        s->lifetimeKills = 12;
        s->experience = 400;
        s->gun = "Prefab_G36C";
        s->gunId = 7;
        s->vest = "vestRecon";
        s->invSlot0 = "conLockpick";
    }
};

TEST_F(ReplacementTest, TheFallenAreReplacedInTurnKeepingGunAndGear) {
    HaveSquad(1);
    PlayerValues::CurrentlySelectedSquadIndex(1);
    Kill(1, 2);
    Kill(1, 4);
    // No replacement is under way yet, so the search starts with the first soldier.
    Data::replacementIndex = -1;
    ASSERT_TRUE(Data::checkForNeededReplacement());
    // The index counts from 0 and the soldiers from 1: soldier 2 has index 1, and soldier 4 has
    // index 3 further down.
    EXPECT_EQ(Data::replacementIndex, 1);
    // Held apart from the record, whose first name is overwritten by the new man's below.
    EXPECT_EQ(Data::deadGuyFirstName, "Dead2");
    EXPECT_TRUE(Data::waitingToShowMessage);
    // From here on the setters write to the stored soldier and not to the recruit entries.
    Data::replacementMode = true;
    RurozSaveDataSquaddie* s = Soldier(1, 2);
    // The check alone has already reset these values, for example accuracy from 90 to 50, while
    // the soldier still counts as dead until he is saved.
    EXPECT_EQ(s->level, 1);
    EXPECT_EQ(s->accuracy, 50);
    EXPECT_EQ(s->lifetimeKills, 0);
    EXPECT_EQ(s->experience, 0);
    EXPECT_EQ(s->gun, "Prefab_G36C");
    EXPECT_EQ(s->gunId, 7);
    EXPECT_EQ(s->vest, "vestRecon");
    EXPECT_EQ(s->invSlot0, "conLockpick");
    EXPECT_TRUE(s->isDead) << "nothing is stored before the player goes on";

    // Names, face and class chosen on the panel are the ones saved: the class operations act on the
    // stored soldier, not on a stale recruit entry.
    Data::setCurrentFirstName("Ray");
    Data::setCurrentLastName("Stone");
    Data::setCurrentPortrait(11);
    Data::setCurrentSpecialization(3);
    Data::toNextSpecialization();
    EXPECT_EQ(Data::getCurrentSpecialization(), 4);
    // Stepping from 3 to 4 shows in the record at once, before the save.
    EXPECT_EQ(s->specID, 4);
    Data::saveReplacement();
    EXPECT_FALSE(s->isDead);
    EXPECT_EQ(s->name, "Ray Stone");
    EXPECT_EQ(s->portrait, 11);

    // The saved soldier is alive again, so the next check passes him over and finds soldier 4.
    // When he is saved too, the check returns false.
    ASSERT_TRUE(Data::checkForNeededReplacement());
    EXPECT_EQ(Data::replacementIndex, 3);
    Data::saveReplacement();
    EXPECT_FALSE(Data::checkForNeededReplacement());
    EXPECT_FALSE(Soldier(1, 4)->isDead);
}

}  // namespace
