#include "engine/platform/DataDirLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {
namespace {

// The process id the holder wrote, or empty when the file holds none.
std::string HolderOf(int fd) {
    char text[32] = {};
    ssize_t n = pread(fd, text, sizeof text - 1, 0);
    if (n <= 0) return {};
    std::string id(text, size_t(n));
    while (!id.empty() && (id.back() == '\n' || id.back() == ' ')) id.pop_back();
    return id.find_first_not_of("0123456789") == std::string::npos ? id : std::string();
}

}  // namespace

DataDirLock::Result DataDirLock::Acquire(const std::filesystem::path& dir, std::string& message) {
    Release();
    const std::string path = LockPath(dir).string();
    int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        message = "cannot open the lock file " + path + ": " + std::strerror(errno);
        return Result::Failed;
    }
    int rc;
    do {
        rc = flock(fd, LOCK_EX | LOCK_NB);
    } while (rc != 0 && errno == EINTR);
    if (rc != 0) {
        int error = errno;
        if (error == EWOULDBLOCK) {
            std::string holder = HolderOf(fd);
            message = "the data directory " + dir.string() + " is in use by another copy of stackup" +
                      (holder.empty() ? std::string() : " (process " + holder + ")") +
                      "; quit that one first, or give this one another --data-dir";
        } else {
            message = "cannot lock " + path + ": " + std::strerror(error);
        }
        close(fd);
        return error == EWOULDBLOCK ? Result::InUse : Result::Failed;
    }
    // The id only serves the refused copy's message: the lock holds without it.
    std::string id = std::to_string(getpid()) + "\n";
    [[maybe_unused]] bool written =
        ftruncate(fd, 0) == 0 && pwrite(fd, id.data(), id.size(), 0) == ssize_t(id.size());
    fd_ = fd;
    return Result::Held;
}

void DataDirLock::Release() {
    if (fd_ < 0) return;
    close(fd_);  // closing the only descriptor of the open file drops its flock
    fd_ = -1;
}

}  // namespace engine
