/*
 * Sends each message to up to three places: stderr, a size-limited file and an in-memory capture.
 * All of them hang off one process-wide state whose mutex each public call takes, directly or
 * through Write. The file is rotated before a line that would overflow it, keeping one older file.
 */
#include "engine/log/Log.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <mutex>

#include "engine/core/ResetRegistry.h"

namespace engine {
namespace {

struct LogState {
    std::mutex mutex;
    std::FILE* file = nullptr;
    std::string path;
    size_t maxBytes = Log::kDefaultMaxFileBytes;
    size_t fileBytes = 0;  // the open file's size
    bool echo = true;
    bool capturing = false;
    std::string capture;
};

// Created on first use, so static initialisers elsewhere can already log.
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

// "2024-06-11 14:03:22.123 ", local time.
std::string Timestamp() {
    auto now = std::chrono::system_clock::now();
    std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    // The remainder keeps only the part below a second, which strftime cannot print.
    auto millis =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm local{};
    localtime_r(&seconds, &local);
    char text[40];
    size_t n = std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    std::snprintf(text + n, sizeof text - n, ".%03d ", int(millis));
    return text;
}

// Moves the full file to <path>.1 and opens a new one. Where it cannot be moved the file is started anew
// in place: losing old lines is better than a log that grows without end.
void Rotate(LogState& s) {
    if (s.file) std::fclose(s.file);
    std::error_code error;
    // The error_code overload reports failure without throwing. An earlier .1 file is replaced.
    std::filesystem::rename(s.path, s.path + ".1", error);
    // After a failed move, "w" empties the old file, which makes the zero count below true in both
    // cases.
    s.file = std::fopen(s.path.c_str(), error ? "w" : "a");
    s.fileBytes = 0;
    if (!s.file) std::fprintf(stderr, "warning: cannot open log file %s\n", s.path.c_str());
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
    // A string_view need not end in a NUL, so its length is passed along.
    if (s.echo) std::fprintf(stderr, "%s%.*s\n", prefix, int(message.size()), message.data());
    if (s.file) {
        std::string line = Timestamp() + prefix + std::string(message) + '\n';
        // A line longer than the limit still goes into a file of its own.
        if (s.fileBytes > 0 && s.fileBytes + line.size() > s.maxBytes) Rotate(s);
        // Checked again because Rotate may have failed to open the new file.
        if (s.file) {
            std::fwrite(line.data(), 1, line.size(), s.file);
            // Flushed line by line, so lines already logged are not lost in the stdio buffer if
            // the process crashes.
            std::fflush(s.file);
            s.fileBytes += line.size();
        }
    }
    if (s.capturing) {
        s.capture += prefix;
        s.capture += message;
        s.capture += '\n';
    }
}

void Log::OpenFile(const std::string& path, size_t maxBytes) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    if (s.file) std::fclose(s.file);
    s.path = path;
    s.maxBytes = maxBytes;
    std::error_code error;
    uintmax_t size = std::filesystem::file_size(path, error);
    // A file that does not exist yet reports an error and counts as empty.
    s.fileBytes = error ? 0 : size_t(size);
    // The old handle is already closed; left in place, Rotate would close it twice.
    s.file = nullptr;
    if (s.fileBytes >= maxBytes) {
        Rotate(s);
        return;
    }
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
    // Swapping empties the buffer but leaves capturing on, so later messages gather for the next
    // call.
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
