#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneManager.h"
#include "engine/log/Log.h"
#include "menus/desktop/PCMainMenuScene.h"
#include "menus/legacy/LegacyMenuScene.h"
#include "menus/touch/RurozMenuScene.h"
#include "shell/FrontEnd.h"
#include "shell/FrontEndRegistry.h"
#include "shell/LoadScreen.h"
#include "support/EngineFixture.h"

namespace {

class FrontEndTest : public EngineTest {};

// The start's road: the option taken from the command line, the menus registered, then the front-end
// entered by its name from what they registered.
TEST_F(FrontEndTest, TheFrontEndIsPickedByNameFromWhatTheMenusRegistered) {
    struct Case {
        std::vector<std::string> args;
        bool extracted;
        bool applied;
        const char* menu;
        const char* first;
        const char* error;  // part of the message, "" when none
    };
    const Case cases[] = {
        {{"--headless"}, true, true, "RurozUI", "RurozUI", ""},
        {{"--front-end", "desktop", "--headless"}, true, true, "PCMainMenu", "PCMainMenu", ""},
        {{"--front-end", "legacy", "--frames", "3"}, true, true, "MainMenuVorn", "MainMenuVornSplash", ""},
        {{"--front-end", "desktop", "--front-end", "touch"}, true, true, "RurozUI", "RurozUI", ""},
        {{"--front-end", "phone"},
         true,
         false,
         "RurozUI",
         "RurozUI",
         "unknown front-end \"phone\" (touch, desktop, legacy, bare)"},
        {{"--front-end", "bare"},
         true,
         false,
         "RurozUI",
         "RurozUI",
         "the menu scene NoSuchMenu of the front-end bare is not built in"},
        {{"--front-end"}, false, false, "RurozUI", "RurozUI", "--front-end needs"},
        {{"--front-end", "--headless"}, false, false, "RurozUI", "RurozUI", "--front-end needs"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.back());
        engine::ResetRegistry::ResetAll();
        engine::Log::StartCapture();
        std::vector<std::string> args = c.args;
        std::string name = FrontEnd::kDefault, error;
        const bool extracted = FrontEnd::ExtractOption(args, name, error);
        EXPECT_EQ(extracted, c.extracted);
        RurozMenuScene::Register();
        PCMainMenuScene::Register();
        LegacyMenuScene::Register();
        FrontEndRegistry::Register("bare", {"NoSuchMenu", "NoSuchMenu"});
        if (extracted) {
            for (const std::string& a : args) EXPECT_NE(a, "--front-end") << "the option is taken out";
            EXPECT_EQ(FrontEnd::Apply(name, error), c.applied);
        }
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
        EXPECT_EQ(error.empty(), *c.error == '\0') << error;
        if (extracted && !c.applied) {
            EXPECT_TRUE(engine::Log::CaptureContains(c.error)) << "the error is logged";
        }
        EXPECT_EQ(LoadScreen::menuLevel, c.menu);
        EXPECT_EQ(LoadScreen::firstMenuLevel, c.first);
        engine::Log::TakeCapture();
    }
}

}  // namespace
