#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>
#include <vector>

#include "support/BuildDirs.h"
#include "support/TempDir.h"

extern char** environ;

// The game binary itself, run headless in child processes: what only a whole process shows (its signals,
// its exit code, a second copy beside it).
namespace {

using namespace std::chrono_literals;

std::string Read(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A running `stackup --headless` with the given options, its stdout and stderr in `output`.
class Game {
public:
    Game(const std::vector<std::string>& options, std::filesystem::path output) : output_(std::move(output)) {
        std::vector<std::string> args{std::string(STACKUP_TEST_BINARY_DIR) + "/stackup", "--headless"};
        args.insert(args.end(), options.begin(), options.end());
        std::vector<char*> argv;
        for (std::string& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, output_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_adddup2(&actions, 1, 2);
        if (posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
    }
    ~Game() {
        if (pid_ > 0 && !exited_) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
    }

    bool started() const { return pid_ > 0; }
    void Signal(int signal) const { kill(pid_, signal); }
    std::string output() const { return Read(output_); }

    // Waits (up to a generous limit, for a busy machine) until `text` shows in the output.
    bool WaitForOutput(const std::string& text) const {
        for (auto end = std::chrono::steady_clock::now() + 120s; std::chrono::steady_clock::now() < end;) {
            if (output().find(text) != std::string::npos) return true;
            std::this_thread::sleep_for(20ms);
        }
        return false;
    }
    // The exit code, or -1 for a death by signal or no exit within the limit.
    int Wait() {
        for (auto end = std::chrono::steady_clock::now() + 120s; std::chrono::steady_clock::now() < end;) {
            int status = 0;
            if (waitpid(pid_, &status, WNOHANG) == pid_) {
                exited_ = true;
                return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            }
            std::this_thread::sleep_for(20ms);
        }
        return -1;
    }

private:
    std::filesystem::path output_;
    pid_t pid_ = -1;
    bool exited_ = false;
};

}  // namespace

// Without --frames a headless run goes on until it is told to quit. SIGTERM ends it as a normal quit
// does, saving the store; while it runs, a second copy on its data directory is refused.
TEST(PlayerProcess, SecondCopyIsRefusedAndSigtermSavesOnQuit) {
    TempDir dir;
    const std::string data = (dir / "data").string();
    Game first({"--data-dir", data}, dir / "first.out");
    ASSERT_TRUE(first.started());
    ASSERT_TRUE(first.WaitForOutput("scene loaded")) << first.output();

    Game second({"--data-dir", data, "--frames", "1"}, dir / "second.out");
    EXPECT_EQ(second.Wait(), 1);
    EXPECT_NE(second.output().find("the data directory " + data + " is in use by another copy of stackup"),
              std::string::npos)
        << second.output();

    first.Signal(SIGTERM);
    EXPECT_EQ(first.Wait(), 0) << first.output();
    EXPECT_NE(first.output().find("SIGTERM: quitting as at a normal end"), std::string::npos)
        << first.output();
    EXPECT_NE(first.output().find("settings saved to"), std::string::npos) << first.output();
    std::string log = Read(std::filesystem::path(data) / "stackup.log");
    EXPECT_NE(log.find("settings saved to"), std::string::npos) << log;
    EXPECT_EQ(log.find("in use"), std::string::npos) << "the refused copy wrote to the log";

    // With the first gone the directory is free again.
    Game third({"--data-dir", data, "--frames", "1"}, dir / "third.out");
    EXPECT_EQ(third.Wait(), 0) << third.output();
}

// The seed is logged: from the clock unless given, and a given one is used as it is.
TEST(PlayerProcess, LogsTheSeedSoARunCanBeRepeated) {
    TempDir dir;
    Game clock({"--data-dir", (dir / "a").string(), "--frames", "1"}, dir / "clock.out");
    ASSERT_EQ(clock.Wait(), 0) << clock.output();
    EXPECT_NE(clock.output().find(" (from the clock; --seed repeats it)"), std::string::npos)
        << clock.output();

    Game given({"--data-dir", (dir / "b").string(), "--frames", "1", "--seed", "12"}, dir / "given.out");
    ASSERT_EQ(given.Wait(), 0) << given.output();
    EXPECT_NE(given.output().find("seed: 12\n"), std::string::npos) << given.output();
}

// When nothing can be saved (here the store's file is a directory) the run's changes are lost: it must not
// end as a success, and its last line says why.
TEST(PlayerProcess, ARunThatSavedNothingFailsAndSaysSoLast) {
    TempDir dir;
    const std::filesystem::path data = dir / "data";
    std::filesystem::create_directories(data / "settings.db");
    Game game({"--data-dir", data.string(), "--frames", "1"}, dir / "game.out");
    EXPECT_EQ(game.Wait(), 1) << game.output();
    std::string out = game.output();
    while (!out.empty() && out.back() == '\n') out.pop_back();
    const std::string last = out.substr(out.rfind('\n') + 1);
    EXPECT_NE(last.find("nothing of this run could be saved to " + (data / "settings.db").string()),
              std::string::npos)
        << out;
}
