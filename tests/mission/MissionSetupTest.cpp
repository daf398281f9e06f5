#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "ai/EnemyCharacter.h"
#include "ai/EnemySpawnPoint.h"
#include "combat/CombatRegistration.h"
#include "combat/PlayerCharacter.h"
#include "combat/Squad.h"
#include "mission/Zone.h"
#include "engine/core/Object.h"
#include "engine/core/ObjectDocument.h"
#include "engine/data/Resources.h"
#include "engine/random/Random.h"
#include "grid/GridCell.h"
#include "grid/GridManager.h"
#include "grid/GridTypes.h"
#include "mission/GameManager.h"
#include "mission/LevelManager.h"
#include "mission/MissionTypes.h"
#include "mission/PlayerSpawnPoint.h"
#include "platform_sdk/Hublane.h"
#include "presentation/hud/Hud_TacOverlay.h"
#include "shell/PlayerValues.h"
#include "shell/VykTimer.h"
#include "support/GridTest.h"

namespace {

using State = GameManager::GameState;

class MissionSetupTest : public GridTest {
protected:
    void SetUp() override {
        GridTest::SetUp();
        RegisterRecords();
        GridTypes::Register();
        MissionTypes::Register();
        engine::Random::SeedBoth(7);
    }

    // Builds Killhouse and its battle controller and HUD; the first frame runs the set-up.
    GameManager& loadKillhouse(const char* extraLevel = nullptr) {
        auto document = engine::Resources::LoadJson(extraLevel ? extraLevel : "Levels/Killhouse/level");
        EXPECT_TRUE(document);
        engine::ObjectDocument::BuildScene(*document);
        engine::Object::Create("HUD")->AddComponent<Hud_TacOverlay>();
        auto* battle = engine::Object::Create("Battle")->AddComponent<GameManager>();
        RunFrames(1);
        return *battle;
    }

    static std::vector<std::pair<int, int>> cellsOf(const GameManager& gm) {
        std::vector<std::pair<int, int>> cells;
        for (const auto& pc : gm.playerCharacters) {
            GridCell* c = pc->MyGridCell();
            cells.emplace_back(c ? c->xCoordinate : -1, c ? c->zCoordinate : -1);
        }
        return cells;
    }
};

TEST_F(MissionSetupTest, AHuntStacksTheSquadAtTheSelectedDoorAndSpawnsTheDifficultysEnemies) {
    // difficulty -> enemies the level's layout for it places (very hard adds one guaranteed point)
    const std::vector<std::pair<int, size_t>> cases{{1, 4}, {2, 5}, {3, 6}, {4, 7}, {5, 8}};
    for (auto [difficulty, enemies] : cases) {
        engine::ResetRegistry::ResetAll();
        SetUp();
        GameManager::difficulty = difficulty;
        GameManager& gm = loadKillhouse();
        SCOPED_TRACE("difficulty " + std::to_string(difficulty));
        EXPECT_EQ(gm.state, State::SelectingDoors);
        EXPECT_FLOAT_EQ(gm.betweenTurnCountdown, 2);
        EXPECT_TRUE(gm.isFirstTurn);
        EXPECT_FALSE(GameManager::dbnoMode) << "the controller clears it on creation";
        ASSERT_EQ(gm.playerCharacters.size(), 4u);
        const std::vector<std::pair<int, int>> stack{{4, 14}, {5, 14}, {6, 14}, {7, 14}};
        EXPECT_EQ(cellsOf(gm), stack);
        std::set<GridCell*> enemyCells;
        ASSERT_EQ(gm.enemyCharacters.size(), enemies);
        for (size_t i = 0; i < gm.enemyCharacters.size(); ++i) {
            const EnemyCharacter& e = *gm.enemyCharacters[i];
            EXPECT_EQ(e.recordingId, int32_t(i));
            EXPECT_EQ(e.gameObject()->name(), "Bad Man " + std::to_string(i));
            EXPECT_TRUE(e.isHidden);
            EXPECT_EQ(e.myInfo->accuracy.rating, 40 + 5 * (difficulty - 1));
            EXPECT_GT(e.health, 0);
            ASSERT_TRUE(e.MyGridCell());
            enemyCells.insert(e.MyGridCell());
            EXPECT_NE(e.MyGridCell()->MyRoom(), nullptr) << "every enemy stands in a room";
        }
        EXPECT_EQ(enemyCells.size(), enemies) << "no two enemies share a spawn point";
        for (size_t i = 0; i < 4; ++i) {
            const PlayerCharacter& pc = *gm.playerCharacters[i];
            EXPECT_EQ(pc.recordingId, int32_t(i));
            EXPECT_EQ(pc.placeInStack, int32_t(i));
            EXPECT_EQ(pc.voiceType, GameManager::kVoicePrefixes[i]);
            EXPECT_EQ(pc.enemyKills.size(), enemies);
            EXPECT_FLOAT_EQ(pc.directionOfView, 270);
            EXPECT_EQ(pc.entryDoor, GridManager::current()->getCell(3, 13));
            EXPECT_GT(pc.maxHealth, 0);
        }
        ASSERT_TRUE(gm.playerSquad);
        EXPECT_EQ(gm.playerSquad->characters.size(), 4u);
        EXPECT_TRUE(gm.Validate().empty());
    }
}

TEST_F(MissionSetupTest, ASeededSetUpRepeatsAndSeedsTheShotGeneratorFromTheGameStream) {
    auto run = [&] {
        engine::ResetRegistry::ResetAll();
        SetUp();
        GameManager& gm = loadKillhouse();
        std::vector<std::pair<int, int>> enemies;
        for (const auto& e : gm.enemyCharacters) enemies.emplace_back(e->gridX, e->gridZ);
        return std::make_pair(enemies, gm.rand.genrand_int32());
    };
    auto first = run();
    EXPECT_EQ(run(), first);
}

TEST_F(MissionSetupTest, AnExtractionPlacesTheSoldiersOnDistinctStartsAndPicksTheZone) {
    GameManager::currGameMode = int(GameManager::GameMode::Extraction);
    GameManager& gm = loadKillhouse();
    EXPECT_EQ(gm.state, State::SelectingDoors);
    ASSERT_TRUE(gm.extractionZone);
    EXPECT_EQ(gm.extractionCellVisuals.size(), 9u);
    std::set<std::pair<int, int>> starts{{2, 6}, {6, 7}, {13, 6}, {17, 6}};
    std::vector<std::pair<int, int>> cells = cellsOf(gm);
    const std::set<std::pair<int, int>> taken(cells.begin(), cells.end());
    EXPECT_EQ(taken, starts);
    EXPECT_TRUE(gm.levelManager->extractionESpawns.empty()) << "used starts leave the (easy) list";
    EXPECT_FALSE(gm.revealingDudes);
    EXPECT_TRUE(gm.enemyCharacters.front()->isAlerted);
}

TEST_F(MissionSetupTest, TheTutorialSeedsTheShotsWith666AndWaitsForTheDirector) {
    PlayerValues::tutorialMode = true;
    GameManager& gm = loadKillhouse();
    EXPECT_EQ(gm.state, State::WaitForTutAction);
    engine::MersenneTwister expected(666u);
    EXPECT_EQ(gm.rand.genrand_int32(), expected.genrand_int32());
    const std::vector<std::pair<int, int>> stack{{4, 14}, {5, 14}, {6, 14}, {7, 14}};
    EXPECT_EQ(cellsOf(gm), stack);
    EXPECT_FALSE(Hud_TacOverlay::tacOverlay->nextTurnIndicatorShown);
}

TEST_F(MissionSetupTest, AUavSweepRevealsEveryEnemyThenOpensTheDoorSelection) {
    GameManager::useUav = true;
    GameManager& gm = loadKillhouse();
    EXPECT_EQ(gm.state, State::UavReveal);
    EXPECT_FALSE(GameManager::useUav);
    EXPECT_TRUE(gm.usedUAV);
    for (int i = 0; i < 600 && gm.state == State::UavReveal; ++i) RunFrames(1);
    EXPECT_EQ(gm.state, State::SelectingDoors);
    for (const auto& e : gm.enemyCharacters) EXPECT_FALSE(e->isHidden);
    ASSERT_FALSE(Hublane::sentEvents().empty());
    EXPECT_EQ(Hublane::sentEvents().back().tag, "{hublane:event.usesuav:soldier uses UAV}");
}

}  // namespace
