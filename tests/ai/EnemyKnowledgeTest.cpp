/*
 * Checks what an enemy remembers of soldiers, sounds and deaths, and which events alert it. The
 * tests place characters on the marked cells of a small grid, call the enemy or its knowledge
 * directly and read the resulting lists back. The watching enemy's visible cells are written in by
 * hand, which fixes what counts as in or out of its sight. Calls on the character, such as
 * hearSound and enemyDied, can change its alert state as well as its knowledge, while the tests of
 * ageing and memory loss go to the knowledge object alone.
 */
#include <gtest/gtest.h>

#include <memory>

#include "ActionFixture.h"
#include "ai/EnemyCharacter.h"
#include "engine/random/Random.h"
#include "mission/RecEventEnemyAlerted.h"

namespace {

// An enemy at the west end of a corridor looking east along it; cell '3' lies beyond a wall, out of its
// sight.
class EnemyKnowledgeTest : public ActionTest {
protected:
    // The lower row is z = 0: '1' is at (0, 0), '2' at (4, 0) and '3' at (4, 1), just east of the
    // wall at (3, 1). A recording turn is begun before anything can be alerted, because one test
    // counts the recorded alerts.
    void SetUp() override {
        setGrid({"...#3...", "1...2..."});
        GameRecording::BeginTurn();
    }
    EnemyCharacter& watcher() {
        EnemyCharacter& e = foe('1');
        e.sight.directionOfView = 90;
        e.sight.angleOfView = 40;
        // Lists (1, 0) to (7, 0), the rest of the enemy's own row. Cell '3' at (4, 1) is left out,
        // so a noise there takes the out-of-sight path.
        for (int x = 1; x < 8; ++x) e.sight.visibleCells.push_back(&at(x, 0));
        return e;
    }
};

TEST_F(EnemyKnowledgeTest, ASoldierSeenTwiceKeepsOneEntryWithTheLatestCellAndFacing) {
    EnemyCharacter& e = watcher();
    PlayerCharacter& s = fighter('2');
    e.knowledge.seeSoldier(s);
    s.placeOnCell(at(5, 0));
    s.sight.directionOfView = 270;
    // A personality that gains full knowledge of what it sees keeps the partial entry, updated.
    e.knowledge.seeSoldier(s, true);
    // Asserted rather than expected, since indexing an empty list below would be undefined.
    ASSERT_EQ(e.knowledge.knownPlayerSoldiers.size(), 1u);
    const auto& entry = e.knowledge.knownPlayerSoldiers[0];
    EXPECT_EQ(entry.lastKnownCell, &at(5, 0));
    EXPECT_EQ(entry.lastKnownDirection, 270);
    EXPECT_FALSE(entry.hasFullKnowledge);
}

// The soldier goes from (4, 0) to (6, 0) between sightings, so the cell check fails if the entry
// keeps its first values.
TEST_F(EnemyKnowledgeTest, AFullKnowledgeEntryIsUpdatedRatherThanJoinedByAnother) {
    EnemyCharacter& e = watcher();
    PlayerCharacter& s = fighter('2');
    e.knowledge.seeSoldier(s, true);
    s.placeOnCell(at(6, 0));
    for (int i = 0; i < 3; ++i) e.knowledge.seeSoldier(s, true);
    ASSERT_EQ(e.knowledge.knownPlayerSoldiers.size(), 1u);
    EXPECT_TRUE(e.knowledge.knownPlayerSoldiers[0].hasFullKnowledge);
    EXPECT_EQ(e.knowledge.knownPlayerSoldiers[0].lastKnownCell, &at(6, 0));
}

TEST_F(EnemyKnowledgeTest, SoundsLastTwoTurnEndsAndDeathsTheirOwnCount) {
    EnemyCharacter& e = watcher();
    e.knowledge.hearSound(at(3, 0));
    // A death takes its lifetime from the personality at the moment it is observed. The one at (4,
    // 0) gets 2 and the one at (5, 0) gets 1, so after one forgetSounds only (4, 0) is left,
    // although the personality says 1 by then.
    e.personality->deathCellWeights.turnsRememberDeath = 2;
    e.knowledge.observeDeath(at(4, 0), e);
    e.personality->deathCellWeights.turnsRememberDeath = 1;
    e.knowledge.observeDeath(at(5, 0), e);
    e.knowledge.forgetSounds();
    EXPECT_EQ(e.knowledge.soundsHeard.size(), 1u) << "still known at the next turn's decision";
    ASSERT_EQ(e.knowledge.deathsAwareOf.size(), 1u);
    EXPECT_EQ(e.knowledge.deathsAwareOf[0].cell, &at(4, 0));
    e.knowledge.forgetSounds();
    EXPECT_TRUE(e.knowledge.soundsHeard.empty());
    EXPECT_TRUE(e.knowledge.deathsAwareOf.empty());
}

// Memory loss is counted, not flagged: two losses need two recoveries, so overlapping effects can
// end independently.
TEST_F(EnemyKnowledgeTest, MemoryLossTwiceEndedOnceStillHolds) {
    EnemyCharacter& e = watcher();
    e.knowledge.sufferMemoryLoss();
    e.knowledge.sufferMemoryLoss();
    e.knowledge.recoverFromMemoryLoss();
    EXPECT_TRUE(e.knowledge.isSufferingMemoryLoss());
    e.knowledge.recoverFromMemoryLoss();
    EXPECT_FALSE(e.knowledge.isSufferingMemoryLoss());
}

TEST_F(EnemyKnowledgeTest, ANoiseInSightAlertsWithoutMemoryOneOutOfSightIsRemembered) {
    EnemyCharacter& e = watcher();
    EXPECT_FALSE(e.hearSound(at(4, 0), false)) << "it will see whoever is there";
    EXPECT_TRUE(e.isAlerted);
    EXPECT_TRUE(e.knowledge.soundsHeard.empty());
    EXPECT_EQ(e.aim.cellRotatingToFace, &at(4, 0)) << "turned toward it while unalerted";

    // Cleared so that the check after the second noise cannot read the turn left by the first. The
    // enemy stays alerted from the first noise, which is the state the second one needs.
    e.aim.cellRotatingToFace = nullptr;
    EXPECT_TRUE(e.hearSound(cell('3'), false));
    ASSERT_EQ(e.knowledge.soundsHeard.size(), 1u);
    EXPECT_EQ(e.knowledge.soundsHeard[0].cellFrom, &cell('3'));
    EXPECT_EQ(e.aim.cellRotatingToFace, nullptr) << "an alerted enemy does not turn toward a noise";
}

// Differs from the second noise above only in the alert state: the same cell '3' now makes the
// enemy turn, because it was not alerted when it heard the noise.
TEST_F(EnemyKnowledgeTest, AnUnalertedEnemyTurnsTowardANoiseBehindIt) {
    EnemyCharacter& e = watcher();
    e.hearSound(cell('3'), false);
    EXPECT_NE(e.aim.cellRotatingToFace, nullptr);
    EXPECT_TRUE(e.isAlerted);
}

TEST_F(EnemyKnowledgeTest, ANoiseFromASoldierGivesKnowledgeOfHimToAnEnemyThatGainsIt) {
    EnemyCharacter& e = watcher();
    e.sight.directionOfView = 270;
    // Cell '2' is (4, 0), which watcher() lists as visible. Without clearing the list the noise
    // would count as seen and give no knowledge.
    e.sight.visibleCells.clear();
    PlayerCharacter& s = fighter('2');
    e.personality->specialKnowledge.gainsFullKnowledgeOfPlayersHeard = true;
    EXPECT_TRUE(e.hearSound(cell('2'), false));
    ASSERT_EQ(e.knowledge.knownPlayerSoldiers.size(), 1u);
    EXPECT_EQ(e.knowledge.knownPlayerSoldiers[0].soldier.get(), &s);
    EXPECT_TRUE(e.knowledge.knownPlayerSoldiers[0].hasFullKnowledge);
    // The knowledge of the soldier takes the place of the sound entry, so a true result from
    // hearSound does not imply that soundsHeard grew.
    EXPECT_TRUE(e.knowledge.soundsHeard.empty());
}

TEST_F(EnemyKnowledgeTest, EveryAlertOfAPatrollerResetsItsCountAndIsRecorded) {
    EnemyCharacter& e = watcher();
    e.myPatrolInfo = std::make_shared<EnemyCharacter::PatrolInfo>();
    e.myPatrolInfo->doesPatrol = true;
    e.becomeAlerted();
    // Set to 0 so that the 3 expected below can only come from the second alert, which must act
    // even though the enemy is already alerted.
    e.numTurnsToResumePatrol = 0;
    e.becomeAlerted();
    EXPECT_EQ(e.numTurnsToResumePatrol, 3);
    EXPECT_EQ(events<RecEventEnemyAlerted>().size(), 2u);
}

// Only the ghost flag changes between the two checks; the soldier stays at (4, 0), inside the
// visible cells.
TEST_F(EnemyKnowledgeTest, ASightingAlertsAndAGhostIsNeverSeen) {
    EnemyCharacter& e = watcher();
    PlayerCharacter& s = fighter('2');
    s.body.isGhost = true;
    EXPECT_FALSE(e.checkIfAlerted());
    EXPECT_FALSE(e.isAlerted);
    s.body.isGhost = false;
    EXPECT_TRUE(e.checkIfAlerted());
    EXPECT_TRUE(e.isAlerted);
    EXPECT_NE(e.knowledge.entryFor(s), nullptr);
}

TEST_F(EnemyKnowledgeTest, AWitnessOfADeathLearnsWhatTheDeadKnewAndIsAlerted) {
    EnemyCharacter& e = watcher();
    PlayerCharacter& s = fighter('3');
    EnemyCharacter& dead = foe('2');
    // The soldier is at '3', outside the witness's visible cells, so the entry checked below comes
    // from the dead enemy's knowledge.
    dead.knowledge.seeSoldier(s);
    e.enemyDied(dead);
    EXPECT_TRUE(e.isAlerted);
    EXPECT_NE(e.knowledge.entryFor(s), nullptr);
    ASSERT_EQ(e.knowledge.deathsAwareOf.size(), 1u) << "noted: it need not see a death to consider it";

    // An alerted witness that must see deaths does not note one.
    EnemyCharacter& other = foe('3');
    other.personality->deathCellWeights.needsToSeeDeathToConsiderIt = true;
    other.isAlerted = true;
    other.enemyDied(dead);
    EXPECT_TRUE(other.knowledge.deathsAwareOf.empty());
}

TEST_F(EnemyKnowledgeTest, InitialKnowledgePicksDistinctSoldiersOrKnowsThemAll) {
    for (int i = 0; i < 4; ++i) fighter(char('2'));
    EnemyCharacter& e = watcher();
    engine::Random::SeedBoth(7);
    // Asks for 9 of only 4 soldiers: picking must end when none is left, and a soldier picked
    // twice would not add an entry.
    e.personality->specialKnowledge.numRandomPlayerSoldiersHasFullKnowledgeOf = 9;
    e.learnInitialKnowledge(battle());
    EXPECT_EQ(e.knowledge.knownPlayerSoldiers.size(), 4u) << "stops once every soldier is picked";
    EXPECT_FALSE(e.isAlerted);

    // Knowing all soldiers alerts the enemy at once, whereas the random picks above left theirs
    // unalerted.
    EnemyCharacter& all = foe('3');
    all.personality->specialKnowledge.hasFullKnowledgeOfAllPlayerSoldiers = true;
    all.learnInitialKnowledge(battle());
    EXPECT_TRUE(all.isAlerted);
    ASSERT_EQ(all.knowledge.knownPlayerSoldiers.size(), 4u);
    for (const auto& entry : all.knowledge.knownPlayerSoldiers) EXPECT_TRUE(entry.hasFullKnowledge);
}

}  // namespace
