/*
 * Makes sure an audio manager exists before the music calls, stops the music so the menu track
 * starts over, then loads the player data.
 */
#include "shell/debug/DemoMenuStart.h"

#include "engine/audio/AudioController.h"
#include "shell/LoadScreen.h"
#include "shell/SaveGame.h"

namespace DemoMenuStart {

void Run() {
    if (!engine::AudioController::DoesInstanceExist()) LoadScreen::CreateAudioManager();
    engine::AudioController::StopMusic();
    engine::AudioController::PlayMusic("MainMenu");
    SaveGame::Init();
}

}  // namespace DemoMenuStart
