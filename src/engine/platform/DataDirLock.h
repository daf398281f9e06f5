#pragma once
#include <filesystem>
#include <string>

namespace engine {

// An exclusive lock on a data directory, so that two copies of the game never write one settings store
// and one log at the same time. It is an flock on the file stackup.lock in the directory, held while this
// object lives; the kernel drops it when the process ends, however it ends, so a crash leaves no stale
// lock. The holder writes its process id into the file for the message of the copy that is refused.
class DataDirLock {
public:
    enum class Result {
        Held,   // this object holds the lock
        InUse,  // another open lock file (another copy of the game) holds it
        Failed  // the lock file cannot be opened or locked (a read-only or unusual file system)
    };

    DataDirLock() = default;
    DataDirLock(const DataDirLock&) = delete;
    DataDirLock& operator=(const DataDirLock&) = delete;
    ~DataDirLock() { Release(); }

    // Takes the lock of `dir` without waiting. Unless it answers Held, `message` says why, naming the
    // directory (and the holder's process id when it is known).
    Result Acquire(const std::filesystem::path& dir, std::string& message);
    void Release();
    bool held() const { return fd_ >= 0; }

    static std::filesystem::path LockPath(const std::filesystem::path& dir) { return dir / "stackup.lock"; }

private:
    int fd_ = -1;
};

}  // namespace engine
