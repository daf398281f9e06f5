#pragma once
#include <gtest/gtest.h>

#include <string>

// Windowed tests run on a virtual X display of 1280x720, so they behave the same on every machine and never
// open a window on the developer's desktop. A test binary has one display: the one it was started on when
// it runs as a whole under a virtual display (STACKUP_XVFB_CHILD=1 with DISPLAY set), else one virtual
// server it starts at its first windowed test and stops when it exits. A test that draws in-process re-runs
// itself (this test only) as a child on that display and passes when the child passes; the game binaries a
// test starts draw on it too.
namespace xvfb {

// Whether a virtual X server can be started.
bool Available();
// Whether this process is such a child (it draws on the binary's display itself).
bool InChild();
// The binary's display (":N"), starting its server on first use; empty when none could be started.
std::string Display();
struct Result {
    int exitCode = -1;
    std::string output;  // stdout and stderr together
};
// Runs a shell command on the binary's display.
Result Run(const std::string& command);
// Runs the current test again in a child process on the binary's display.
Result RunCurrentTestInChild();

}  // namespace xvfb

// First statement of a windowed test: skips without a virtual X server; in the parent process runs this test
// in a child on the binary's display, expects it to pass and returns; in the child does nothing, so the test
// goes on.
#define RUN_UNDER_XVFB()                                                 \
    if (!xvfb::InChild()) {                                              \
        if (!xvfb::Available()) GTEST_SKIP() << "Xvfb is not installed"; \
        xvfb::Result child = xvfb::RunCurrentTestInChild();              \
        EXPECT_EQ(child.exitCode, 0) << child.output;                    \
        return;                                                          \
    }
