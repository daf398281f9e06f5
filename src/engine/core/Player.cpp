#include "engine/core/Player.h"

#include <charconv>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/DrawnFrames.h"
#include "engine/core/ObjectDocument.h"
#include "engine/core/ResetRegistry.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/data/Resources.h"
#include "engine/input/InputScript.h"
#include "engine/log/Log.h"
#include "engine/platform/DataDirLock.h"
#include "engine/platform/Paths.h"
#include "engine/platform/QuitSignals.h"
#include "engine/random/Random.h"
#include "engine/random/SystemRandom.h"
#include "engine/store/SettingsStore.h"
#include "engine/time/Time.h"
#include "engine/ui/UiLayoutCheck.h"

namespace engine {
namespace {

bool ParseInt(const char* text, int& out) {
    std::string_view s(text);
    auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && ptr == s.data() + s.size();
}

// The frame step of reproducible runs, which scripts count their waits in.
constexpr float kVirtualStep = 1.0f / 60.0f;

bool IsDirectory(const std::string& path) {
    std::error_code error;
    return std::filesystem::is_directory(path, error);
}

// Reads and parses the --script file; none (logged) when it cannot.
std::optional<InputScript> LoadScript(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::Error("cannot read input script " + path);
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    std::string error;
    std::optional<InputScript> script = InputScript::Parse(text.str(), kVirtualStep, error);
    if (!script) Log::Error(error);
    return script;
}

// Seeds both streams from --seed, else from the clock, and logs the seed so the run can be repeated.
void SeedStreams(const std::optional<int>& given) {
    int32_t seed = given ? *given : SystemRandom().Next();
    Random::SeedBoth(seed);
    Log::Info("seed: " + std::to_string(seed) + (given ? "" : " (from the clock; --seed repeats it)"));
}

}  // namespace

bool HeadlessBackend::SaveScreenshot(const std::string& path) {
    Log::Warning("no screenshot in a headless run: " + path);
    return false;
}

const char* PlayerOptions::Usage() {
    return "usage: stackup [--headless] [--frames N] [--script FILE] [--seed S] [--data-dir DIR]\n"
           "               [--content-dir DIR] [--screenshot FILE --screenshot-frame N] [--fullscreen]\n"
           "  --headless          run without a window, GPU or sound, on a virtual clock\n"
           "  --frames N          stop after N frames\n"
           "  --script FILE       replay frame-stamped input (see the README)\n"
           "  --seed S            seed the random streams (default: from the clock; logged)\n"
           "  --data-dir DIR      where saves and the log live (default $XDG_DATA_HOME/stackup)\n"
           "  --content-dir DIR   the resource root (default: the content folder)\n"
           "  --screenshot FILE   write frame N as PNG and exit (windowed)\n"
           "  --screenshot-frame N\n"
           "  --fullscreen        start in full screen\n";
}

bool PlayerOptions::Parse(int argc, const char* const* argv, PlayerOptions& out, std::string& error) {
    bool frameGiven = false;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        auto value = [&](const char*& v) {
            if (i + 1 >= argc || !IsValue(argv[i + 1])) {
                error = arg + " needs a value";
                return false;
            }
            v = argv[++i];
            return true;
        };
        auto number = [&](int& n, int min) {
            const char* v = nullptr;
            if (!value(v)) return false;
            if (!ParseInt(v, n) || n < min) {
                error = arg + " needs a whole number >= " + std::to_string(min);
                return false;
            }
            return true;
        };
        // A path option with an empty value would silently fall back to a default.
        auto path = [&](const char*& v) {
            if (!value(v)) return false;
            if (!*v) {
                error = arg + " needs a path, not an empty text";
                return false;
            }
            return true;
        };
        const char* v = nullptr;
        int n = 0;
        if (arg == "--headless") {
            out.headless = true;
        } else if (arg == "--fullscreen") {
            out.fullscreen = true;
        } else if (arg == "--help" || arg == "-h") {
            out.showHelp = true;
        } else if (arg == "--frames") {
            if (!number(n, 1)) return false;
            out.frames = n;
        } else if (arg == "--seed") {
            if (!number(n, 0)) return false;
            out.seed = n;
        } else if (arg == "--screenshot-frame") {
            if (!number(n, 1)) return false;
            out.screenshotFrame = n;
            frameGiven = true;
        } else if (arg == "--script") {
            if (!path(v)) return false;
            if (IsDirectory(v)) {
                error = std::string("--script ") + v + " is a directory, not a script file";
                return false;
            }
            out.scriptPath = v;
        } else if (arg == "--data-dir") {
            if (!path(v)) return false;
            out.dataDir = v;
        } else if (arg == "--content-dir") {
            if (!path(v)) return false;
            if (!IsDirectory(v)) {
                error = std::string("--content-dir ") + v + " is not a directory";
                return false;
            }
            out.contentDir = v;
        } else if (arg == "--screenshot") {
            if (!path(v)) return false;
            out.screenshotPath = v;
        } else {
            error = "unknown option " + arg;
            return false;
        }
    }
    if (frameGiven && out.screenshotPath.empty()) {
        error = "--screenshot-frame does nothing without --screenshot FILE";
        return false;
    }
    return true;
}

bool Player::quitRequested_ = false;
int Player::quitExitCode_ = 0;
bool Player::refused_ = false;
// A quit asked for in one run (or test) must not end the next before its first frame.
const ResetRegistration Player::quitReset_{"Player quit", ResetScope::Process, [] {
                                               quitRequested_ = false;
                                               quitExitCode_ = 0;
                                               refused_ = false;
                                           }};

int Player::Run(const PlayerOptions& options, const BackendFactory& makeBackend,
                const std::string& firstScene) {
    options_ = options;
    quitRequested_ = false;
    quitExitCode_ = 0;
    refused_ = false;
    if (!options.dataDir.empty()) Paths::SetDataDir(options.dataDir);
    if (!options.contentDir.empty()) Paths::SetContentDir(options.contentDir);
    // Said once here rather than by every resource that fails to load.
    if (!IsDirectory(Paths::ContentDir().string())) {
        Log::Error("the content directory " + Paths::ContentDir().string() +
                   " does not exist; give the game's content folder with --content-dir");
        return 2;
    }
    DataDirLock lock;
    if (Paths::EnsureDataDir()) {
        std::string why;
        DataDirLock::Result locked = lock.Acquire(Paths::DataDir(), why);
        if (locked == DataDirLock::Result::InUse) {
            Log::Error(why);
            return 1;
        }
        if (locked == DataDirLock::Result::Failed) Log::Warning(why + "; running without the lock");
        Log::OpenFile(Paths::LogPath().string());
    }
    QuitSignals signals;
    SeedStreams(options.seed);
    int exitCode = RunFrames(options, makeBackend, firstScene);
    Log::CloseFile();
    ResetRegistry::ResetAll();  // everything else back at its start-up state
    return exitCode;
}

int Player::RunFrames(const PlayerOptions& options, const BackendFactory& makeBackend,
                      const std::string& firstScene) {
    // The script is read first: a bad one is refused before a window opens.
    std::optional<InputScript> script;
    if (!options.scriptPath.empty()) {
        script = LoadScript(options.scriptPath);
        if (!script) return 2;
    }
    std::string why;
    std::unique_ptr<Backend> backend = makeBackend(why);
    if (!backend) {
        Log::Error(why);
        return 1;
    }
    SettingsStore::OpenDefault();
    // A scene or template may be code only: a missing document is not worth a warning here; whoever
    // needed it logs its absence.
    ObjectDocument::SetSource([](const std::string& path) -> std::optional<nlohmann::json> {
        if (!Resources::Exists(path)) return std::nullopt;
        return Resources::LoadJson(path);
    });
    // Runs replaying input and screenshot runs replay the same frames on every machine, so they take the
    // virtual clock even in a window (and never sleep to the display's rate); a player's window runs on
    // real time.
    const bool replaying = script || options.replaysInput;
    const bool screenshot = !options.screenshotPath.empty();
    bool reproducible = backend->isHeadless() || replaying || screenshot;
    if (reproducible) {
        Time::UseVirtualClock(kVirtualStep);
    } else {
        Time::UseRealClock();
    }

    if (!SceneManager::LoadScene(firstScene)) return 2;

    int exitCode = 0;
    while (!quitRequested_ && !QuitSignals::received()) {
        if (!backend->PumpEvents()) break;
        int frame = Time::frameCount() + 1;
        // A cell event the game cannot place on the screen is logged and fails the run at its end.
        if (script && !script->InjectFrame(frame)) exitCode = 1;
        World::RunFrame();
        // A replaying run draws the frames something looks at and a few more (DrawnFrames).
        const bool lookedAt =
            (script && script->ActsAt(frame)) || (screenshot && frame == options.screenshotFrame);
        if (!replaying || DrawnFrames::Drawn(frame, lookedAt)) backend->Present();
        // A script's screenshots land in the data directory; one that cannot be written fails the run at
        // its end rather than cutting the rest of the script short.
        if (script)
            for (const std::string& name : script->ScreenshotsAt(frame))
                if (!backend->SaveScreenshot((Paths::DataDir() / name).string())) exitCode = 1;
        // A layout check that finds a breach logs it and fails the run at its end, as a screenshot does.
        if (script)
            for (const std::string& name : script->LayoutChecksAt(frame)) {
                const std::vector<std::string> breaches = UiLayoutCheck::Breaches();
                if (breaches.empty()) Log::Info("layout " + name + ": clean");
                for (const std::string& b : breaches) Log::Warning("layout " + name + ": " + b);
                if (!breaches.empty()) exitCode = 1;
            }
        if (screenshot && frame == options.screenshotFrame) {
            if (!backend->SaveScreenshot(options.screenshotPath)) exitCode = 1;
            break;
        }
        if (options.frames && frame >= *options.frames) break;
    }
    if (int signal = QuitSignals::received())
        Log::Info(std::string(signal == SIGINT ? "SIGINT" : "SIGTERM") + ": quitting as at a normal end");
    World::Shutdown();
    backend.reset();
    // A normal quit saves the store. Changes a save could not write stay for the next one, so a failure
    // here means what the run changed never reached the disk: the run fails and says so last.
    const bool saved = refused_ || SettingsStore::Save();
    if (saved && !refused_) Log::Info("settings saved to " + SettingsStore::FilePath().string());
    SettingsStore::Close();
    if (quitExitCode_ != 0) exitCode = quitExitCode_;
    if (!saved) {
        Log::Error("nothing of this run could be saved to " + SettingsStore::FilePath().string() +
                   " (see the errors above)");
        if (exitCode == 0) exitCode = 1;
    }
    return exitCode;
}

}  // namespace engine
