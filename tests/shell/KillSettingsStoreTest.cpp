/*
 * Checks the component that compares its version with the "DataVersion" kept in the settings store
 * and wipes the store when they differ. Each test fills the store, runs the component once through
 * Run, and reads back the store, the log or the audio state.
 */
#include "StartUpTest.h"
#include "shell/KillSettingsStore.h"

namespace {

class KillSettingsStoreTest : public StartUpTest {
protected:
    // The object is inactive while the component is added, so its version is set before activation
    // lets the start-up callbacks read it.
    static void Run(int32_t version) {
        engine::Object* o = engine::Object::Create("Kill");
        o->SetActive(false);
        o->AddComponent<KillSettingsStore>()->version = version;
        o->SetActive(true);
        RunFrames(1);
    }
};

TEST_F(KillSettingsStoreTest, TheSameVersionDeletesNothingAndLogsNothing) {
    engine::SettingsStore::SetInt("DataVersion", 3);
    engine::SettingsStore::SetInt("CurrentlySelectedSquad", 2);
    Run(3);
    EXPECT_EQ(engine::SettingsStore::GetInt("CurrentlySelectedSquad"), 2);
    EXPECT_FALSE(engine::Log::CaptureContains("Deleting SettingsStore"));
}

TEST_F(KillSettingsStoreTest, AHigherVersionWipesTheStoreAndStoresIt) {
    engine::SettingsStore::SetInt("DataVersion", 3);
    // Squad1 stands for saved data that has to go, while the new version number must be in the
    // store after the wipe.
    engine::SettingsStore::SetString("Squad1", "{}");
    Run(4);
    EXPECT_FALSE(engine::SettingsStore::HasKey("Squad1"));
    EXPECT_EQ(engine::SettingsStore::GetInt("DataVersion"), 4);
    EXPECT_TRUE(engine::Log::CaptureContains("Deleting SettingsStore, data version changed to 4"));
}

// A missing version is not taken for version 0: the first Run(0) wipes and records 0, and the
// second finds 0 and leaves the new value in place.
TEST_F(KillSettingsStoreTest, AStoreWithoutAVersionIsWipedOnce) {
    engine::SettingsStore::SetInt("TimesAppLaunched", 9);
    Run(0);
    EXPECT_FALSE(engine::SettingsStore::HasKey("TimesAppLaunched"));
    engine::SettingsStore::SetInt("TimesAppLaunched", 1);
    Run(0);
    EXPECT_EQ(engine::SettingsStore::GetInt("TimesAppLaunched"), 1);
}

TEST_F(KillSettingsStoreTest, RestartsTheMenuMusicAtNormalSpeed) {
    // The scale left by a slowed game must not carry over into the menu.
    engine::Time::setTimeScale(0.0001f);
    Run(1);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    ASSERT_TRUE(engine::AudioController::DoesInstanceExist());
    EXPECT_EQ(engine::AudioController::musicPlaylist(), (std::vector<std::string>{"MainMenu", "MainMenu2"}));
    EXPECT_TRUE(engine::AudioController::isPlaylistPlaying());
    EXPECT_FALSE(engine::AudioLog::OfKind(engine::AudioLogEntry::Kind::StopMusic).empty());
}

}  // namespace
