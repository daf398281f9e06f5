/*
 * Keeps one process-wide history of audio calls. Add stamps each entry with the current frame,
 * overwriting the caller's value, and the readers hand out the live deque or filtered copies,
 * oldest first. The state is a function-local static, so it is built on first use.
 */
#include "engine/audio/AudioLog.h"

#include "engine/core/ResetRegistry.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

struct LogState {
    std::deque<AudioLogEntry> entries;
    size_t dropped = 0;
};

LogState& L() {
    static LogState state;
    return state;
}

}  // namespace

void AudioLog::Add(AudioLogEntry entry) {
    LogState& l = L();
    entry.frame = Time::frameCount();
    l.entries.push_back(std::move(entry));
    // Each call adds one entry, so removing one is enough to return to kCapacity.
    if (l.entries.size() > kCapacity) {
        l.entries.pop_front();
        ++l.dropped;
    }
}

const std::deque<AudioLogEntry>& AudioLog::entries() {
    return L().entries;
}

std::vector<AudioLogEntry> AudioLog::OfKind(AudioLogEntry::Kind kind) {
    std::vector<AudioLogEntry> out;
    for (const AudioLogEntry& e : L().entries)
        if (e.kind == kind) out.push_back(e);
    return out;
}

std::vector<std::string> AudioLog::Names(AudioLogEntry::Kind kind) {
    std::vector<std::string> out;
    for (const AudioLogEntry& e : L().entries)
        if (e.kind == kind && e.accepted) out.push_back(e.name);
    return out;
}

size_t AudioLog::dropped() {
    return L().dropped;
}

void AudioLog::Clear() {
    L().entries.clear();
    L().dropped = 0;
}

namespace {
// Clearing also sets the dropped count back to zero.
const ResetRegistration kReset{"Audio log", ResetScope::Process, [] { AudioLog::Clear(); }};
}  // namespace

}  // namespace engine
