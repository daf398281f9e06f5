#pragma once
#include <string>
#include <string_view>

namespace engine {

// The engine's log: plain, warning and error lines to stderr and to a log file in the data directory.
class Log {
public:
    enum class Level { Info, Warning, Error };

    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
    static void Write(Level level, std::string_view message);

    // Opens (appending) the log file; lines written before this go to stderr only.
    static void OpenFile(const std::string& path);
    static void CloseFile();
    // Tests silence stderr; the file and the capture still receive every line.
    static void SetEchoToStderr(bool echo);

    // Every line written since the last call, for tests that check what was logged.
    static void StartCapture();
    static std::string TakeCapture();
    static bool CaptureContains(std::string_view text);
};

}  // namespace engine
