// A long sitting: 1,000 turns of headless battle, one mission after another as each ends (China_Hunt_01
// first, every soldier holding, seed 1, as the headless player plays a level without orders). A battle
// that keeps what its turns made, or walks more of it every frame, shows here as memory that grows and
// turns that slow down. Ends with
//   soak turns <turns played> peakMB <peak resident size> growthMB <resident size at the end minus after
//        the first 100 turns> slowdown <mean time of the last 100 turns / of the first 100>
// A turn's time is the processor time the thread spent on it, so that other work on a shared machine does
// not show as a slowdown.
//   soak objects <live handles after the first 100 turns> <at the end>
// Goals: growthMB at most 5, slowdown at most 1.2.
#include <fcntl.h>
#include <time.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <numeric>
#include <string>
#include <vector>

#include "campaign/CampaignRegistration.h"
#include "combat/CombatRegistration.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/ResetRegistry.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "grid/GridTypes.h"
#include "mission/BattleScene.h"
#include "mission/BattleScript.h"
#include "mission/MissionTypes.h"
#include "presentation/view/ScreenBattleView.h"

namespace {

constexpr int kTurns = 1000;
constexpr int kWindow = 100;
// A turn plays in a few hundred frames; a battle stuck for this many has stopped playing.
constexpr int kFramesPerTurnLimit = 20000;
const char* const kLevels[] = {"China_Hunt_01", "Germany_Hunt_01", "Kabul_Hunt_01", "Mexico_Hunt_01"};

double residentMB(const char* field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(field, 0) == 0) return std::atof(line.c_str() + std::string(field).size()) / 1024.0;
    return -1;
}

[[noreturn]] void fail(const std::string& why) {
    std::fprintf(stderr, "soak_bench: %s\n", why.c_str());
    std::exit(1);
}

void registerTypes() {
    RegisterRecords();
    RegisterCampaign();
    GridTypes::Register();
    MissionTypes::Register();
    ScreenBattleView::Register();
    BattleScene::Register();
}

BattleScript* openBattle(const std::string& level, int turns) {
    BattleScene::Options options;
    options.level = level;
    options.turns = turns;
    std::string error;
    if (!BattleScene::Open(options, error)) fail(level + ": " + error);
    if (!engine::SceneManager::LoadScene(BattleScene::kSceneName)) fail(level + ": the battle did not load");
    engine::World::RunFrame();
    engine::Object* holder = engine::Object::Find("Battle script");
    if (!holder) fail(level + ": no battle script");
    return holder->GetComponent<BattleScript>();
}

// The processor time of this thread.
struct ThreadClock {
    using duration = std::chrono::nanoseconds;
    using time_point = std::chrono::time_point<ThreadClock, duration>;
    static time_point now() {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return time_point(duration(int64_t(t.tv_sec) * 1000000000 + t.tv_nsec));
    }
};

bool isTurnLine(const std::string& line) {
    return line.rfind("turn ", 0) == 0 && line.find(':') != std::string::npos &&
           line.rfind("turns run out", 0) != 0;
}

}  // namespace

int main() {
    engine::Log::SetEchoToStderr(false);
    engine::ResetRegistry::ResetAll();
    registerTypes();
    engine::Random::SeedBoth(1);
    // The script reports every turn on the standard output; the soak keeps only its own lines.
    std::fflush(stdout);
    const int out = dup(1);
    const int sink = open("/dev/null", O_WRONLY);
    dup2(sink, 1);

    using Clock = ThreadClock;
    std::vector<double> turnSeconds;
    double residentAfterWindow = -1;
    size_t handlesAfterWindow = 0;
    size_t level = 0;
    Clock::time_point turnStart = Clock::now();
    while (int(turnSeconds.size()) < kTurns) {
        const std::string name = kLevels[level++ % std::size(kLevels)];
        BattleScript* script = openBattle(name, kTurns - int(turnSeconds.size()));
        size_t seen = 0;
        int framesThisTurn = 0;
        const size_t playedBefore = turnSeconds.size();
        while (!script->finished) {
            engine::World::RunFrame();
            if (++framesThisTurn > kFramesPerTurnLimit) fail(name + ": a turn did not end");
            for (; seen < script->lines.size(); ++seen) {
                if (!isTurnLine(script->lines[seen])) continue;
                const Clock::time_point now = Clock::now();
                turnSeconds.push_back(std::chrono::duration<double>(now - turnStart).count());
                turnStart = now;
                framesThisTurn = 0;
                if (turnSeconds.size() == size_t(kWindow)) {
                    residentAfterWindow = residentMB("VmRSS:");
                    handlesAfterWindow = engine::HandleTable::LiveCount();
                }
            }
        }
        if (!script->error.empty()) fail(name + ": " + script->error);
        if (turnSeconds.size() == playedBefore) fail(name + ": the mission ended without a turn");
        // The next mission's loading is not a turn.
        engine::World::RunFrame();
        turnStart = Clock::now();
    }
    const double residentAtEnd = residentMB("VmRSS:");
    const size_t handlesAtEnd = engine::HandleTable::LiveCount();
    const double peak = residentMB("VmHWM:");
    engine::ResetRegistry::ResetAll();

    std::fflush(stdout);
    dup2(out, 1);
    auto mean = [](auto first, auto last) {
        return std::accumulate(first, last, 0.0) / double(last - first);
    };
    const double early = mean(turnSeconds.begin(), turnSeconds.begin() + kWindow);
    const double late = mean(turnSeconds.end() - kWindow, turnSeconds.end());
    std::printf("soak missions %zu, first 100 turns %.1f ms a turn, last 100 %.1f ms\n", level, early * 1000,
                late * 1000);
    std::printf("soak objects %zu %zu\n", handlesAfterWindow, handlesAtEnd);
    std::printf("soak ms a turn by hundreds:");
    for (size_t from = 0; from + kWindow <= turnSeconds.size(); from += kWindow)
        std::printf(" %.1f", mean(turnSeconds.begin() + from, turnSeconds.begin() + from + kWindow) * 1000);
    std::printf("\n");
    std::printf("soak turns %zu peakMB %.1f growthMB %.1f slowdown %.2f\n", turnSeconds.size(), peak,
                residentAtEnd - residentAfterWindow, late / early);
    return 0;
}
