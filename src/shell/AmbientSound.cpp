/*
 * Starts a named sound at a volume clamped to 0 to 1, resets that volume or silence on each update
 * according to the time scale, and stops the sound on destruction.
 */
#include "shell/AmbientSound.h"

#include "engine/audio/AudioController.h"
#include "engine/math/Mathf.h"
#include "engine/time/Time.h"

namespace {
constexpr float kPausedTimeScale = 0.05f;
}

void AmbientSound::Start() {
    volume = engine::Mathf::Clamp01(volume);
    piss = engine::AudioController::Play(sfxName, volume);
}

// Muting leaves the sound running, so it is heard again without a restart.
void AmbientSound::Update() {
    if (engine::AudioObject* sound = piss.get())
        sound->setVolume(engine::Time::timeScale() < kPausedTimeScale ? 0.0f : volume);
}

void AmbientSound::OnDestroy() {
    if (engine::AudioObject* sound = piss.get()) sound->Stop();
}
