#pragma once
#include <string_view>

// The game code's debug logger. Diagnostic chatter goes here rather than to the engine log; every
// message is discarded, so call sites can stay in place at no cost.
class ScDebug {
public:
    static void Log(std::string_view) {}
    static void LogWarning(std::string_view) {}
    static void LogError(std::string_view) {}
};
