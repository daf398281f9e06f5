/*
 * Prepares a clean start for the menu: settings of a matching version, normal time and menu music.
 */
#include "shell/KillSettingsStore.h"

#include <string>

#include "engine/audio/AudioController.h"
#include "engine/log/Log.h"
#include "engine/store/SettingsStore.h"
#include "engine/time/Time.h"
#include "shell/LoadScreen.h"

void KillSettingsStore::Start() {
    using engine::SettingsStore;
    // A store without the key counts as -1, so even version 0 wipes it once.
    if (SettingsStore::GetInt("DataVersion", -1) < version) {
        SettingsStore::DeleteAll();
        // Written after DeleteAll, which would otherwise remove it and cause a wipe at each start.
        SettingsStore::SetInt("DataVersion", version);
        engine::Log::Info("Deleting SettingsStore, data version changed to " + std::to_string(version));
    }
    engine::Time::setTimeScale(1);
    if (!engine::AudioController::DoesInstanceExist()) LoadScreen::CreateAudioManager();
    engine::AudioController::StopMusic();
    engine::AudioController::SetMusicPlaylist({"MainMenu", "MainMenu2"});
    engine::AudioController::PlayMusicPlaylist();
}
