#pragma once

namespace engine::sdl {

// The sound device: an SDL2 audio device whose callback mixes the engine's voices (AudioOutput). Without a
// device (no sound card, no audio server) Open logs why and the game stays silent; nothing else changes.
class SdlAudio {
public:
    SdlAudio() = delete;

    // Opens the default device for 44.1 kHz float stereo (SDL converts when the device wants otherwise).
    static bool Open();
    // Call before SDL_Quit; it waits for a running mix to finish.
    static void Close();
    static bool isOpen();
    // The device's sample rate, 0 when closed.
    static int sampleRate();
};

}  // namespace engine::sdl
