#pragma once
#include <string>

namespace engine {

// The kind of platform the game runs on. Our builds run on desktop systems only; the phone kinds exist so
// that code meant for them names them (and tests can drive it).
enum class PlatformKind { Editor, Desktop, Android, IOS };

class RuntimePlatform {
public:
    RuntimePlatform() = delete;

    static PlatformKind kind() { return PlatformKind::Desktop; }
    // The platform's name as the log shows it.
    static std::string Name(PlatformKind kind);
    static std::string name() { return Name(kind()); }
};

}  // namespace engine
