#include "Xvfb.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace xvfb {

namespace {

// The virtual server this process started, stopped when the process exits. The server is also told to go
// when its parent dies, so a crashed test binary leaves no server behind.
class Server {
public:
    ~Server() {
        if (pid_ <= 0) return;
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
    }

    // Starts the server and reads the display number it chose (-displayfd picks a free one, so binaries
    // running side by side never race for a number).
    std::string Start() {
        int fds[2];
        if (pipe(fds) != 0) return {};
        pid_ = fork();
        if (pid_ < 0) return {};
        if (pid_ == 0) {
            prctl(PR_SET_PDEATHSIG, SIGTERM);
            close(fds[0]);
            const std::string fd = std::to_string(fds[1]);
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x720x24", "-nolisten",
                   "tcp", "-noreset", static_cast<char*>(nullptr));
            _exit(127);
        }
        close(fds[1]);
        std::string number;
        char c;
        while (read(fds[0], &c, 1) == 1 && c != '\n') number += c;
        close(fds[0]);
        if (number.empty()) return {};
        return ":" + number;
    }

private:
    pid_t pid_ = -1;
};

}  // namespace

bool Available() {
    return std::system("command -v Xvfb >/dev/null 2>&1") == 0;
}

bool InChild() {
    const char* flag = std::getenv("STACKUP_XVFB_CHILD");
    return flag && std::string(flag) == "1";
}

std::string Display() {
    static const std::string display = [] {
        const char* own = std::getenv("DISPLAY");
        if (InChild() && own && *own) return std::string(own);
        static Server server;
        return server.Start();
    }();
    return display;
}

Result Run(const std::string& command) {
    Result result;
    const std::string display = Display();
    if (display.empty()) {
        result.output = "no virtual X display could be started";
        return result;
    }
    const std::string line = "env DISPLAY='" + display + "' " + command + " 2>&1";
    FILE* pipe = popen(line.c_str(), "r");
    if (!pipe) return result;
    std::array<char, 4096> buffer;
    size_t n;
    while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) result.output.append(buffer.data(), n);
    const int status = pclose(pipe);
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

Result RunCurrentTestInChild() {
    const auto* info = testing::UnitTest::GetInstance()->current_test_info();
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    const std::string filter = std::string(info->test_suite_name()) + "." + info->name();
    return Run("env STACKUP_XVFB_CHILD=1 '" + self + "' --gtest_filter='" + filter + "'");
}

}  // namespace xvfb
