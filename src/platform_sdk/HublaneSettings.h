#pragma once
#include <optional>
#include <string>

namespace engine {
class AudioMixer;
}

// The SDK's settings asset, the resource "HublaneSettings": above all the mixer whose two attenuations the
// master-volume handler sets.
struct HublaneSettings {
    static constexpr const char* kResource = "HublaneSettings";

    bool Enabled = true;
    bool DisableOptimization = false;
    std::string mixer;  // the mixer's name; empty: none set
    std::string mixerMusicAttn = "GameMusicAttn";
    std::string mixerSoundFxAttn = "GameSoundFxAttn";
    std::string splashBackground, splashLogo;

    // The asset; none when the resource is missing or is no object.
    static std::optional<HublaneSettings> Get();
    // The named mixer; none when none is set or no mixer has the name.
    engine::AudioMixer* Mixer() const;
};
