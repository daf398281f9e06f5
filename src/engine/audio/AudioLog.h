#pragma once
#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Vector3.h"

namespace engine {

// One call into the audio system, as kept by AudioLog.
struct AudioLogEntry {
    enum class Kind {
        Play,            // name: item; value: volume; delay; position or detail (the parent's name)
        PlayMusic,       // name: item; value: volume; detail "playlist" for a playlist entry
        Stop,            // name: item; value: fade-out seconds
        StopMusic,       // value: fade-out seconds
        StopAll,         // value: fade-out seconds
        SetPlaylist,     // detail: the items, joined by ", "
        CategoryVolume,  // name: category; value
        CategoryPitch,   // name: category; value
        ListenerVolume,  // value
        MixerParameter,  // name: parameter; value: decibels
        SourcePlay,      // name: clip; detail: the source's object
        SourceStop,
    };
    Kind kind = Kind::Play;
    std::string name{};
    float value = 0.0f;
    float delay = 0.0f;
    std::optional<Vector3> position{};
    std::string detail{};
    bool accepted = true;  // false: refused (no controller, unknown category or parameter, bad value)
    int frame = 0;
};

// Every call into the audio system, kept for tests and diagnostics (headless nothing is heard, so this is
// what can be checked). The newest kCapacity entries are kept; older ones are counted as dropped.
class AudioLog {
public:
    AudioLog() = delete;
    static constexpr size_t kCapacity = 10000;

    static void Add(AudioLogEntry entry);
    static const std::deque<AudioLogEntry>& entries();
    static std::vector<AudioLogEntry> OfKind(AudioLogEntry::Kind kind);
    // The names of the accepted entries of one kind, in call order.
    static std::vector<std::string> Names(AudioLogEntry::Kind kind);
    static size_t dropped();
    static void Clear();
};

}  // namespace engine
