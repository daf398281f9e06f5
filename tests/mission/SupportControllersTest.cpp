// The two support controllers no order builds: a stabilizing medic and a morale-boosting leader.
#include <gtest/gtest.h>

#include <cmath>

#include "TurnFixture.h"
#include "ai/controllers/MoraleBoostAI.h"
#include "ai/controllers/StabilizeAI.h"
#include "mission/GameRecording.h"
#include "mission/PlaybackShow.h"
#include "mission/RecEventRevive.h"
#include "support/AsciiGrid.h"

namespace {

using SupportControllersTest = TurnTest;

TEST_F(SupportControllersTest, AStabilizedSoldierStandsAfterThreeSecondsWithHalfHisHealth) {
    AsciiGrid grid({"...."});
    PlayerCharacter& medic = squaddie(grid.at(0, 0));
    PlayerCharacter& patient = squaddie(grid.at(2, 0));
    // An odd maximum shows the rounding: half of it is 75.5, and 76 is expected.
    patient.life.maxHealth = 151;
    patient.life.health = 0;
    patient.life.myCondition = Character::condition::dbno;
    // He starts a quarter turn away from the patient, so the later check on his facing proves that
    // the controller turned him.
    medic.sight.directionOfView = 180;
    formSquad();
    // The revive counted at the end is read from this turn's event list, so the turn is begun
    // before the controller acts.
    GameRecording::BeginTurn();
    StabilizeAI ai(medic, patient);
    ai.beginRound();
    EXPECT_FALSE(ai.ableToShoot);
    EXPECT_TRUE(medic.body.isFiddling);
    EXPECT_FLOAT_EQ(ai.angleToFace, 90) << "facing the patient to the east";
    // The clock is moved by hand. Stopping at 2.95 leaves room for the float error of summing
    // ticks, so no tick in this loop reaches 3 s.
    for (GameRecording::currRoundTime = 0; GameRecording::currRoundTime < 2.95f;
         GameRecording::currRoundTime += GameRecording::recordingDeltaTime)
        ai.nextFrameTick();
    EXPECT_FALSE(patient.isAlive()) << "not before 3 s";
    EXPECT_LT(std::fabs(medic.sight.directionOfView - 90), 1.5f) << "turned to him meanwhile";
    // Both ticks run at exactly 3 s, and the counts of one below cover the pair, so a repeated
    // tick must not heal or record him twice.
    GameRecording::currRoundTime = 3;
    ai.nextFrameTick();
    ai.nextFrameTick();
    EXPECT_TRUE(patient.isAlive());
    EXPECT_EQ(patient.life.health, 76) << "half of 151, rounded";
    EXPECT_TRUE(ai.ableToShoot);
    EXPECT_FALSE(medic.body.isFiddling);
    EXPECT_EQ(medic.specialActionsPerformed, 1) << "healed once";
    int revives = 0;
    for (const auto& event : *GameRecording::currentTurnEvents)
        revives += dynamic_cast<const RecEventRevive*>(event.get()) != nullptr;
    EXPECT_EQ(revives, 1);
}

TEST_F(SupportControllersTest, AMoraleBoostLiftsEverySoldierInTheGameUntilTheTurnEnds) {
    AsciiGrid grid({"...."});
    PlayerCharacter& leader = squaddie(grid.at(0, 0));
    PlayerCharacter& mate = squaddie(grid.at(1, 0));
    PlayerCharacter& fallen = squaddie(grid.at(2, 0));
    // He stays in the squad's list as the third soldier, which is why his icon is looked up at
    // index 2 and expected to be off.
    fallen.life.myCondition = Character::condition::dead;
    formSquad();
    // Taken before the boost, so that the check below measures the gain of 30 and not an absolute
    // accuracy.
    const int32_t before = mate.ModifiedAccuracy();
    MoraleBoostAI ai(leader);
    ai.beginRound();
    EXPECT_FALSE(ai.ableToShoot);
    EXPECT_EQ(mate.ModifiedAccuracy(), before + 30);
    EXPECT_EQ(leader.specialActionsPerformed, 1);
    EXPECT_TRUE(PlaybackShow::statusIcons[0]);
    EXPECT_TRUE(PlaybackShow::statusIcons[1]);
    EXPECT_FALSE(PlaybackShow::statusIcons[2]) << "the fallen get nothing";
    ai.endTurn();
    for (bool shown : PlaybackShow::statusIcons) EXPECT_FALSE(shown);
}

}  // namespace
