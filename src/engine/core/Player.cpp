#include "engine/core/Player.h"

#include <charconv>
#include <fstream>
#include <sstream>

#include "engine/core/ObjectDocument.h"
#include "engine/core/ResetRegistry.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/data/Resources.h"
#include "engine/input/InputScript.h"
#include "engine/log/Log.h"
#include "engine/platform/Paths.h"
#include "engine/random/Random.h"
#include "engine/store/SettingsStore.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

bool ParseInt(const char* text, int& out) {
    std::string_view s(text);
    auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && ptr == s.data() + s.size();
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
           "  --seed S            seed the random generators\n"
           "  --data-dir DIR      where saves and the log live (default $XDG_DATA_HOME/stackup)\n"
           "  --content-dir DIR   the resource root (default: the content folder)\n"
           "  --screenshot FILE   write frame N as PNG and exit (windowed)\n"
           "  --screenshot-frame N\n"
           "  --fullscreen        start in full screen\n";
}

bool PlayerOptions::Parse(int argc, const char* const* argv, PlayerOptions& out, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        auto value = [&](const char*& v) {
            if (i + 1 >= argc) {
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
                error = arg + " needs a whole number" + (min > 0 ? " >= " + std::to_string(min) : "");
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
            if (!number(n, INT32_MIN)) return false;
            out.seed = n;
        } else if (arg == "--screenshot-frame") {
            if (!number(n, 1)) return false;
            out.screenshotFrame = n;
        } else if (arg == "--script") {
            if (!value(v)) return false;
            out.scriptPath = v;
        } else if (arg == "--data-dir") {
            if (!value(v)) return false;
            out.dataDir = v;
        } else if (arg == "--content-dir") {
            if (!value(v)) return false;
            out.contentDir = v;
        } else if (arg == "--screenshot") {
            if (!value(v)) return false;
            out.screenshotPath = v;
        } else {
            error = "unknown option " + arg;
            return false;
        }
    }
    return true;
}

int Player::Run(const PlayerOptions& options, Backend& backend, const std::string& firstScene) {
    options_ = options;
    quitRequested_ = false;
    if (!options.dataDir.empty()) Paths::SetDataDir(options.dataDir);
    if (!options.contentDir.empty()) Paths::SetContentDir(options.contentDir);
    if (Paths::EnsureDataDir()) Log::OpenFile(Paths::LogPath().string());
    SettingsStore::OpenDefault();
    if (options.seed) Random::InitState(*options.seed);
    // A scene or template may be code only: a missing document is not worth a warning here; whoever
    // needed it logs its absence.
    ObjectDocument::SetSource([](const std::string& path) -> std::optional<nlohmann::json> {
        if (!Resources::Exists(path)) return std::nullopt;
        return Resources::LoadJson(path);
    });
    // Scripted and screenshot runs replay the same frames on every machine, so they take the virtual
    // clock even in a window; a player's window runs on real time.
    bool reproducible = backend.isHeadless() || !options.scriptPath.empty() || !options.screenshotPath.empty();
    if (reproducible) {
        Time::UseVirtualClock(1.0f / 60.0f);
    } else {
        Time::UseRealClock();
    }

    std::optional<InputScript> script;
    if (!options.scriptPath.empty()) {
        std::ifstream in(options.scriptPath, std::ios::binary);
        if (!in) {
            Log::Error("cannot read input script " + options.scriptPath);
            return 2;
        }
        std::stringstream text;
        text << in.rdbuf();
        std::string error;
        script = InputScript::Parse(text.str(), Time::virtualStep(), error);
        if (!script) {
            Log::Error(error);
            return 2;
        }
    }

    if (!SceneManager::LoadScene(firstScene)) return 2;

    int exitCode = 0;
    while (!quitRequested_) {
        if (!backend.PumpEvents()) break;
        int frame = Time::frameCount() + 1;
        if (script) script->InjectFrame(frame);
        World::RunFrame();
        backend.Present();
        if (!options.screenshotPath.empty() && frame == options.screenshotFrame) {
            exitCode = backend.SaveScreenshot(options.screenshotPath) ? 0 : 1;
            break;
        }
        if (options.frames && frame >= *options.frames) break;
    }
    World::Shutdown();
    SettingsStore::Close();  // a normal quit saves the store
    Log::CloseFile();
    ResetRegistry::ResetAll();  // everything else back at its start-up state, while the backend still lives
    return exitCode;
}

}  // namespace engine
