#include <gtest/gtest.h>

#include <string>

#include "HeadlessBattleFixture.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/random/Random.h"
#include "mission/GameManager.h"
#include "mission/Room.h"
#include "shell/LoadScreen.h"
#include "shell/ShellScenes.h"

// One process plays battle after battle (the first hour of play does): the second battle is set up on its
// own level alone, whatever the first one left.
class BattleAfterBattleTest : public HeadlessBattleTest {
protected:
    static BattleScript* openLevel(const std::string& level) {
        engine::Random::SeedBoth(3);
        BattleScene::Options options;
        options.level = level;
        std::string error;
        BattleScript* script = openBattle(options, error);
        EXPECT_TRUE(script) << level << ": " << error;
        return script;
    }

    // Every room the battle knows is one of its own scene, with its index in the list.
    static void expectOwnRooms(const std::string& level) {
        SCOPED_TRACE(level);
        ASSERT_TRUE(GameManager::m);
        ASSERT_TRUE(Room::allRooms());
        const std::vector<Room*> found = engine::World::FindObjectsOfType<Room>(true);
        EXPECT_EQ(*Room::allRooms(), found);
        for (size_t i = 0; i < found.size(); ++i) EXPECT_EQ(found[i]->roomId, int32_t(i));
    }
};

// A battle scene loaded straight over another one, as a tool or a test may load it.
TEST_F(BattleAfterBattleTest, ASecondBattleSetsUpOnItsOwnRooms) {
    for (const char* level : {"Killhouse", "Killhouse_Hunt_01", "Killhouse"}) {
        ASSERT_TRUE(openLevel(level));
        expectOwnRooms(level);
        EXPECT_EQ(GameManager::m->playerCharacters.size(), 4u);
        RunFrames(120);
    }
}

// The game's way: the battle is left for the loading scene, which then loads the next battle.
TEST_F(BattleAfterBattleTest, TheLoadingSceneBetweenTwoBattles) {
    ShellScenes::Register();
    ASSERT_TRUE(openLevel("Killhouse"));
    RunFrames(120);
    BattleScene::Options next;
    next.level = "Killhouse_Hunt_01";
    std::string error;
    ASSERT_TRUE(BattleScene::Open(next, error)) << error;
    LoadScreen::firstLoaded = true;
    LoadScreen::levelToLoad = BattleScene::kSceneName;
    ASSERT_TRUE(engine::SceneManager::LoadScene(ShellScenes::kLoading));
    for (int frame = 0; frame < 3000 && engine::SceneManager::ActiveSceneName() != BattleScene::kSceneName;
         ++frame)
        RunFrames(1);
    ASSERT_EQ(engine::SceneManager::ActiveSceneName(), BattleScene::kSceneName);
    RunFrames(1);
    expectOwnRooms(next.level);
}
