/*
 * Holds attenuation parameters in decibels and turns them into linear gains. The single mixer is
 * built on first use, and Reset gives it its two parameters; SetFloat changes their values but
 * never adds a name.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioLog.h"
#include "engine/core/ResetRegistry.h"

namespace engine {

AudioMixer::AudioMixer() {
    Reset();
}

AudioMixer& AudioMixer::Main() {
    static AudioMixer mixer;
    return mixer;
}

AudioMixer* AudioMixer::Find(const std::string& name) {
    return name == kMainName ? &Main() : nullptr;
}

bool AudioMixer::SetFloat(const std::string& name, float decibels) {
    auto it = parameters_.find(name);
    bool ok = it != parameters_.end() && !std::isnan(decibels);
    // An accepted value is logged as clamped, a refused one as it was given: 30 is stored and
    // logged as 20.
    float value = ok ? std::clamp(decibels, kSilentDecibels, 20.0f) : decibels;
    if (ok) it->second = value;
    AudioLog::Add(
        {.kind = AudioLogEntry::Kind::MixerParameter, .name = name, .value = value, .accepted = ok});
    return ok;
}

bool AudioMixer::GetFloat(const std::string& name, float& decibels) const {
    auto it = parameters_.find(name);
    if (it == parameters_.end()) return false;
    decibels = it->second;
    return true;
}

float AudioMixer::Gain(const std::string& name) const {
    auto it = parameters_.find(name);
    if (it == parameters_.end()) return 1.0f;
    // The formula would still give 0.0001 at -80 dB, so the bottom of the range becomes true zero;
    // -20 dB gives 0.1.
    if (it->second <= kSilentDecibels) return 0.0f;
    return std::pow(10.0f, it->second / 20.0f);
}

void AudioMixer::Reset() {
    parameters_ = {{kMusicAttenuation, 0.0f}, {kSoundFxAttenuation, 0.0f}};
}

namespace {
const ResetRegistration kReset{"Audio mixer", ResetScope::Process, [] { AudioMixer::Main().Reset(); }};
}  // namespace

}  // namespace engine
