#include "engine/sdl/SdlAudio.h"

#include <SDL.h>

#include <string>

#include "engine/audio/AudioOutput.h"
#include "engine/log/Log.h"

namespace engine::sdl {
namespace {

SDL_AudioDeviceID g_device = 0;
int g_rate = 0;
bool g_ownsSubsystem = false;

// Runs on SDL's audio thread. AudioOutput::Mix takes the voices' lock itself.
void SDLCALL MixCallback(void*, Uint8* stream, int bytes) {
    int frames = bytes / int(2 * sizeof(float));
    AudioOutput::Mix(reinterpret_cast<float*>(stream), frames, g_rate);
}

}  // namespace

bool SdlAudio::Open() {
    if (g_device) return true;
    if (!SDL_WasInit(SDL_INIT_AUDIO)) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            Log::Warning(std::string("audio: no sound (") + SDL_GetError() + "); the game runs silent");
            return false;
        }
        g_ownsSubsystem = true;
    }
    SDL_AudioSpec want{};
    want.freq = 44100;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = MixCallback;
    SDL_AudioSpec have{};
    // No changes allowed: SDL converts our float stereo to whatever the device takes.
    g_device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (!g_device) {
        Log::Warning(std::string("audio: no sound device (") + SDL_GetError() + "); the game runs silent");
        if (g_ownsSubsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        g_ownsSubsystem = false;
        return false;
    }
    g_rate = have.freq;
    SDL_PauseAudioDevice(g_device, 0);
    Log::Info("audio: playing through \"" +
              std::string(SDL_GetCurrentAudioDriver() ? SDL_GetCurrentAudioDriver() : "?") + "\" at " +
              std::to_string(g_rate) + " Hz");
    return true;
}

void SdlAudio::Close() {
    if (!g_device) return;
    // Closing waits for a running callback to return, so no mixing outlives the device.
    SDL_CloseAudioDevice(g_device);
    g_device = 0;
    g_rate = 0;
    if (g_ownsSubsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    g_ownsSubsystem = false;
}

bool SdlAudio::isOpen() {
    return g_device != 0;
}

int SdlAudio::sampleRate() {
    return g_rate;
}

}  // namespace engine::sdl
