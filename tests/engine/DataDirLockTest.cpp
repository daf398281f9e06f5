#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>

#include "engine/platform/DataDirLock.h"
#include "engine/platform/FramePacer.h"
#include "support/TempDir.h"

using engine::DataDirLock;

// Each Acquire opens the lock file anew, so a second object in one process stands for a second copy.
TEST(DataDirLock, OneHolderAtATime) {
    TempDir dir;
    DataDirLock first, second;
    std::string message;
    ASSERT_EQ(first.Acquire(dir.path(), message), DataDirLock::Result::Held) << message;
    EXPECT_EQ(second.Acquire(dir.path(), message), DataDirLock::Result::InUse);
    EXPECT_NE(message.find("is in use by another copy of stackup (process " + std::to_string(getpid()) + ")"),
              std::string::npos)
        << message;
    EXPECT_NE(message.find(dir.path().string()), std::string::npos);
    EXPECT_FALSE(second.held());

    first.Release();
    EXPECT_EQ(second.Acquire(dir.path(), message), DataDirLock::Result::Held) << message;

    DataDirLock elsewhere;
    TempDir other;
    EXPECT_EQ(elsewhere.Acquire(other.path(), message), DataDirLock::Result::Held);
    EXPECT_EQ(DataDirLock().Acquire(dir.path() / "missing", message), DataDirLock::Result::Failed);
}

// Only a lower bound: a slow machine may take longer, never shorter.
TEST(FramePacer, HoldsEachPassToItsBudget) {
    engine::FramePacer pacer;
    const auto budget = std::chrono::milliseconds(15);
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < 9; ++i) pacer.Wait(budget);
    EXPECT_GE(std::chrono::steady_clock::now() - start, 8 * budget);
}
