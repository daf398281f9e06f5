/*
 * Tests the state a player's soldier keeps about himself: starting health and armour, going down
 * after death, leaving the battle, changing cells and judging a shot. Each test draws a small
 * AsciiGrid, stands a soldier on it, writes the fields a method reads, calls it and compares what
 * changed. The down mode, the game mode and the recorded turn are static members of GameManager
 * and GameRecording, so the tests that need them set them before the call.
 */
#include <gtest/gtest.h>

#include <optional>

#include "CombatantFixture.h"
#include "combat/equipment/Helmet.h"
#include "combat/equipment/TorsoWear.h"
#include "mission/GameRecording.h"
#include "mission/Zone.h"
#include "shell/SaveGame.h"
#include "support/AsciiGrid.h"

namespace {

using Spec = CharacterInfo::EnumeratedSpec;
using PlayerCharacterTest = CombatantTest;

TEST_F(PlayerCharacterTest, PatchesOnHealthAndArmour) {
    AsciiGrid grid({"..."});
    auto& s = soldier(grid.at(0, 0));
    struct Case {
        int patch1, patch2, health, armour, wantHealth, wantArmour;
    };
    // With patch 12 alone 140 x 1.25 = 175, but beside patch 2 it leaves 140 x 1.05 = 147. Patch 2
    // works from either slot and also adds to the armour; patch 1 changes neither value.
    for (Case c :
         {Case{2, -1, 140, 40, 147, 82},  // armour 40 + R(42)
          Case{2, 12, 140, 40, 147, 82},  // the breach patch never takes the 1.25
          Case{-1, 2, 140, 30, 147, 61},  // 1.05f x 30 is below 31.5: 30 gains 31
          Case{12, -1, 140, 40, 175, 40}, Case{27, 29, 140, 40, 184, 40},  // R(R(175) x 1.05) = R(183.75)
          Case{1, -1, 140, 40, 140, 40}}) {
        s.record.myInfo->patchID = c.patch1;
        s.record.myInfo->patchID2 = c.patch2;
        // applyHealthPatches reads and overwrites these two fields, so each pass needs fresh
        // values; otherwise the second case would start from 147 and 82.
        s.life.maxHealth = c.health;
        s.life.maxArmor = c.armour;
        s.applyHealthPatches();
        EXPECT_EQ(s.life.maxHealth, c.wantHealth) << c.patch1 << "," << c.patch2;
        EXPECT_EQ(s.life.maxArmor, c.wantArmour) << c.patch1 << "," << c.patch2;
    }
}

TEST_F(PlayerCharacterTest, InitSetsHealthArmourViewAndMoveDistance) {
    AsciiGrid grid({"..."});
    auto& s = soldier(grid.at(0, 0), Spec::Intelligence, 15);
    s.record.myInfo->health.rating = 20;  // 3 x 20 + 50 = 110
    // Vest and helmet count twice: their 20 + 10 joins the 110 to make 140 health before the
    // patch, and the same 30 is the armour that patch 2 raises by 31.
    auto* vest = make<TorsoWear>("Vest");
    vest->health = 20;
    vest->speedImpact = 1;
    auto* helmet = make<Helmet>("Helmet");
    helmet->health = 10;
    helmet->speedImpact = 1;
    s.gear.myVest = vest;
    s.gear.myHelmet = helmet;
    s.record.myInfo->patchID = 2;
    s.record.myAlignment = Character::alignment::hostage;
    s.Init();
    EXPECT_EQ(s.life.maxHealth, 147);  // R(1.05 x 140)
    EXPECT_EQ(s.life.maxArmor, 61);
    EXPECT_EQ(s.life.health, 147);
    EXPECT_EQ(s.life.visualHealth, 147);
    EXPECT_EQ(s.record.myAlignment, Character::alignment::player);
    // The class patch makes him a breach specialist: no Intelligence widening of the cone.
    EXPECT_EQ(s.sight.angleOfView, SaveGame::outerViewCone);
    EXPECT_EQ(s.sight.rigidVisionConeAngle, SaveGame::innerViewCone);
    EXPECT_NEAR(s.place.maxPathDistance, 15.06f + 2, 0.01f);
    EXPECT_TRUE(s.look.initialized);
    ASSERT_TRUE(s.place.virtuaMan);
    EXPECT_EQ(s.place.virtuaMan->name(), "virtua Soldier");

    // The same specialty and level without a patch get the cone that is 10 wider. With no gear put
    // on him, 200 is what a health rating of 50 gives: 3 x 50 + 50.
    auto& analyst = soldier(grid.at(1, 0), Spec::Intelligence, 15);
    analyst.Init();
    EXPECT_EQ(analyst.sight.angleOfView, SaveGame::outerViewCone + 10);
    EXPECT_EQ(analyst.life.maxHealth, 200);
}

TEST_F(PlayerCharacterTest, TheDownTimerCountsSimulationTicks) {
    AsciiGrid grid({"..."});
    auto& s = soldier(grid.at(0, 0));
    s.life.myCondition = Character::condition::dead;
    GameRecording::BeginTurn();
    GameRecording::recordedTurnIndex = 1;
    GameRecording::currRoundTime = 2;

    GameManager::dbnoMode = false;
    // These five ticks must leave timeDeadFor at 0; had they been counted, the first tick in the
    // mode could already bring him down.
    for (int i = 0; i < 5; ++i) s.deathTick();
    EXPECT_EQ(s.life.myCondition, Character::condition::dead) << "without the mode the dead stay dead";
    EXPECT_EQ(s.life.timeDeadFor, 0);

    // Ticks of 1/30 s: down on the second, whatever the frame rate.
    GameManager::dbnoMode = true;
    s.life.health = 12;
    s.deathTick();
    EXPECT_EQ(s.life.myCondition, Character::condition::dead);
    s.deathTick();
    EXPECT_EQ(s.life.myCondition, Character::condition::dbno);
    EXPECT_EQ(s.life.health, 0);
    EXPECT_EQ(s.life.timeDeadFor, 0);
    EXPECT_EQ(s.life.timeDbno, 7);
    EXPECT_TRUE(s.isOutOfTheGame()) << "a down soldier counts as out";
    ASSERT_EQ(GameRecording::currentTurnEvents->size(), 1u);
    EXPECT_NE(dynamic_cast<RecEventDbno*>(GameRecording::currentTurnEvents->front().get()), nullptr);
}

TEST_F(PlayerCharacterTest, OutOfTheGameAndSkin) {
    AsciiGrid grid({"..."});
    auto& s = soldier(grid.at(0, 0));
    EXPECT_FALSE(s.isOutOfTheGame());
    s.isExtracted = true;
    EXPECT_TRUE(s.isOutOfTheGame());
    s.isExtracted = false;
    // The condition alone does not decide: with timeDeadFor at 5 he is still in the game, while
    // the down timer's test finds him out with timeDeadFor at 0 and the mode on.
    s.life.myCondition = Character::condition::dbno;
    s.life.timeDeadFor = 5;
    EXPECT_FALSE(s.isOutOfTheGame());
    s.life.myCondition = Character::condition::permadead;
    EXPECT_TRUE(s.isOutOfTheGame());

    for (int portrait = 0; portrait < 16; ++portrait) {
        bool dark = portrait == 2 || (portrait >= 7 && portrait <= 10);
        EXPECT_EQ(PlayerCharacter::IsWhiteGuy(portrait), !dark) << portrait;
    }
}

TEST_F(PlayerCharacterTest, EnteringACellMovesOccupancyOnceAndTheExitExtracts) {
    AsciiGrid grid({"....", "...."});
    auto& s = soldier(grid.at(0, 0));
    s.onNewCell(grid.at(1, 0));
    EXPECT_EQ(s.place.gridX, 1);
    EXPECT_TRUE(grid.at(0, 0).occupants.empty());
    EXPECT_EQ(grid.at(1, 0).occupants.size(), 1u);
    s.onNewCell(grid.at(1, 0));
    EXPECT_EQ(grid.at(1, 0).occupants.size(), 1u);
    EXPECT_EQ(grid.manager().Validate(), std::vector<std::string>{});

    auto* exit = make<Zone>("Exit");
    // Both corners belong to the zone, which covers column 3 in rows 0 and 1: (2, 1) lies just
    // outside it and (3, 1) is its last cell.
    exit->bottomLeftCellVec = {{3, 0}};
    exit->upperRightCellVec = {{3, 1}};
    battle().extractionZone = exit;
    GameManager::currGameMode = int(GameManager::GameMode::Extraction);
    s.onNewCell(grid.at(2, 1));
    EXPECT_FALSE(s.isExtracted);
    s.onNewCell(grid.at(3, 1));
    EXPECT_TRUE(s.isExtracted);
    EXPECT_TRUE(grid.at(2, 1).occupants.empty());
    // Extraction takes him off the grid: he leaves (2, 1) and is not entered in (3, 1).
    EXPECT_TRUE(grid.at(3, 1).occupants.empty());
    EXPECT_TRUE(s.isOutOfTheGame());
}

TEST_F(PlayerCharacterTest, ShootingTestFollowsSightOrTheTurn) {
    AsciiGrid grid({"........", "........"});
    auto& s = soldier(grid.at(0, 0));
    auto& e = enemy(grid.at(6, 0));
    EXPECT_FALSE(s.checkIfCanShootAtPerson(e));
    s.aim.cellRotatingToFace = &grid.at(6, 0);
    EXPECT_TRUE(s.checkIfCanShootAtPerson(e)) << "the cell he is turning to";
    s.aim.rotatingToFaceGuy = true;
    EXPECT_FALSE(s.checkIfCanShootAtPerson(e));

    // The sight update sees the enemy down a clear line in the cone.
    s.aim.rotatingToFaceGuy = false;
    // With the turn's cell cleared, sight alone can allow the shot. Until the cells are
    // recalculated he has not seen the enemy, as the first check showed.
    s.aim.cellRotatingToFace = nullptr;
    s.sight.directionOfView = s.sight.desiredDirectionOfView = 90;
    s.recalculateVisibleCells();
    EXPECT_TRUE(s.checkIfCanShootAtPerson(e));
    EXPECT_EQ(s.sight.cellLastRecalculatedAt, &grid.at(0, 0));
}

}  // namespace
