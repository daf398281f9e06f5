#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "TutorialFixture.h"
#include "campaign/CampaignRegistration.h"
#include "combat/CombatRegistration.h"
#include "engine/core/ObjectDocument.h"
#include "engine/core/SceneManager.h"
#include "engine/data/Resources.h"
#include "engine/random/Random.h"
#include "grid/GridTypes.h"
#include "mission/MissionTypes.h"
#include "presentation/view/ScreenBattleView.h"
#include "shell/PlayerValues.h"

namespace {

// The training level as the menu's training entry opens it: the level brings its own director.
void BuildTrainingLevel() {
    std::optional<nlohmann::json> level = engine::Resources::LoadJson("Levels/TutorialLand2/level");
    ASSERT_TRUE(level);
    engine::ObjectDocument::BuildScene(*level);
    engine::Object::Create("HUD")->AddComponent<Hud_TacOverlay>();
    engine::Object::Create("Battle")->AddComponent<GameManager>();
}

class TutorialLevelTest : public TutorialPlayTest {
protected:
    void SetUp() override {
        TutorialPlayTest::SetUp();
        RegisterRecords();
        RegisterCampaign();
        GridTypes::Register();
        MissionTypes::Register();
        ScreenBattleView::Register();
        engine::SceneManager::Register("TutorialLand2", BuildTrainingLevel);
        engine::Random::SeedBoth(7);
        PlayerValues::tutorialMode = true;
        ASSERT_TRUE(engine::SceneManager::LoadScene("TutorialLand2"));
        engine::Object* cameraObject = engine::Object::Create("Battle Camera");
        const GridManager& grid = *GridManager::gridManager;
        cameraObject->transform().setPosition(
            {float(grid.grid().cellsWide - 1) / 2, 40, float(grid.grid().cellsLong - 1) / 2});
        cameraObject->transform().setEulerAngles({90, 0, 0});
        camera_ = cameraObject->AddComponent<engine::Camera>();
        battle().gameCamera = cameraObject->AddComponent<GameCamera>();
        battle().gameCamera->pivot = engine::Object::Create("Camera pivot");
        RunFrames(2);  // the mission's set-up, then the director's first look at the camera
    }
};

// The enemies down at the end of each guided turn: enemies 2 and 3 in turn 2, on their scripted walk (a
// soldier's shot gives its target no turn toward him, so enemy 2 walks on into sight), enemy 4 in turn 3 and
// the last in turn 4.
const std::vector<std::vector<size_t>> kDownAfterTurn{
    {0, 1}, {0, 1, 2, 3}, {0, 1, 2, 3, 4}, {0, 1, 2, 3, 4, 5}};

TEST_F(TutorialLevelTest, TheFourGuidedTurnsWinTheTrainingMission) {
    ASSERT_TRUE(TutorialManager::i) << "the level holds the director";
    ASSERT_EQ(battle().state, GameManager::GameState::WaitForTutAction);
    ASSERT_EQ(battle().playerCharacters.size(), 4u);
    ASSERT_EQ(battle().enemyCharacters.size(), 6u);
    finishCameraLesson();
    ASSERT_EQ(director().state, State::SelectingPortrait);
    for (int turn = 1; turn <= 4; ++turn) {
        SCOPED_TRACE("turn " + std::to_string(turn));
        ASSERT_EQ(director().tutorialTurn, turn);
        for (int soldier = 3; soldier >= 0; --soldier) {
            playMove(soldier);
            expectPlannedAsScripted(turn, soldier);
        }
        ASSERT_EQ(director().state, State::WaitingToZedezu);
        breachAndPlay();
        for (size_t e = 0; e < battle().enemyCharacters.size(); ++e) {
            const std::vector<size_t>& down = kDownAfterTurn[size_t(turn - 1)];
            EXPECT_EQ(battle().enemyCharacters[e]->isDead(), std::count(down.begin(), down.end(), e) == 1)
                << "enemy " << e;
        }
        // The last enemy's fall ends turn 4 before the soldiers' long moves are through.
        if (turn < 4) expectSoldiersOnGoals(turn);
    }
    EXPECT_EQ(battle().state, GameManager::GameState::GameOver);
    EXPECT_TRUE(battle().hasWon());
    EXPECT_TRUE(battle().Validate().empty());
}

// Enemies 2 and 3 are met on the walk the script gives them in turn 2, not before: enemy 3 on his scripted
// cell, enemy 2 a step short of his.
TEST_F(TutorialLevelTest, TheScriptedEnemiesFallOnTheirScriptedWalk) {
    finishCameraLesson();
    for (int turn = 1; turn <= 2; ++turn) {
        for (int soldier = 3; soldier >= 0; --soldier) playMove(soldier);
        breachAndPlay();
    }
    const std::pair<int, int> scripted[] = {{10, 11}, {13, 7}};
    for (size_t e = 2; e <= 3; ++e) {
        GridCell* cell = battle().enemyCharacters[e]->MyGridCell();
        ASSERT_TRUE(cell);
        EXPECT_TRUE(battle().enemyCharacters[e]->isDead()) << "enemy " << e;
        EXPECT_LE(std::abs(cell->xCoordinate - scripted[e - 2].first), 1) << "enemy " << e;
        EXPECT_LE(std::abs(cell->zCoordinate - scripted[e - 2].second), 1) << "enemy " << e;
    }
}

}  // namespace
