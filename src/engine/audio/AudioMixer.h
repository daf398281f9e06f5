#pragma once
#include <map>
#include <string>

namespace engine {

// The game's mixer: named attenuation parameters in decibels (0 = full volume, -80 = silent) that the
// audio categories and sources name as their output. "GameMusicAttn" and "GameSoundFxAttn" are exposed.
class AudioMixer {
public:
    static constexpr const char* kMusicAttenuation = "GameMusicAttn";
    static constexpr const char* kSoundFxAttenuation = "GameSoundFxAttn";
    static constexpr float kSilentDecibels = -80.0f;

    static constexpr const char* kMainName = "GameMixer";

    static AudioMixer& Main();
    // The mixer of a name (assets name their mixer); none for a name no mixer has.
    static AudioMixer* Find(const std::string& name);

    // False (and nothing changes) for a parameter the mixer does not expose or a value that is not a
    // number; values are clamped to [-80, 20] dB.
    bool SetFloat(const std::string& name, float decibels);
    bool GetFloat(const std::string& name, float& decibels) const;
    // The linear gain of a parameter: 1 for "" or an unknown name, 0 at -80 dB or below.
    float Gain(const std::string& name) const;
    // Every parameter back to 0 dB.
    void Reset();

private:
    AudioMixer();
    std::map<std::string, float> parameters_;
};

}  // namespace engine
