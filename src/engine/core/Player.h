#pragma once
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Backend.h"

namespace engine {

// Command-line options of the game.
struct PlayerOptions {
    bool headless = false;
    std::optional<int> frames;  // stop after this many frames
    std::string scriptPath;     // input script to replay
    std::optional<int> seed;    // seeds the engine's uniform generator
    std::string dataDir;        // where the settings store and the log live
    std::string contentDir;     // resource root override
    std::string screenshotPath;
    int screenshotFrame = 1;
    bool fullscreen = false;
    bool showHelp = false;

    // Parses argv; false with a message in `error` for an unknown option or a bad value.
    static bool Parse(int argc, const char* const* argv, PlayerOptions& out, std::string& error);
    static const char* Usage();
};

// The main loop: sets up paths, log and store, loads the first scene, runs frames until the backend
// quits or the frame limit is reached, then saves the store (a normal quit) and shuts the world down.
class Player {
public:
    // Returns the process exit code.
    static int Run(const PlayerOptions& options, Backend& backend, const std::string& firstScene);
    // Asks the loop to stop after the current frame (the game's quit).
    static void Quit() { quitRequested_ = true; }
    static const PlayerOptions& options() { return options_; }

private:
    static inline bool quitRequested_ = false;
    static inline PlayerOptions options_;
};

}  // namespace engine
