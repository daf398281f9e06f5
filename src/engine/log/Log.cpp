#include "engine/log/Log.h"

#include <cstdio>
#include <mutex>

#include "engine/core/ResetRegistry.h"

namespace engine {
namespace {

struct LogState {
    std::mutex mutex;
    std::FILE* file = nullptr;
    bool echo = true;
    bool capturing = false;
    std::string capture;
};

LogState& State() {
    static LogState state;
    return state;
}

const char* Prefix(Log::Level level) {
    switch (level) {
        case Log::Level::Warning:
            return "warning: ";
        case Log::Level::Error:
            return "error: ";
        default:
            return "";
    }
}

}  // namespace

void Log::Info(std::string_view message) {
    Write(Level::Info, message);
}
void Log::Warning(std::string_view message) {
    Write(Level::Warning, message);
}
void Log::Error(std::string_view message) {
    Write(Level::Error, message);
}

void Log::Write(Level level, std::string_view message) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    const char* prefix = Prefix(level);
    if (s.echo) std::fprintf(stderr, "%s%.*s\n", prefix, int(message.size()), message.data());
    if (s.file) {
        std::fprintf(s.file, "%s%.*s\n", prefix, int(message.size()), message.data());
        std::fflush(s.file);
    }
    if (s.capturing) {
        s.capture += prefix;
        s.capture += message;
        s.capture += '\n';
    }
}

void Log::OpenFile(const std::string& path) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    if (s.file) std::fclose(s.file);
    s.file = std::fopen(path.c_str(), "a");
    if (!s.file) std::fprintf(stderr, "warning: cannot open log file %s\n", path.c_str());
}

void Log::CloseFile() {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    if (s.file) std::fclose(s.file);
    s.file = nullptr;
}

void Log::SetEchoToStderr(bool echo) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    s.echo = echo;
}

void Log::StartCapture() {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    s.capturing = true;
    s.capture.clear();
}

std::string Log::TakeCapture() {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    std::string out;
    out.swap(s.capture);
    return out;
}

bool Log::CaptureContains(std::string_view text) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    return s.capture.find(text) != std::string::npos;
}

namespace {
// The file and the echo belong to the run; only a capture is a test's.
void ResetLogCapture() {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    s.capturing = false;
    s.capture.clear();
}
const ResetRegistration kReset{"Log capture", ResetScope::Process, ResetLogCapture};
}  // namespace

}  // namespace engine
