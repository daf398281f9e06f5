#pragma once
#include <string>

namespace engine {

// A group of audio items sharing a volume and a pitch ("SFX", "Music"), routed through one mixer
// attenuation parameter. Changes apply at once to the sounds already playing in it.
class AudioCategory {
public:
    AudioCategory(std::string name, float volume = 1.0f, float pitch = 1.0f, std::string mixerParameter = "");

    const std::string& name() const { return name_; }
    float volume() const { return volume_; }
    // Clamped to [0, 1]; a value that is not a number is refused (logged).
    void setVolume(float volume);
    float pitch() const { return pitch_; }
    // Clamped to [0, 4]; a value that is not a number is refused (logged). Pitch also sets how fast a
    // sound plays, so at 0.1 a sound lasts ten times as long.
    void setPitch(float pitch);
    const std::string& mixerParameter() const { return mixerParameter_; }

private:
    std::string name_;
    float volume_;
    float pitch_;
    std::string mixerParameter_;
};

}  // namespace engine
