#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Backend.h"

namespace engine {

struct ResetRegistration;

// Command-line options of the game.
struct PlayerOptions {
    bool headless = false;
    std::optional<int> frames;  // stop after this many frames
    std::string scriptPath;     // input script to replay
    std::optional<int> seed;    // seeds both random streams; without it they are seeded from the clock
    std::string dataDir;        // where the settings store and the log live
    std::string contentDir;     // resource root override
    std::string screenshotPath;
    int screenshotFrame = 1;
    bool fullscreen = false;
    bool showHelp = false;
    // Set by the game, not parsed: the run replays input other than a script (a battle's orders file). Such
    // a run, like one with a script, takes the virtual clock and draws only some frames (DrawnFrames).
    bool replaysInput = false;

    // Parses argv; false with a message in `error` for an unknown option or a bad value: an empty path, a
    // directory as the script, a content directory that does not exist.
    static bool Parse(int argc, const char* const* argv, PlayerOptions& out, std::string& error);
    static const char* Usage();
    // Whether a word after an option is its value: anything but another option ("--..."), so that an
    // option missing its value does not take the next option as one.
    static bool IsValue(std::string_view word) { return word.rfind("--", 0) != 0; }
};

// The main loop: sets up paths, takes the data directory's lock, opens the log, seeds the random streams,
// makes the backend and opens the store, loads the first scene, then runs frames until the game or the
// backend quits, SIGINT or SIGTERM arrives, or the frame limit is reached; then shuts the world down and
// saves the store (a normal quit).
class Player {
public:
    // Makes the backend once the log is open, so that what it reports reaches the log; none (with the
    // reason in `why`) when it cannot.
    using BackendFactory = std::function<std::unique_ptr<Backend>(std::string& why)>;

    // Returns the process exit code.
    static int Run(const PlayerOptions& options, const BackendFactory& makeBackend,
                   const std::string& firstScene);
    // Asks the loop to stop after the current frame (the game's quit).
    static void Quit() { quitRequested_ = true; }
    static bool quitRequested() { return quitRequested_; }
    // Quits like Quit, and the process exits with `exitCode` (a run that could not do what it was asked).
    static void QuitWithError(int exitCode) {
        quitRequested_ = true;
        quitExitCode_ = exitCode;
    }
    // The run cannot start what it was asked (its reason already said): it quits like QuitWithError and
    // saves nothing, since nothing it was asked for happened.
    static void Refuse(int exitCode) {
        QuitWithError(exitCode);
        refused_ = true;
    }
    static bool refused() { return refused_; }
    static const PlayerOptions& options() { return options_; }

private:
    // From the backend to the saved store, once the data directory is locked and the log open.
    static int RunFrames(const PlayerOptions& options, const BackendFactory& makeBackend,
                         const std::string& firstScene);

    // Defined beside their reset in Player.cpp, so every program that reads them also links the reset.
    static bool quitRequested_;
    static int quitExitCode_;
    static bool refused_;
    static const ResetRegistration quitReset_;
    static inline PlayerOptions options_;
};

}  // namespace engine
