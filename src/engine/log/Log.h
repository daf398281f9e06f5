#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// The engine's log: plain, warning and error lines to stderr and to a log file in the data directory.
// Each line in the file starts with its local date and time to the millisecond. The file is bounded: a
// line that would take it past its size limit first moves it to <name>.1 (replacing the one there) and
// starts a new one, so at most the current and the previous file are kept.
class Log {
public:
    enum class Level { Info, Warning, Error };

    static constexpr size_t kDefaultMaxFileBytes = size_t(1) << 20;

    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
    static void Write(Level level, std::string_view message);

    // Opens (appending) the log file, first moving it aside when it has reached `maxBytes` already; lines
    // written before this go to stderr only.
    static void OpenFile(const std::string& path, size_t maxBytes = kDefaultMaxFileBytes);
    static void CloseFile();
    // Tests silence stderr; the file and the capture still receive every line.
    static void SetEchoToStderr(bool echo);

    // Every line written since the last call, for tests that check what was logged.
    static void StartCapture();
    static std::string TakeCapture();
    static bool CaptureContains(std::string_view text);
};

}  // namespace engine
