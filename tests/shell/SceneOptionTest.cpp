/*
 * Checks the two steps behind the --scene option. Extract takes the option and its name out of the
 * argument list and leaves the rest in order; Apply then accepts or refuses the chosen scene and,
 * on success, sets the static LoadScreen::firstLoaded.
 */
#include <gtest/gtest.h>

#include "shell/LoadScreen.h"
#include "shell/SceneOption.h"
#include "shell/ShellTest.h"

namespace {

class SceneOptionTest : public ShellTest {};

TEST_F(SceneOptionTest, TheOptionTakesANameOnlyWhenOneFollowsIt) {
    struct Case {
        std::vector<std::string> args;
        bool given;
        std::string scene;
        std::vector<std::string> rest;
    };
    // In the third case the word after --scene is itself an option, so it is not taken as a name:
    // the option counts as given and --headless stays in the list.
    const Case cases[] = {
        {{"--headless", "--scene", "DebugTools"}, true, "DebugTools", {"--headless"}},
        {{"--scene"}, true, "", {}},
        {{"--scene", "--headless"}, true, "", {"--headless"}},
        {{"--frames", "5"}, false, "", {"--frames", "5"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = c.args;
        SceneOption::Choice choice;
        std::string error;
        ASSERT_TRUE(SceneOption::Extract(args, choice, error)) << error;
        EXPECT_EQ(choice.given, c.given);
        EXPECT_EQ(choice.scene, c.scene);
        EXPECT_EQ(args, c.rest);
    }
    std::vector<std::string> twice{"--scene", "A", "--scene", "B"};
    SceneOption::Choice choice;
    std::string error;
    EXPECT_FALSE(SceneOption::Extract(twice, choice, error));
}

TEST_F(SceneOptionTest, AKnownSceneCountsAsTheLoadingScenesFirstPassAnUnknownOneIsRefusedWithTheList) {
    std::string error;
    // The refusal comes first, while firstLoaded is still false, to show that it leaves the flag
    // alone.
    EXPECT_FALSE(SceneOption::Apply({true, "NoSuchScene"}, error));
    EXPECT_NE(error.find("SqlRecordsTest"), std::string::npos);
    EXPECT_FALSE(LoadScreen::firstLoaded);
    EXPECT_TRUE(SceneOption::Apply({true, "DemoMap"}, error));
    EXPECT_TRUE(LoadScreen::firstLoaded);
    // The spaces around each name keep "DemoQuickStart" from being found inside "DemoQuickStart2".
    for (const char* name : {"SqlRecordsTest", "DebugTools", "DemoQuickStart", "DemoQuickStart2", "DemoMap",
                             "PathRunnerTest", "MeshHelpersTest", "SkinnedMergeTest", "AnimationDemo",
                             "AnimationDemo2", "AnimationDemo3", "AnimationDemo4"})
        EXPECT_NE(SceneOption::ListText().find(std::string("  ") + name + " "), std::string::npos) << name;
}

}  // namespace
