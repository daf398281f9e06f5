// One whole simulated turn of a hand-built battle: four soldiers walking routes through a building of rooms
// about 40 cells across and shooting at the twenty enemies who stand in view of those routes and shoot back.
// Each iteration puts the battle back at its start (outside the timing) and times the breach button's work:
// the action phase's start and the turn's 150 ticks. Ends with
//   ratio turn 150ticks <median turn time / one 60 Hz frame>
//   memory headless-mission peakMB <the process's peak resident size>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "BuildingGrids.h"
#include "BuildingRooms.h"
#include "ai/EnemyCharacter.h"
#include "ai/FieldOfViewHelper.h"
#include "ai/orders/MoveIndividual.h"
#include "combat/PlayerCharacter.h"
#include "combat/Squad.h"
#include "combat/equipment/Gun.h"
#include "engine/core/Object.h"
#include "engine/core/ResetRegistry.h"
#include "engine/log/Log.h"
#include "grid/CharacterPlacementPath.h"
#include "grid/GridCell.h"
#include "grid/GridManager.h"
#include "grid/GridText.h"
#include "grid/LineHelper.h"
#include "grid/PathHelper.h"
#include "mission/GameManager.h"
#include "mission/GameRecording.h"
#include "mission/RecEvent.h"
#include "mission/RecTurn.h"
#include "mission/Room.h"

namespace {

constexpr int kGridSize = 40;
constexpr int kSoldiers = 4;
constexpr int kEnemiesPerRoute = 5;
constexpr double kFrameMs = 1000.0 / 60.0;

// An enemy who stands its ground and fires at the first soldier it sees, looking again whenever it has
// turned or moved (the enemies' own choices come with their behaviour; this is the cost a turn pays for
// every enemy looking and shooting).
class StandingEnemy : public EnemyCharacter {
public:
    bool findSomeoneToShoot() override {
        const GridManager* cells = CellManager();
        GridCell* own = MyGridCellOn(cells);
        GameManager* battle = GameManager::m.get();
        if (!own || !battle) return false;
        if (own != lookedFrom_ || std::fabs(sight.directionOfView - lookedAlong_) > 1.0f) {
            sight.visibleCells.refill(
                [&](std::vector<GridCell*>& list) { FieldOfViewHelper::sightOf(list, *this, false); });
            lookedFrom_ = own;
            lookedAlong_ = sight.directionOfView;
        }
        SightRound look(*this, cells, own);
        if (Character* current = aim.personShootingAt.get())
            if (current->isAlive() && look.canSee(*current)) return true;
        for (const engine::Ref<PlayerCharacter>& ref : battle->playerCharacters) {
            PlayerCharacter* s = ref.get();
            if (!s || !s->isAlive() || !look.canSee(*s)) continue;
            acquireTarget(*s);
            return true;
        }
        return false;
    }

private:
    GridCell* lookedFrom_ = nullptr;
    float lookedAlong_ = -1000;
};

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

// The battle at the start of its turn, built afresh on an empty world.
struct Battle {
    bench::BuildingGrid layout;
    GridManager* grid = nullptr;
    GameManager* manager = nullptr;

    GridCell* cell(int x, int z) const { return grid->getCell(x, z); }

    void build() {
        engine::ResetRegistry::ResetAll();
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

        std::vector<std::shared_ptr<CharacterPlacementPath>> routes;
        std::vector<PlayerCharacter*> soldiers;
        for (int i = 0; i < kSoldiers; ++i) {
            const auto& q = layout.queries[size_t(i)];
            PlayerCharacter& s = soldier(*cell(q.first.first, q.first.second), i);
            soldiers.push_back(&s);
            routes.push_back(route(s, *cell(q.second.first, q.second.second)));
        }
        // Enemies placed before the orders are laid, so the routes are searched around them as planning does.
        int enemyId = 0;
        for (const auto& r : routes)
            for (int k = 1; k <= kEnemiesPerRoute; ++k) {
                GridCell& watched = *r->getCell(r->Length() * k / (kEnemiesPerRoute + 1));
                GridCell* post = postWatching(watched, routes);
                if (!post) fail("no post for an enemy by " + watched.ToString());
                enemy(*post, watched, enemyId++);
            }
        for (size_t i = 0; i < soldiers.size(); ++i) {
            PlayerCharacter& s = *soldiers[i];
            auto& order = static_cast<MoveIndividual&>(s.adoptOrder(std::make_unique<MoveIndividual>(s)));
            s.orders.personalTactic = &order;
            order.layPath(routes[i]);
            order.confirm(false);
        }
        manager->playerSquad = std::make_shared<Squad>(manager->playerCharacters, nullptr, false);
    }

    [[noreturn]] static void fail(const std::string& why) {
        std::fprintf(stderr, "turn_bench: %s\n", why.c_str());
        std::abort();
    }

    PlayerCharacter& soldier(GridCell& at, int id) {
        auto* s = make<PlayerCharacter>("Soldier " + std::to_string(id));
        s->record.myInfo.emplace("Bench", "Soldier " + std::to_string(id));
        s->record.myInfo->enumeratedSpec = CharacterInfo::EnumeratedSpec::WeaponsSergeant;
        s->record.myInfo->level = 10;
        s->placeOnCell(at);
        s->record.recordingId = id;
        // Tough enough that the whole turn runs with all four on their feet.
        s->life.health = s->life.maxHealth = 100000;
        s->place.maxPathDistance = 12;
        s->sight.angleOfView = 40;
        s->sight.rigidVisionConeAngle = 25;
        s->sight.directionOfView = s->sight.desiredDirectionOfView = 0;
        arm(*s);
        manager->playerCharacters.emplace_back(s);
        return *s;
    }

    void enemy(GridCell& at, GridCell& watched, int id) {
        auto* e = make<StandingEnemy>("Enemy " + std::to_string(id));
        e->record.myInfo.emplace("Bench", "Enemy " + std::to_string(id));
        e->placeOnCell(at);
        e->record.recordingId = id;
        e->life.health = e->life.maxHealth = 100;
        e->sight.angleOfView = 40;
        e->sight.rigidVisionConeAngle = 25;
        e->sight.directionOfView = e->sight.desiredDirectionOfView = at.angleToFaceCell(watched);
        arm(*e);
        manager->enemyCharacters.emplace_back(e);
    }

    // The route a planning tool lays toward `target`, cut to what the soldier walks in a turn; facing on
    // along the last step.
    std::shared_ptr<CharacterPlacementPath> route(PlayerCharacter& s, GridCell& target) {
        std::shared_ptr<CharacterPlacementPath> full = PathHelper::findPathAStar(*s.MyGridCell(), target);
        if (!full) fail("no route from " + s.MyGridCell()->ToString());
        const int32_t last = std::min<int32_t>(full->Length() - 1, int32_t(s.place.maxPathDistance) - 1);
        GridCell& end = *full->getCell(last);
        auto path = std::make_shared<CharacterPlacementPath>();
        path->AddPlace(std::make_shared<CharacterPlacement>(s.MyGridCell(), s.sight.directionOfView));
        std::shared_ptr<CharacterPlacementPath> leg = PathHelper::findPathAStar(*s.MyGridCell(), end);
        if (!leg) fail("no leg to " + end.ToString());
        leg->removeFirstCell();
        path->AddCellsFromPath(*leg);
        GridCell& before = *path->getCell(std::max(0, path->Length() - 2));
        path->makeFramePoint(path->Length() - 1, before.angleToFaceCell(end));
        return path;
    }

    // A free floor cell 3 to 7 cells from the watched route cell, with a clear line to it and off every
    // route; the first found in a fixed order.
    GridCell* postWatching(GridCell& watched,
                           const std::vector<std::shared_ptr<CharacterPlacementPath>>& routes) {
        for (int radius = 3; radius <= 7; ++radius)
            for (int dx = -radius; dx <= radius; ++dx)
                for (int dz : {-radius, radius, -(radius - std::abs(dx)), radius - std::abs(dx)}) {
                    GridCell* c = cell(watched.xCoordinate + dx, watched.zCoordinate + dz);
                    if (!c || !c->isPassable() || c->isDoor() || !c->occupants.empty()) continue;
                    if (onRoute(*c, routes) || LineHelper::shotBlocked(*c, watched)) continue;
                    return c;
                }
        return nullptr;
    }

    static bool onRoute(const GridCell& c,
                        const std::vector<std::shared_ptr<CharacterPlacementPath>>& routes) {
        for (const auto& r : routes)
            for (int32_t i = 0; i < r->Length(); ++i)
                if (r->getCell(i) == &c) return true;
        return false;
    }
};

struct TurnFigures {
    int64_t frames = 0, enemiesDown = 0, turns = 0;
    uint64_t digest = 0;
};
TurnFigures figures;

// FNV-1a over the turn's samples, gunshots and everybody's health: a speed change to the simulation must
// leave it as it was.
class Digest {
public:
    template <class T>
    void add(const T& value) {
        const auto* bytes = reinterpret_cast<const unsigned char*>(&value);
        for (size_t i = 0; i < sizeof(T); ++i) hash_ = (hash_ ^ bytes[i]) * 1099511628211ull;
    }
    uint64_t value() const { return hash_; }

private:
    uint64_t hash_ = 14695981039346656037ull;
};

uint64_t turnDigest(GameManager& manager) {
    Digest d;
    const RecTurn& turn = *manager.recording().CurrentTurn();
    d.add(turn.totalFramesRecorded);
    for (const auto* paths : {&turn.playerPaths, &turn.enemyPaths})
        for (const RecWaypointPath& path : *paths)
            for (const RecWaypoint& w : path.waypoints) {
                d.add(w.gridCell ? w.gridCell->xCoordinate * 1000 + w.gridCell->zCoordinate : -1);
                d.add(w.locX);
                d.add(w.locZ);
                d.add(w.directionOfMove);
                d.add(w.directionOfView);
            }
    for (const std::unique_ptr<RecEvent>& e : turn.events)
        if (auto* shot = dynamic_cast<const RecEventGunshot*>(e.get())) {
            d.add(shot->startFrame);
            d.add(shot->damage);
            d.add(shot->shooter ? shot->shooter->record.recordingId : -1);
            d.add(shot->target ? shot->target->record.recordingId : -1);
        }
    d.add(turn.events.size());
    for (const auto& s : manager.playerCharacters) d.add(s ? s->life.health : -1);
    for (const auto& e : manager.enemyCharacters) d.add(e ? e->life.health : -1);
    return d.value();
}

void BM_Turn(benchmark::State& state) {
    Battle battle;
    for (auto _ : state) {
        state.PauseTiming();
        battle.build();
        state.ResumeTiming();
        battle.manager->startActionPhase();
        battle.manager->preCalculateTurn();
        state.PauseTiming();
        figures.frames += battle.manager->recording().CurrentTurn()->totalFramesRecorded;
        const uint64_t digest = turnDigest(*battle.manager);
        if (figures.turns > 0 && digest != figures.digest) Battle::fail("the same turn played differently");
        figures.digest = digest;
        for (const auto& e : battle.manager->enemyCharacters) figures.enemiesDown += e && !e->isAlive();
        ++figures.turns;
        state.ResumeTiming();
    }
    state.counters["frames"] =
        benchmark::Counter(double(figures.frames) / double(std::max<int64_t>(1, figures.turns)));
    state.counters["enemiesDown"] =
        benchmark::Counter(double(figures.enemiesDown) / double(std::max<int64_t>(1, figures.turns)));
}

// Keeps the median of the repetitions for the ratio line.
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

// The process's peak resident size in MB, or -1 when the system does not tell.
double peakResidentMB() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::atof(line.c_str() + 6) / 1024.0;
    return -1;
}

}  // namespace

int main(int argc, char** argv) {
    engine::Log::SetEchoToStderr(false);
    benchmark::Initialize(&argc, argv);
    benchmark::RegisterBenchmark("turn/150ticks", BM_Turn)
        ->Unit(benchmark::kMillisecond)
        ->Repetitions(5)
        ->ReportAggregatesOnly(true);
    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    engine::ResetRegistry::ResetAll();
    std::printf("turn digest %016llx\n", static_cast<unsigned long long>(figures.digest));
    if (reporter.medianMs >= 0) std::printf("ratio turn 150ticks %.3f\n", reporter.medianMs / kFrameMs);
    std::printf("memory headless-mission peakMB %.1f\n", peakResidentMB());
    benchmark::Shutdown();
    return 0;
}
