#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "support/BuildDirs.h"
#include "support/TempDir.h"

// The game killed with SIGKILL right after a player's change: what the menus did is on disk without a clean
// quit, so the next start finds the squad, the silver and the purchase.
namespace {

// A new player on the 1280 x 720 headless screen, with the mouse alone: the title, the squad recruited
// (its button, the four soldiers' next buttons and the create button share one place), the main panel;
// then ITEMS, GUNS, the M9 bought (buy, OK); then CAMPAIGN (no to the training), the killhouse, its first
// mission, very easy, launched. Each moment's script stops after its step; the run then idles in the menu
// (or the battle) until it is killed.
const char* const kRecruit =
    "900 tap 640 360\n1300 tap 640 318\n1500 tap 640 318\n1700 tap 640 318\n1900 tap 640 318\n"
    "2100 tap 640 318\n2300 tap 640 318\n2500 tap 246 682\n";
const char* const kPurchase =
    "2700 tap 640 383\n2900 tap 424 468\n3100 tap 547 553\n3300 tap 848 191\n3500 tap 501 219\n";
const char* const kLaunch =
    "3700 tap 415 682\n3900 tap 778 219\n4100 tap 190 411\n4300 tap 368 419\n4500 tap 190 191\n4700 tap 1108 "
    "191\n";

// The value stored under the key in the save file; none when the file or the key is missing.
std::optional<std::string> Stored(const std::filesystem::path& db, const std::string& key) {
    sqlite3* handle = nullptr;
    std::optional<std::string> value;
    if (sqlite3_open_v2(db.c_str(), &handle, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_busy_timeout(handle, 200);
        sqlite3_stmt* select = nullptr;
        if (sqlite3_prepare_v2(handle, "SELECT value FROM settings WHERE key = ?", -1, &select, nullptr) ==
            SQLITE_OK) {
            sqlite3_bind_text(select, 1, key.c_str(), -1, SQLITE_TRANSIENT);
            if (sqlite3_step(select) == SQLITE_ROW) {
                const unsigned char* text = sqlite3_column_text(select, 0);
                value = text ? reinterpret_cast<const char*>(text) : "";
            }
        }
        sqlite3_finalize(select);
    }
    sqlite3_close(handle);
    return value;
}

bool Holds(const std::filesystem::path& db, const std::string& key, const std::string& part) {
    std::optional<std::string> v = Stored(db, key);
    return v && v->find(part) != std::string::npos;
}

struct Moment {
    const char* name;
    std::string script;
    // What the save holds once the moment's changes are on disk.
    std::function<bool(const std::filesystem::path&)> saved;
};

bool SquadSaved(const std::filesystem::path& db) {
    return Holds(db, "Squad1", "\"Created\":1");
}
bool PurchaseSaved(const std::filesystem::path& db) {
    return SquadSaved(db) && Stored(db, "fernCastle") == "1300" && Holds(db, "save_GunDatabase", ",M9,");
}
bool LaunchSaved(const std::filesystem::path& db) {
    return PurchaseSaved(db) && Holds(db, "save_Progression", "activeMissionName|s|Killhouse01|");
}

pid_t StartGame(const std::filesystem::path& script, const std::filesystem::path& data) {
    const pid_t pid = fork();
    if (pid == 0) {
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, 1);
        dup2(null, 2);
        const std::string binary = std::string(STACKUP_TEST_BINARY_DIR) + "/stackup";
        execl(binary.c_str(), binary.c_str(), "--headless", "--seed", "3", "--frames", "2000000", "--script",
              script.c_str(), "--data-dir", data.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    return pid;
}

const Moment& MomentOf(int i) {
    static const Moment moments[] = {
        {"after recruiting", kRecruit, SquadSaved},
        {"after a purchase", std::string(kRecruit) + kPurchase, PurchaseSaved},
        {"after a launch", std::string(kRecruit) + kPurchase + kLaunch, LaunchSaved},
    };
    return moments[i];
}

// Fifty kills for each moment, in five batches of ten that ctest runs side by side: each round is a whole
// game start, so one long batch of fifty would be the slowest test of the suite by far.
constexpr int kBatches = 5;
constexpr int kKillsPerBatch = 10;

struct Batch {
    int moment;
    int index;
};
void PrintTo(const Batch& batch, std::ostream* os) {
    *os << "moment " << batch.moment << ", batch " << batch.index;
}

class KillDuringPlayTest : public ::testing::TestWithParam<Batch> {};

// Each round waits until the change is on disk (the game left running in the menu), kills the game at a
// random instant up to 30 ms later, and reads the save as the next start would: whole, with the change.
TEST_P(KillDuringPlayTest, AKillRightAfterTheChangeKeepsIt) {
    const Batch batch = GetParam();
    const Moment& moment = MomentOf(batch.moment);
    SCOPED_TRACE(moment.name);
    TempDir dir;
    const std::filesystem::path script = dir.Write("play.script", moment.script);
    std::mt19937 random(unsigned(batch.moment * kBatches + batch.index) * 7919u + 1u);
    for (int i = 0; i < kKillsPerBatch; ++i) {
        const int round = batch.index * kKillsPerBatch + i;
        const std::filesystem::path data = dir / ("data" + std::to_string(round));
        const std::filesystem::path db = data / "settings.db";
        const pid_t game = StartGame(script, data);
        ASSERT_GT(game, 0);
        bool saved = false;
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!saved && std::chrono::steady_clock::now() < until) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            saved = moment.saved(db);
        }
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 30000));
        kill(game, SIGKILL);
        int status = 0;
        waitpid(game, &status, 0);
        ASSERT_TRUE(saved) << "round " << round << ": the change did not reach the disk while the game ran";
        ASSERT_TRUE(WIFSIGNALED(status)) << "round " << round << ": the game ended before it was killed";
        ASSERT_TRUE(moment.saved(db)) << "round " << round << ": the save lost the change at the kill";
        if (round % 10 == 0) {
            // The next start opens the save as it is, moves nothing aside and keeps the change.
            const std::string again = "'" + std::string(STACKUP_TEST_BINARY_DIR) +
                                      "/stackup' --headless --frames 5 --data-dir '" + data.string() +
                                      "' > /dev/null 2>&1";
            ASSERT_EQ(std::system(again.c_str()), 0) << "round " << round;
            for (const auto& entry : std::filesystem::directory_iterator(data))
                EXPECT_EQ(entry.path().filename().string().find("corrupt"), std::string::npos)
                    << entry.path();
            EXPECT_TRUE(moment.saved(db)) << "round " << round << ": the restart lost the change";
        }
        std::filesystem::remove_all(data);
    }
}

std::string BatchName(const ::testing::TestParamInfo<Batch>& info) {
    static const char* const names[] = {"AfterRecruiting", "AfterAPurchase", "AfterALaunch"};
    const int first = info.param.index * kKillsPerBatch + 1;
    return std::string(names[info.param.moment]) + "_Kills" + std::to_string(first) + "To" +
           std::to_string(first + kKillsPerBatch - 1);
}

std::vector<Batch> AllBatches() {
    std::vector<Batch> out;
    for (int moment = 0; moment < 3; ++moment)
        for (int index = 0; index < kBatches; ++index) out.push_back({moment, index});
    return out;
}

INSTANTIATE_TEST_SUITE_P(Moments, KillDuringPlayTest, ::testing::ValuesIn(AllBatches()), BatchName);

}  // namespace
