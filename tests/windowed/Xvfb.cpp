#include "Xvfb.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <thread>

namespace xvfb {

bool Available() {
    return std::system("command -v xvfb-run >/dev/null 2>&1") == 0;
}

bool InChild() {
    const char* flag = std::getenv("STACKUP_XVFB_CHILD");
    return flag && std::string(flag) == "1";
}

Result Run(const std::string& command) {
    Result result;
    for (int attempt = 0; attempt < 4; ++attempt) {
        // Tests run side by side, each with its own virtual display. Left to pick the first free number, two
        // servers starting at once can race for it, and a run can end up on another test's display, which
        // goes away under it when that test ends. Each process starts its search elsewhere.
        const int first = 100 + int((getpid() * 37 + attempt * 7919) % 30000);
        std::string line = "xvfb-run -a -n " + std::to_string(first) + " -s \"-screen 0 1280x720x24\" " +
                           command + " 2>&1";
        result = Result();
        FILE* pipe = popen(line.c_str(), "r");
        if (!pipe) return result;
        std::array<char, 4096> buffer;
        size_t n;
        while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) result.output.append(buffer.data(), n);
        int status = pclose(pipe);
        result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        if (result.output.find("Xvfb failed to start") == std::string::npos) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(200 * (attempt + 1)));
    }
    return result;
}

Result RunCurrentTestInChild() {
    const auto* info = testing::UnitTest::GetInstance()->current_test_info();
    std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    std::string filter = std::string(info->test_suite_name()) + "." + info->name();
    return Run("env STACKUP_XVFB_CHILD=1 '" + self + "' --gtest_filter='" + filter + "'");
}

}  // namespace xvfb
