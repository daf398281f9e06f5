#include <gtest/gtest.h>

#include "TutorialFixture.h"
#include "campaign/CampaignRegistration.h"
#include "combat/CombatRegistration.h"
#include "engine/core/ObjectDocument.h"
#include "engine/core/SceneManager.h"
#include "engine/data/Resources.h"
#include "engine/random/Random.h"
#include "grid/GridTypes.h"
#include "mission/MissionTypes.h"
#include "shell/PlayerValues.h"

namespace {

// The training level as the menu's training entry opens it, with the tactical camera looking straight
// down on it and its pivot beside it.
void BuildTrainingLevel() {
    std::optional<nlohmann::json> level = engine::Resources::LoadJson("Levels/TutorialLand2/level");
    ASSERT_TRUE(level);
    engine::ObjectDocument::BuildScene(*level);
    engine::Object::Create("HUD")->AddComponent<Hud_TacOverlay>();
    if (!TutorialManager::i) engine::Object::Create("Tutorial")->AddComponent<TutorialManager>();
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

TEST_F(TutorialLevelTest, TheTrainingLevelIsPlayedToItsEnd) {
    ASSERT_EQ(battle().state, GameManager::GameState::WaitForTutAction);
    ASSERT_EQ(battle().playerCharacters.size(), 4u);
    finishCameraLesson();
    ASSERT_EQ(director().state, State::SelectingPortrait);
    for (int turn = 1; turn <= 4 && battle().state != GameManager::GameState::GameOver; ++turn) {
        SCOPED_TRACE("turn " + std::to_string(turn));
        for (int soldier = 3; soldier >= 0; --soldier) playMove(soldier);
        ASSERT_EQ(director().state, State::WaitingToZedezu);
        breachAndPlay();
        // The last turn's cells on the way do not all lie on the soldiers' routes of this level, so some
        // of them are appended and end the move: only the first three turns end on the goals.
        if (turn < 4 && battle().state != GameManager::GameState::GameOver) expectSoldiersOnGoals(turn);
    }
    EXPECT_EQ(director().tutorialTurn, 5) << "all four guided turns played";
    EXPECT_TRUE(battle().Validate().empty());
}

}  // namespace
