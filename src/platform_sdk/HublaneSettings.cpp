/*
 * Loads the settings resource into a struct whose member defaults stand for whatever the resource
 * leaves out, and looks up the mixer it names.
 */
#include "platform_sdk/HublaneSettings.h"

#include <nlohmann/json.hpp>

#include "engine/audio/AudioMixer.h"
#include "engine/data/Resources.h"
#include "engine/log/Log.h"

namespace {
// A missing key, a null and a wrong type all leave the default. The field is assigned only after
// the conversion succeeded, so "Enabled": 1 throws, is logged and leaves true.
template <class T>
void Read(const nlohmann::json& object, const char* key, T& field) {
    auto it = object.find(key);
    if (it == object.end()) return;
    if (it->is_null()) return;
    try {
        field = it->get<T>();
    } catch (const nlohmann::json::exception&) {
        engine::Log::Warning(std::string("HublaneSettings: ") + key +
                             " has the wrong type; the default stays");
    }
}
}  // namespace

std::optional<HublaneSettings> HublaneSettings::Get() {
    if (!engine::Resources::Exists(kResource)) return std::nullopt;
    std::optional<nlohmann::json> json = engine::Resources::LoadJson(kResource);
    if (!json || !json->is_object()) return std::nullopt;
    HublaneSettings s;
    Read(*json, "Enabled", s.Enabled);
    Read(*json, "DisableOptimization", s.DisableOptimization);
    Read(*json, "mixer", s.mixer);
    Read(*json, "mixerMusicAttn", s.mixerMusicAttn);
    Read(*json, "mixerSoundFxAttn", s.mixerSoundFxAttn);
    Read(*json, "splashBackground", s.splashBackground);
    Read(*json, "splashLogo", s.splashLogo);
    return s;
}

engine::AudioMixer* HublaneSettings::Mixer() const {
    // Looked up by name on each call; no pointer is kept here.
    return mixer.empty() ? nullptr : engine::AudioMixer::Find(mixer);
}
