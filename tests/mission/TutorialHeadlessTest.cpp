#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "campaign/CampaignRegistration.h"
#include "combat/CombatRegistration.h"
#include "engine/core/Object.h"
#include "engine/core/ResetRegistry.h"
#include "engine/core/SceneManager.h"
#include "engine/data/Resources.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "grid/GridTypes.h"
#include "mission/BattleScene.h"
#include "mission/BattleScript.h"
#include "mission/MissionTypes.h"
#include "presentation/view/ScreenBattleView.h"
#include "support/EngineFixture.h"

namespace {

// The training level as `stackup --headless --level TutorialLand2` plays it.
class TutorialHeadlessTest : public EngineTest {
protected:
    void TearDown() override {
        engine::Resources::ClearOverrides();
        EngineTest::TearDown();
    }

    // The headless player's lines, once it has finished; the log's errors go to `errors`. A grid text
    // given stands in for the level's grid.
    std::vector<std::string> play(std::optional<int32_t> turns = std::nullopt, const std::string& grid = "") {
        engine::ResetRegistry::ResetAll();
        if (!grid.empty()) engine::Resources::SetOverride("Levels/TutorialLand2/grid", grid);
        RegisterRecords();
        RegisterCampaign();
        GridTypes::Register();
        MissionTypes::Register();
        ScreenBattleView::Register();
        BattleScene::Register();
        engine::Log::StartCapture();
        engine::Random::SeedBoth(5);
        BattleScene::Options options;
        options.level = "TutorialLand2";
        options.turns = turns;
        std::string error;
        if (!BattleScene::Open(options, error)) return {"open: " + error};
        if (!engine::SceneManager::LoadScene(BattleScene::kSceneName))
            return {"the battle scene did not load"};
        RunFrames(1);
        engine::Object* holder = engine::Object::Find("Battle script");
        if (!holder) return {"no battle script"};
        BattleScript& script = *holder->GetComponent<BattleScript>();
        for (int frame = 0; frame < 20000 && !script.finished; ++frame) RunFrames(1);
        std::istringstream log(engine::Log::TakeCapture());
        for (std::string line; std::getline(log, line);)
            if (line.find("error: ") != std::string::npos) errors += line + "\n";
        if (!script.finished) errors += "the run did not finish\n";
        return script.lines;
    }

    std::string errors;
};

bool startsWith(const std::string& s, const std::string& prefix) {
    return s.rfind(prefix, 0) == 0;
}

TEST_F(TutorialHeadlessTest, TheGuidedTurnsArePlayedToTheWin) {
    const std::vector<std::string> lines = play();
    EXPECT_EQ(errors, "");
    ASSERT_EQ(lines.size(), 5u);
    // Two enemies fall in turn 1 and two in turn 2 (a soldier's shot gives its target no turn toward him, so
    // enemy 2 stays in sight); enemy 4 falls in turn 3 and the last in turn 4.
    const char* kills[] = {"kills 2", "kills 2", "kills 1", "kills 1"};
    for (size_t t = 0; t < 4; ++t) {
        EXPECT_TRUE(startsWith(lines[t], "turn " + std::to_string(t + 1) + ": soldiers up 4/4")) << lines[t];
        EXPECT_NE(lines[t].find(kills[t]), std::string::npos) << lines[t];
    }
    EXPECT_TRUE(startsWith(lines[4], "mission over: won")) << lines[4];
}

TEST_F(TutorialHeadlessTest, TheTurnsToPlayStopTheTutorialToo) {
    const std::vector<std::string> lines = play(2);
    EXPECT_EQ(errors, "");
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_TRUE(startsWith(lines[2], "turns run out after 2")) << lines[2];
}

// A layout whose last turn's step on the way is off the route is refused rather than played wrong.
TEST_F(TutorialHeadlessTest, ALevelThatDoesNotAllowAPrescribedMoveEndsTheRunWithAnError) {
    std::optional<std::string> grid = engine::Resources::LoadText("Levels/TutorialLand2/grid");
    ASSERT_TRUE(grid);
    // The first grid row is z 32. The gap in the stub wall on x 20 moves from (20, 20) to (20, 19), so that
    // soldier 2's way west no longer leads through the cell the script names.
    std::istringstream in(*grid);
    std::string text, line;
    int row = -1;
    while (std::getline(in, line)) {
        if (row >= 0 && ++row == 32 - 20 + 1) line[20] = '#';
        if (row == 32 - 19 + 1) line[20] = '.';
        if (line == "rows:") row = 0;
        text += line + "\n";
    }
    const std::vector<std::string> lines = play(std::nullopt, text);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), "tutorial: the level does not allow the prescribed move of turn 4, soldier 2");
    EXPECT_NE(errors.find("turn 4, soldier 2"), std::string::npos) << errors;
}

}  // namespace
