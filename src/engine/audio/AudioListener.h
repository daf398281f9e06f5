#pragma once

namespace engine {

// The global listener volume: the master gain over every sound, in [0, 1].
class AudioListener {
public:
    AudioListener() = delete;
    static float volume() { return volume_; }
    // Clamped to [0, 1]; a value that is not a number is refused (logged) and the volume stays.
    static void setVolume(float volume);

private:
    static inline float volume_ = 1.0f;
};

}  // namespace engine
