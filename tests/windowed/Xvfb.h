#pragma once
#include <gtest/gtest.h>

#include <string>

// Windowed tests run on a virtual X display of 1280x720 started with xvfb-run, so they behave the same
// on every machine and never open a window on the developer's desktop. A test that draws in-process
// re-runs itself (this test only) as a child under xvfb-run and passes when the child passes.
namespace xvfb {

// Whether xvfb-run can be found.
bool Available();
// Whether this process is such a child (it has the virtual display to itself).
bool InChild();
struct Result {
    int exitCode = -1;
    std::string output;  // stdout and stderr together
};
// Runs a shell command under xvfb-run, retrying when the X server itself fails to start (parallel
// test runs can race for a display number).
Result Run(const std::string& command);
// Runs the current test again in a child process under xvfb-run.
Result RunCurrentTestInChild();

}  // namespace xvfb

// First statement of a windowed test: skips without xvfb-run; in the parent process runs this test in a
// child under xvfb-run, expects it to pass and returns; in the child does nothing, so the test goes on.
#define RUN_UNDER_XVFB()                                                     \
    if (!xvfb::InChild()) {                                                  \
        if (!xvfb::Available()) GTEST_SKIP() << "xvfb-run is not installed"; \
        xvfb::Result child = xvfb::RunCurrentTestInChild();                  \
        EXPECT_EQ(child.exitCode, 0) << child.output;                        \
        return;                                                              \
    }
