#include <gtest/gtest.h>

#include "engine/store/SettingsStore.h"
#include "platform_sdk/HublanePlatformEditor.h"
#include "support/EngineFixture.h"

namespace {

using Editor = Hublane::PlatformEditor;

class DevelopmentBuildTest : public EngineTest {};

// Built as a development build: the tester switches follow the stored strings, and only "true" is on.
TEST_F(DevelopmentBuildTest, TheTesterSwitchesAreOnOnlyForTrue) {
    struct Case {
        const char* stored;  // nullptr: nothing stored
        bool on;
    } cases[] = {{nullptr, false}, {"true", true},   {"TRUE", false},
                 {"1", false},     {"false", false}, {" true", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored ? c.stored : "(none)");
        for (const char* key : {Editor::kCheatModeKey, Editor::kScreenshotModeKey}) {
            if (c.stored)
                engine::SettingsStore::SetString(key, c.stored);
            else
                engine::SettingsStore::DeleteKey(key);
            EXPECT_EQ(EditorTesterSwitch(key), c.on) << key;
        }
    }
}

}  // namespace
