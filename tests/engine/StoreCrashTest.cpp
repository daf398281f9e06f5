/*
 * Kills a process at varied moments while it saves settings, and checks that the file still holds
 * one complete save. The parent writes generation 0, then in each round forks a child that
 * rewrites all keys with the next generation, saves, and reports the number through a pipe. After
 * the kill the parent reopens the file and compares what it finds with the last number reported.
 * Each round continues from the file the previous one left.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <set>

#include "engine/log/Log.h"
#include "engine/store/SettingsStore.h"
#include "support/TempDir.h"

using engine::SettingsStore;

namespace {

constexpr int kKeys = 200;
// Forty rounds pass through all twelve pairings of round % 4 and round % 3 at least three times.
constexpr int kRounds = 40;

std::string KeyName(int i) {
    return "key" + std::to_string(i);
}

// Every key carries the generation, in all three value types.
void WriteGeneration(int32_t generation) {
    for (int i = 0; i < kKeys; ++i) {
        switch (i % 3) {
            case 0:
                SettingsStore::SetInt(KeyName(i), generation);
                break;
            case 1:
                // The half is exact in a float for generations below 8388608, and
                // StoredGenerations takes it off again.
                SettingsStore::SetFloat(KeyName(i), float(generation) + 0.5f);
                break;
            default:
                SettingsStore::SetString(KeyName(i), "generation " + std::to_string(generation));
                break;
        }
    }
}

// The generations found in the store: exactly one when the last save is whole. -1 marks a missing key.
std::set<int32_t> StoredGenerations() {
    std::set<int32_t> found;
    for (int i = 0; i < kKeys; ++i) {
        const std::string key = KeyName(i);
        if (!SettingsStore::HasKey(key)) {
            found.insert(-1);
            continue;
        }
        switch (i % 3) {
            case 0:
                found.insert(SettingsStore::GetInt(key, -1));
                break;
            case 1:
                // A key of the wrong type gives the fallback: -1 - 0.5 is -1.5, which truncates to
                // the marker -1.
                found.insert(int32_t(SettingsStore::GetFloat(key, -1.f) - 0.5f));
                break;
            default: {
                std::string text = SettingsStore::GetString(key);
                // The prefix is 11 characters long, so "generation 12" yields 12. rfind from
                // position 0 tests only the start of the text.
                found.insert(text.rfind("generation ", 0) == 0 ? std::stoi(text.substr(11)) : -1);
            }
        }
    }
    return found;
}

// The child: saves generation after generation, acknowledging each through the pipe, until killed.
[[noreturn]] void RunWriter(const std::filesystem::path& db, int ackFd) {
    SettingsStore::ResetForTests();
    // _exit skips the exit handlers and stream buffers inherited from the parent, which would
    // otherwise run or be flushed twice. The codes 2, 3 and 4 tell which step failed.
    if (!SettingsStore::Open(db)) _exit(2);
    int32_t generation = SettingsStore::GetInt(KeyName(0), -1);
    for (;;) {
        ++generation;
        WriteGeneration(generation);
        if (!SettingsStore::Save()) _exit(3);
        // Sent only after Save succeeded, so a reported generation must be in the file. A write
        // this small to a pipe is atomic, so the parent never reads half a number.
        if (write(ackFd, &generation, sizeof generation) != sizeof generation) _exit(4);
    }
}

}  // namespace

TEST(StoreCrashTest, KilledWriterLeavesTheLastSavedGenerationWhole) {
    TempDir dir;
    const std::filesystem::path db = dir / "settings.db";
    SettingsStore::ResetForTests();
    ASSERT_TRUE(SettingsStore::Open(db));
    WriteGeneration(0);
    ASSERT_TRUE(SettingsStore::Save());
    // The store is reset before the loop forks, as an SQLite connection must not be carried into a
    // child process.
    SettingsStore::ResetForTests();

    int32_t saved = 0;
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            close(fds[0]);
            RunWriter(db, fds[1]);
        }
        // While the parent held this end open, the draining read further down would never see the
        // end of the pipe and would block.
        close(fds[1]);

        // Wait for a few saves, then pause a varied moment, so kills land in every phase of a save.
        int32_t acknowledged = saved;
        int32_t generation = 0;
        for (int i = 0; i < round % 4 && read(fds[0], &generation, sizeof generation) == sizeof generation;
             ++i)
            acknowledged = std::max(acknowledged, generation);
        // Round 7, for example, waits for three reports and then sleeps 7 * 397 = 2779
        // microseconds.
        if (round % 3 != 0) usleep(useconds_t((round * 397) % 3000));
        kill(pid, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        // The child is gone by now, so this collects the reports still in the pipe and then meets
        // its end.
        while (read(fds[0], &generation, sizeof generation) == sizeof generation)
            acknowledged = std::max(acknowledged, generation);
        close(fds[0]);
        ASSERT_TRUE(WIFSIGNALED(status)) << "writer stopped by itself, exit code " << WEXITSTATUS(status);

        engine::Log::StartCapture();
        ASSERT_TRUE(SettingsStore::Open(db));
        // An interrupted save must not make the store treat the file as corrupt and start afresh.
        EXPECT_FALSE(engine::Log::CaptureContains("damaged"));
        const std::set<int32_t> generations = StoredGenerations();
        SettingsStore::ResetForTests();
        ASSERT_EQ(generations.size(), 1u) << "a save was only partly applied";
        const int32_t stored = *generations.begin();
        // The save after the last acknowledgement may have committed before the kill.
        EXPECT_GE(stored, acknowledged);
        EXPECT_LE(stored, acknowledged + 1);
        // Becomes the next round's lower bound, as that child may be killed before it reports
        // anything.
        saved = stored;
    }
}
