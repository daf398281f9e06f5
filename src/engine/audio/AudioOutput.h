#pragma once
#include <memory>

#include "engine/audio/AudioVoice.h"

namespace engine {

// The voices that reach the sound device. The game thread starts, updates and stops voices; the device's
// thread (src/engine/sdl/SdlAudio) calls Mix. Headless nobody mixes and voices merely wait to be stopped:
// when a sound ends is decided by its owner on the game's clock, not here.
class AudioOutput {
public:
    AudioOutput() = delete;

    static std::shared_ptr<AudioVoice> Start(std::shared_ptr<const AudioClip> clip, float gain, float pitch,
                                             bool loop);
    static void Set(const std::shared_ptr<AudioVoice>& voice, float gain, float pitch);
    static void Stop(const std::shared_ptr<AudioVoice>& voice);
    static void StopAll();
    static size_t voiceCount();

    // Mixes every voice into `frames` interleaved stereo frames at `outputRate` Hz. Sums up to 0.75 pass
    // unchanged; louder ones are bent smoothly to stay below 1.
    static void Mix(float* stereo, int frames, int outputRate);
};

}  // namespace engine
