/*
 * Maps a platform kind to its fixed name; a value outside the enumerators passes the switch and
 * gives "Unknown".
 */
#include "engine/platform/RuntimePlatform.h"

namespace engine {

std::string RuntimePlatform::Name(PlatformKind kind) {
    switch (kind) {
        case PlatformKind::Editor:
            return "Editor";
        case PlatformKind::Desktop:
            return "LinuxPlayer";
        case PlatformKind::Android:
            return "Android";
        case PlatformKind::IOS:
            return "IPhonePlayer";
    }
    return "Unknown";
}

}  // namespace engine
