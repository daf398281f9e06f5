/*
 * Guards the one volume shared by the whole process, and logs each attempt to set it, refused ones
 * included.
 */
#include "engine/audio/AudioListener.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioLog.h"
#include "engine/core/ResetRegistry.h"
#include "engine/log/Log.h"

namespace engine {

void AudioListener::setVolume(float volume) {
    bool ok = !std::isnan(volume);
    if (ok) {
        volume_ = std::clamp(volume, 0.0f, 1.0f);
    } else {
        Log::Warning("audio: listener volume is not a number; it stays at " + std::to_string(volume_));
    }
    // An accepted call logs the clamped volume, so 3 is recorded as 1.
    AudioLog::Add(
        {.kind = AudioLogEntry::Kind::ListenerVolume, .value = ok ? volume_ : volume, .accepted = ok});
}

namespace {
// Resetting through setVolume means the reset is logged as well.
const ResetRegistration kReset{"Audio listener", ResetScope::Process, [] { AudioListener::setVolume(1.0f); }};
}  // namespace

}  // namespace engine
