#pragma once
#include <filesystem>
#include <optional>
#include <string_view>

namespace engine {

// Process-wide folders: the data directory (settings store, log, integrity key) and the content root
// (resources). Both are chosen once at start-up from the command line or the environment; until then
// they follow their defaults. Safe to call from any thread.
class Paths {
public:
    // The data directory: the one set by SetDataDir, else $XDG_DATA_HOME/stackup (when that is an
    // absolute path), else $HOME/.local/share/stackup, else the home directory of the user's account.
    static std::filesystem::path DataDir();
    // From the --data-dir option. An empty path returns to the default.
    static void SetDataDir(const std::filesystem::path& path);
    // Creates the data directory with its parents; logs an error and answers false when it cannot.
    static bool EnsureDataDir();

    // The content root: the one set by SetContentDir, else $STACKUP_CONTENT, else the repository's
    // content folder compiled in for development runs. An empty path returns to the default.
    static std::filesystem::path ContentDir();
    static void SetContentDir(const std::filesystem::path& path);

    static std::filesystem::path SettingsPath() { return DataDir() / "settings.db"; }
    static std::filesystem::path LogPath() { return DataDir() / "stackup.log"; }

    // True for a relative path that cannot leave the folder it is joined to: not empty, not absolute,
    // no ".." component, no backslash (a separator elsewhere) and no NUL byte.
    static bool IsSafeRelative(std::string_view relative);
    // root/relative when `relative` is safe, else none. Used for every file name built from data.
    // Symbolic links inside the root are trusted: whoever installed the root placed them.
    static std::optional<std::filesystem::path> JoinConfined(const std::filesystem::path& root,
                                                             std::string_view relative);
};

}  // namespace engine
