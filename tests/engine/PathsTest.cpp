/*
 * Checks how Paths resolves the data and content directories and which relative paths it will join
 * to a root. An explicit override wins over the environment, and an empty path clears that
 * override again. Both the overrides and the environment belong to the whole process, so each test
 * puts back what it changed: ScopedEnv at the end of its scope, an override by a last call with
 * {}.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <optional>

#include "engine/log/Log.h"
#include "engine/platform/Paths.h"
#include "support/BuildDirs.h"
#include "support/TempDir.h"

using engine::Paths;

namespace {

// Sets or clears an environment variable for one test and puts the old value back.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        // The old value is copied because the setenv below may invalidate the pointer from getenv.
        // An empty optional means the variable was not set, which differs from set to an empty
        // string.
        if (const char* old = std::getenv(name)) old_ = old;
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    ~ScopedEnv() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }

private:
    // Only the pointer is kept, so the name must outlive the guard; the tests pass string
    // literals.
    const char* name_;
    std::optional<std::string> old_;
};

}  // namespace

TEST(Paths, SafeRelativeTable) {
    // A whole ".." component is refused even in "a/..", which would end at the root itself, while
    // dots within a longer name pass. The last path states its length, since a plain literal would
    // end at the null byte.
    const std::pair<std::string, bool> cases[] = {
        {"Portraits/Mug3", true},
        {"level_01", true},
        {"a..b/c...", true},
        {"./here", true},
        {"", false},
        {"/etc/passwd", false},
        {"..", false},
        {"../up", false},
        {"a/../../b", false},
        {"a/..", false},
        {"a\\b", false},
        {"..\\up", false},
        {std::string("a\0b", 3), false},
    };
    for (const auto& [path, safe] : cases) {
        EXPECT_EQ(Paths::IsSafeRelative(path), safe) << path;
        EXPECT_EQ(Paths::JoinConfined("/root", path).has_value(), safe) << path;
    }
    EXPECT_EQ(*Paths::JoinConfined("/root", "Levels/One"), std::filesystem::path("/root/Levels/One"));
}

TEST(Paths, DataDirFollowsOverrideThenEnvironment) {
    ScopedEnv home("HOME", "/home/player");
    {
        ScopedEnv xdg("XDG_DATA_HOME", "/xdg/data");
        EXPECT_EQ(Paths::DataDir(), std::filesystem::path("/xdg/data/stackup"));
    }
    {
        // A relative XDG_DATA_HOME is invalid and ignored.
        ScopedEnv xdg("XDG_DATA_HOME", "relative/data");
        EXPECT_EQ(Paths::DataDir(), std::filesystem::path("/home/player/.local/share/stackup"));
    }
    ScopedEnv xdg("XDG_DATA_HOME", nullptr);
    EXPECT_EQ(Paths::DataDir(), std::filesystem::path("/home/player/.local/share/stackup"));

    Paths::SetDataDir("/chosen");
    EXPECT_EQ(Paths::DataDir(), std::filesystem::path("/chosen"));
    EXPECT_EQ(Paths::SettingsPath(), std::filesystem::path("/chosen/settings.db"));
    EXPECT_EQ(Paths::LogPath(), std::filesystem::path("/chosen/stackup.log"));
    Paths::SetDataDir({});
    EXPECT_EQ(Paths::DataDir(), std::filesystem::path("/home/player/.local/share/stackup"));
}

TEST(Paths, ContentDirFollowsOverrideThenEnvironmentThenBuild) {
    {
        ScopedEnv content("STACKUP_CONTENT", nullptr);
        EXPECT_EQ(Paths::ContentDir(), std::filesystem::path(STACKUP_CONTENT_DIR));
    }
    ScopedEnv content("STACKUP_CONTENT", "/from/env");
    EXPECT_EQ(Paths::ContentDir(), std::filesystem::path("/from/env"));
    Paths::SetContentDir("/from/option");
    EXPECT_EQ(Paths::ContentDir(), std::filesystem::path("/from/option"));
    Paths::SetContentDir({});
    EXPECT_EQ(Paths::ContentDir(), std::filesystem::path("/from/env"));
}

TEST(Paths, EnsureDataDirCreatesParentsOrLogs) {
    TempDir dir;
    Paths::SetDataDir(dir / "a" / "b");
    EXPECT_TRUE(Paths::EnsureDataDir());
    EXPECT_TRUE(std::filesystem::is_directory(dir / "a" / "b"));

    // A plain file stands where a parent directory is needed, so creation fails whatever the
    // user's permissions are.
    std::ofstream(dir / "file") << "x";
    Paths::SetDataDir(dir / "file" / "data");
    engine::Log::StartCapture();
    EXPECT_FALSE(Paths::EnsureDataDir());
    EXPECT_TRUE(engine::Log::CaptureContains("cannot create data directory"));
    Paths::SetDataDir({});
}
