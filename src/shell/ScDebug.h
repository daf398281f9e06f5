#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The game code's debug logger. Diagnostic chatter goes here rather than to the engine log; every
// message is discarded, so call sites can stay in place at no cost. The on-screen console fields are
// kept for the debug tools but nothing fills them.
class ScDebug {
public:
    static inline int maximumLines = 13;
    static inline float lineLifetime = 5.0f;
    // Both lists exist once Init has run.
    static inline std::optional<std::vector<float>> lineCreationTimes;
    static inline std::optional<std::vector<std::string>> lines;
    static inline std::string lastConsole;

    static void Log(std::string_view) {}
    static void LogWarning(std::string_view) {}
    static void LogError(std::string_view) {}
    // Makes the line lists and empties the console text, the first time only.
    static void Init();
    static void Tick() {}
    // Back to the start-up state (tests).
    static void ResetStatics();
};
