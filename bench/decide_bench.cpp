// The enemies' turn decisions on a hand-built battle: twenty alerted enemies of mixed personalities, spread
// over a building of rooms about 40 cells across, each knowing of one to four of the four soldiers, some
// of them in a firefight (deciding from their combat list), the others from their alerted list. Each
// iteration builds the battle afresh (outside the timing) and times every enemy's chooseAIForRound, in the
// battle's order, as the action phase's start runs them. Ends with
//   ratio decide 20enemies <median time of the twenty decisions / one 60 Hz frame>
//   allocations decide 20enemies <heap allocations made during the twenty decisions>
//   digest decide 20enemies <hash of every chosen end cell and facing and of the game generator after>
// The digest lets a change to the decisions' speed show that it left every answer as it was.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "BuildingGrids.h"
#include "BuildingRooms.h"
#include "ai/EnemyCharacter.h"
#include "ai/EnemySpawnPoint.h"
#include "combat/CharacterAI.h"
#include "combat/PlayerCharacter.h"
#include "combat/Squad.h"
#include "combat/equipment/Gun.h"
#include "engine/core/Object.h"
#include "engine/core/ResetRegistry.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "grid/GridCell.h"
#include "grid/GridManager.h"
#include "grid/GridText.h"
#include "mission/GameManager.h"
#include "mission/GameRecording.h"
#include "mission/MissionTypes.h"
#include "mission/Room.h"
#include "presentation/view/ScreenBattleView.h"

// The program counts heap allocations by replacing the global allocation functions with malloc and free;
// the compiler's pairing check cannot see that the replacements match.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

namespace {

std::atomic<bool> countingAllocations{false};
std::atomic<int64_t> allocations{0};

}  // namespace

void* operator new(std::size_t size) {
    if (countingAllocations.load(std::memory_order_relaxed))
        allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

constexpr int kGridSize = 40;
constexpr int kSoldiers = 4;
constexpr int kEnemies = 20;
constexpr double kFrameMs = 1000.0 / 60.0;

template <class T>
T* make(const std::string& name) {
    return engine::Object::Create(name)->AddComponent<T>();
}

void arm(Character& c) {
    auto* gun = make<Gun>("Gun");
    gun->power = 10;
    gun->timeBetweenShots = 0.2f;
    gun->holder = &c;
    c.gear.myGun = gun;
}

[[noreturn]] void fail(const std::string& why) {
    std::fprintf(stderr, "decide_bench: %s\n", why.c_str());
    std::abort();
}

struct Battle {
    bench::BuildingGrid layout;
    GridManager* grid = nullptr;
    GameManager* manager = nullptr;

    GridCell* cell(int x, int z) const { return grid->getCell(x, z); }

    void build() {
        engine::ResetRegistry::ResetAll();
        MissionTypes::Register();
        ScreenBattleView::Register();
        engine::Random::SeedBoth(20240611u);
        layout = bench::BuildingGridMaker::Make(kGridSize);
        std::string text = "rows:\n";
        for (const std::string& row : layout.rows) text += row + "\n";
        std::string error;
        auto parsed = GridText::Parse(text, error);
        if (!parsed) fail("grid: " + error);
        grid = make<GridManager>("Grid");
        grid->grids = {std::move(*parsed)};
        GridManager::gridManager = grid;
        bench::BuildRooms(layout);

        manager = make<GameManager>("Battle");
        manager->rand = engine::MersenneTwister(20240611u);
        manager->state = GameManager::GameState::ChoosingForTactic;
        for (int i = 0; i < kSoldiers; ++i) {
            const auto& q = layout.queries[size_t(i)];
            soldier(*cell(q.first.first, q.first.second), i);
        }
        manager->playerSquad = std::make_shared<Squad>(manager->playerCharacters, nullptr, false);
        // The enemies stand in the rooms, the first floor cell of each room from its centre outwards.
        for (int id = 0; id < kEnemies; ++id) enemy(id);
        GameRecording::BeginTurn();
    }

    void soldier(GridCell& at, int id) {
        auto* s = make<PlayerCharacter>("Soldier " + std::to_string(id));
        s->record.myInfo.emplace("Bench", "Soldier " + std::to_string(id));
        s->record.myInfo->level = 10;
        s->placeOnCell(at);
        s->record.recordingId = id;
        s->life.health = s->life.maxHealth = 100;
        s->place.maxPathDistance = 12;
        s->sight.angleOfView = 40;
        s->sight.directionOfView = s->sight.desiredDirectionOfView = 0;
        arm(*s);
        manager->playerCharacters.emplace_back(s);
    }

    GridCell* freeCellIn(const bench::RoomRect& r) const {
        const int cx = (r.x0 + r.x1) / 2, cz = (r.z0 + r.z1) / 2;
        for (int radius = 0; radius <= kGridSize; ++radius)
            for (int dx = -radius; dx <= radius; ++dx)
                for (int dz = -radius; dz <= radius; ++dz) {
                    GridCell* c = cell(cx + dx, cz + dz);
                    if (c && c->isPassable() && !c->isDoor() && c->occupants.empty()) return c;
                }
        return nullptr;
    }

    void enemy(int id) {
        const bench::RoomRect& room = layout.rooms[size_t(id) % layout.rooms.size()];
        GridCell* post = freeCellIn(room);
        if (!post) fail("no post for enemy " + std::to_string(id));
        auto* marker = make<EnemySpawnPoint>("Marker " + std::to_string(id));
        marker->gameObject()->transform().setPosition(post->position());
        marker->initialOrientation = float((id * 77) % 360);
        marker->combatBehavior = EnemySpawnPoint::behaviorType(id % 4);
        marker->alertedBehavior = EnemySpawnPoint::behaviorType((id / 4) % 4);
        marker->hasGrenade = id % 5 == 0;
        auto* e = static_cast<EnemyCharacter*>(marker->Spawn(5));
        e->gameObject()->setName("Enemy " + std::to_string(id));
        e->record.recordingId = id;
        arm(*e);
        manager->enemyCharacters.emplace_back(e);
        e->becomeAlerted();
        for (int k = 0; k <= id % kSoldiers; ++k)
            e->knowledge.seeSoldier(*manager->playerCharacters[size_t((id + k) % kSoldiers)]);
        // Every third enemy is in a firefight with the first soldier it knows of.
        if (id % 3 == 0) e->aim.personShootingAt = manager->playerCharacters[size_t(id % kSoldiers)].get();
    }
};

int64_t decisionAllocations = -1;
int64_t controllersChosen = 0;
uint64_t decisionDigest = 0;

void mix(uint64_t& h, uint64_t v) {
    h = (h ^ v) * 1099511628211ull;
}

uint64_t digest(const Battle& battle) {
    uint64_t h = 14695981039346656037ull;
    for (const engine::Ref<EnemyCharacter>& e : battle.manager->enemyCharacters) {
        const CharacterAI* ai = e->orders.myAI.get();
        if (!ai || !ai->endPlace || !ai->endPlace->cell) {
            mix(h, 0);
            continue;
        }
        uint32_t rot = 0;
        std::memcpy(&rot, &ai->endPlace->rot, sizeof rot);
        mix(h, uint64_t(ai->endPlace->cell->xCoordinate) << 32 | uint32_t(ai->endPlace->cell->zCoordinate));
        mix(h, rot);
    }
    mix(h, engine::Random::Game().NextUInt());
    return h;
}

void BM_Decide(benchmark::State& state) {
    Battle battle;
    for (auto _ : state) {
        state.PauseTiming();
        battle.build();
        allocations = 0;
        countingAllocations = true;
        state.ResumeTiming();
        for (const engine::Ref<EnemyCharacter>& e : battle.manager->enemyCharacters)
            e->chooseAIForRound(*battle.manager);
        state.PauseTiming();
        countingAllocations = false;
        decisionAllocations = allocations.load();
        controllersChosen = 0;
        for (const engine::Ref<EnemyCharacter>& e : battle.manager->enemyCharacters)
            controllersChosen += bool(e->orders.myAI);
        decisionDigest = digest(battle);
        state.ResumeTiming();
    }
    state.counters["controllers"] = benchmark::Counter(double(controllersChosen));
    state.counters["allocations"] = benchmark::Counter(double(decisionAllocations));
}

class MedianReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
                medianMs = run.GetAdjustedRealTime();
    }
    double medianMs = -1;
};

}  // namespace

int main(int argc, char** argv) {
    engine::Log::SetEchoToStderr(false);
    benchmark::Initialize(&argc, argv);
    benchmark::RegisterBenchmark("decide/20enemies", BM_Decide)
        ->Unit(benchmark::kMillisecond)
        ->Repetitions(5)
        ->ReportAggregatesOnly(true);
    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    engine::ResetRegistry::ResetAll();
    if (reporter.medianMs >= 0) std::printf("ratio decide 20enemies %.3f\n", reporter.medianMs / kFrameMs);
    std::printf("allocations decide 20enemies %lld\n", static_cast<long long>(decisionAllocations));
    std::printf("digest decide 20enemies %016llx\n", static_cast<unsigned long long>(decisionDigest));
    benchmark::Shutdown();
    return 0;
}
