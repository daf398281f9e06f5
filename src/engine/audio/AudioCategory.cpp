/*
 * Holds a category's settings within their ranges: the constructor corrects bad values silently,
 * while both setters go through SetChecked, which also records the call.
 */
#include "engine/audio/AudioCategory.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioLog.h"
#include "engine/log/Log.h"

namespace engine {
namespace {

// Applies a clamped value unless it is not a number; logs the call either way.
void SetChecked(float& field, float value, float max, const std::string& category, AudioLogEntry::Kind kind,
                const char* what) {
    // Tested first because std::clamp would pass NaN through; infinities do clamp, so an infinite
    // pitch becomes 4.
    bool ok = !std::isnan(value);
    if (ok) {
        field = std::clamp(value, 0.0f, max);
    } else {
        Log::Warning("audio: " + std::string(what) + " of category \"" + category +
                     "\" is not a number; ignored");
    }
    // An accepted call logs the clamped value, a refused one the value passed in: volume 1.5 is
    // logged as 1.
    AudioLog::Add({.kind = kind, .name = category, .value = ok ? field : value, .accepted = ok});
}

}  // namespace

// NaN becomes 1 here, as there is no earlier value to keep.
AudioCategory::AudioCategory(std::string name, float volume, float pitch, std::string mixerParameter)
    : name_(std::move(name)),
      volume_(std::isnan(volume) ? 1.0f : std::clamp(volume, 0.0f, 1.0f)),
      pitch_(std::isnan(pitch) ? 1.0f : std::clamp(pitch, 0.0f, 4.0f)),
      mixerParameter_(std::move(mixerParameter)) {}

void AudioCategory::setVolume(float volume) {
    SetChecked(volume_, volume, 1.0f, name_, AudioLogEntry::Kind::CategoryVolume, "volume");
}

void AudioCategory::setPitch(float pitch) {
    SetChecked(pitch_, pitch, 4.0f, name_, AudioLogEntry::Kind::CategoryPitch, "pitch");
}

}  // namespace engine
