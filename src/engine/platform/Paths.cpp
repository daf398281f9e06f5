/*
 * Answers where the process keeps its data and its content. A folder set by the program wins;
 * without one the environment and then a default are consulted afresh on each call. Both overrides
 * live in one state object behind a mutex, and an empty path there means no override, which is
 * also how the reset at the end clears them.
 */
#include "engine/platform/Paths.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <mutex>
#include <system_error>

#include "engine/core/ResetRegistry.h"
#include "engine/log/Log.h"

namespace engine {
namespace {

struct PathState {
    std::mutex mutex;
    std::filesystem::path dataDir;
    std::filesystem::path contentDir;
};

// Never destroyed: code running during process exit may still ask for a path.
PathState& State() {
    static PathState* state = new PathState;
    return *state;
}

std::filesystem::path EnvPath(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::filesystem::path(value) : std::filesystem::path();
}

// An unset HOME and an empty one both fall through to the account's entry, then to the current
// folder.
std::filesystem::path HomeDir() {
    std::filesystem::path home = EnvPath("HOME");
    if (!home.empty()) return home;
    if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir) return entry->pw_dir;
    return std::filesystem::current_path();
}

std::filesystem::path DefaultDataDir() {
    // The XDG base directory rules say a relative XDG_DATA_HOME is invalid and must be ignored.
    std::filesystem::path xdg = EnvPath("XDG_DATA_HOME");
    // An unset variable gives an empty path, which is not absolute, so it takes the default too.
    if (xdg.is_absolute()) return xdg / "stackup";
    return HomeDir() / ".local" / "share" / "stackup";
}

}  // namespace

std::filesystem::path Paths::DataDir() {
    {
        PathState& s = State();
        std::lock_guard lock(s.mutex);
        // The copy to return is made before the lock is released, so a setter on another thread
        // cannot change it midway.
        if (!s.dataDir.empty()) return s.dataDir;
    }
    return DefaultDataDir();
}

void Paths::SetDataDir(const std::filesystem::path& path) {
    PathState& s = State();
    std::lock_guard lock(s.mutex);
    s.dataDir = path;
}

bool Paths::EnsureDataDir() {
    // One copy serves the creation, the check and the message, even if the folder is set anew
    // meanwhile.
    const std::filesystem::path dir = DataDir();
    std::error_code error;
    std::filesystem::create_directories(dir, error);
    if (error || !std::filesystem::is_directory(dir)) {
        Log::Error("cannot create data directory " + dir.string() + ": " +
                   (error ? error.message() : std::string("not a directory")));
        return false;
    }
    return true;
}

std::filesystem::path Paths::ContentDir() {
    {
        PathState& s = State();
        std::lock_guard lock(s.mutex);
        if (!s.contentDir.empty()) return s.contentDir;
    }
    std::filesystem::path fromEnv = EnvPath("STACKUP_CONTENT");
    if (!fromEnv.empty()) return fromEnv;
    return STACKUP_CONTENT_DIR;
}

void Paths::SetContentDir(const std::filesystem::path& path) {
    PathState& s = State();
    std::lock_guard lock(s.mutex);
    s.contentDir = path;
}

bool Paths::IsSafeRelative(std::string_view relative) {
    if (relative.empty() || relative.front() == '/') return false;
    if (relative.find('\\') != std::string_view::npos || relative.find('\0') != std::string_view::npos)
        return false;
    size_t start = 0;
    // With <= the empty part after a trailing slash is visited as well. Whole parts are compared:
    // "a/../b" fails at its second part, while "a..b" passes.
    while (start <= relative.size()) {
        size_t end = relative.find('/', start);
        if (end == std::string_view::npos) end = relative.size();
        if (relative.substr(start, end - start) == "..") return false;
        start = end + 1;
    }
    return true;
}

std::optional<std::filesystem::path> Paths::JoinConfined(const std::filesystem::path& root,
                                                         std::string_view relative) {
    // This must come before the join, since operator/ drops the root when its right side is
    // absolute.
    if (!IsSafeRelative(relative)) return std::nullopt;
    return root / std::filesystem::path(relative);
}

namespace {
void ResetPaths() {
    Paths::SetDataDir({});
    Paths::SetContentDir({});
}
const ResetRegistration kReset{"Paths", ResetScope::Process, ResetPaths};
}  // namespace

}  // namespace engine
