// Path search, reachability flood and field of view on three building-like grids, timed side by side with
// libtcod's A*, Dijkstra and FOV_SHADOW on the same grids and from the same cells. Ends with one line per
// measure and size: "ratio <astar|flood|fov> <size> <ours / libtcod>".
#include <benchmark/benchmark.h>

#include <cstdio>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "BuildingGrids.h"
#include "ai/FieldOfViewHelper.h"
#include "engine/core/Object.h"
#include "engine/log/Log.h"
#include "grid/CharacterPlacementPath.h"
#include "grid/GridManager.h"
#include "grid/GridText.h"
#include "grid/PathHelper.h"
#include "mission/Room.h"

#if __has_include(<libtcod/fov.h>)
#include <libtcod/fov.h>
#include <libtcod/path.h>
// Without the libtcod headers only our side is built and run, and no ratios are printed.
#define STACKUP_HAVE_TCOD 1
#endif

namespace {

// Used both to register the runs and to look up their results, so the two always agree.
constexpr int kSizes[] = {32, 64, 128};

// One building in the forms both sides need: our grid and rooms, and libtcod's map with its two
// searches. The query cells come from the shared layout.
struct Level {
    bench::BuildingGrid layout;
    GridManager* manager = nullptr;
    std::vector<Room*> rooms;
#ifdef STACKUP_HAVE_TCOD
    TCOD_Map* map = nullptr;
    TCOD_path_t path = nullptr;
    TCOD_dijkstra_t dijkstra = nullptr;
#endif

    // The coordinates must lie on the grid, because the returned pointer is dereferenced at once.
    GridCell& cell(std::pair<int, int> xz) const {
        return *manager->getCell(xz.first, xz.second);
    }

    // Makes this level's grid and rooms the registered ones.
    void activate() const {
        // The grid and room list are global, so this must run again whenever a benchmark moves to
        // another size.
        GridManager::gridManager = manager;
        Room::setAllRooms(rooms);
        manager->roomOfCell(
            cell(layout.queries[0].first));  // builds the cell-to-room table outside the timing
    }
};

// Builds the grid first, then the rooms on it, then libtcod's copy, and finally tries every query
// once.
Level* buildLevel(int size) {
    auto* level = new Level;
    level->layout = bench::BuildingGridMaker::Make(size);
    // The layout passes through the text parser: a heading line, then one line for each row.
    std::string text = "rows:\n";
    for (const std::string& row : level->layout.rows) text += row + "\n";
    std::string error;
    auto grid = GridText::Parse(text, error);
    if (!grid) {
        std::fprintf(stderr, "grid_bench: %s\n", error.c_str());
        std::abort();
    }
    level->manager = engine::Object::Create("Grid " + std::to_string(size))->AddComponent<GridManager>();
    level->manager->grids = {std::move(*grid)};
    // Registers the new grid and empties the room list before any room of this level is switched
    // on; activate sets the full list at the end.
    GridManager::gridManager = level->manager;
    Room::setAllRooms(std::vector<Room*>{});
    for (size_t i = 0; i < level->layout.rooms.size(); ++i) {
        const bench::RoomRect& r = level->layout.rooms[i];
        engine::Object* object = engine::Object::Create("Room " + std::to_string(i));
        // Stays inactive until its rectangles and doors are filled in, so whatever runs on
        // activation finds them complete.
        object->SetActive(false);
        Room* room = object->AddComponent<Room>();
        // The two corner lists pair up by index. The first pair is the room itself; each doorway
        // then adds a rectangle of one cell, so a doorway at (5, 3) has (5, 3) as both corners.
        room->bottomLeftCellVec.push_back({float(r.x0), float(r.z0)});
        room->upperRightCellVec.push_back({float(r.x1), float(r.z1)});
        for (auto [x, z] : level->layout.roomDoorways[i]) {
            room->bottomLeftCellVec.push_back({float(x), float(z)});
            room->upperRightCellVec.push_back({float(x), float(z)});
            room->doorVecs.push_back({float(x), float(z)});
        }
        object->SetActive(true);
        level->rooms.push_back(room);
    }
#ifdef STACKUP_HAVE_TCOD
    level->map = TCOD_map_new(size, size);
    for (int x = 0; x < size; ++x)
        for (int z = 0; z < size; ++z) {
            bool open = level->layout.floor(x, z);
            // One flag serves as both transparent and walkable, so sight and movement are blocked
            // by the same cells.
            TCOD_map_set_properties(level->map, x, z, open, open);
        }
    // The diagonal step costs 1.41, about the square root of two. Both searches go on reading the
    // map, so it must live as long as they do.
    level->path = TCOD_path_new_using_map(level->map, 1.41f);
    level->dijkstra = TCOD_dijkstra_new(level->map, 1.41f);
#endif
    level->activate();
    // A query without a route is reported but does not stop the run. This also makes the first
    // searches happen outside the timing.
    for (const auto& q : level->layout.queries)
        if (!PathHelper::findPathAStar(level->cell(q.first), level->cell(q.second)))
            std::fprintf(stderr, "grid_bench: no route on %d x %d\n", size, size);
    return level;
}

// Builds a size on first use and keeps it until exit, because the library calls a benchmark
// function many times. Callers fetch the level before their loop, so building is not timed.
const Level& level(int size) {
    static std::map<int, std::unique_ptr<Level>> levels;
    // A size not seen before gets an empty pointer here, which the next line fills.
    auto& slot = levels[size];
    if (!slot) slot.reset(buildLevel(size));
    slot->activate();
    return *slot;
}

// Cycles through the queries from the first one on each call, so ours and libtcod's searches meet
// the same cells in the same order.
void BM_AStar_Ours(benchmark::State& state) {
    const Level& l = level(int(state.range(0)));
    size_t i = 0;
    for (auto _ : state) {
        const auto& q = l.layout.queries[i++ % l.layout.queries.size()];
        // Keeps the compiler from dropping a search whose result is otherwise unused.
        benchmark::DoNotOptimize(PathHelper::findPathAStar(l.cell(q.first), l.cell(q.second)));
    }
}

void BM_Flood_Ours(benchmark::State& state) {
    const Level& l = level(int(state.range(0)));
    size_t i = 0;
    for (auto _ : state) {
        const auto& q = l.layout.queries[i++ % l.layout.queries.size()];
        // The largest float as the limit means distance does not cut the flood short.
        benchmark::DoNotOptimize(l.cell(q.first).reachableCells(std::numeric_limits<float>::max()));
    }
}

void BM_Fov_Ours(benchmark::State& state) {
    const Level& l = level(int(state.range(0)));
    size_t i = 0;
    // Matches the radius of 0 in the libtcod run, which there means no limit.
    const float unlimited = std::numeric_limits<float>::infinity();
    size_t seen = 0;
    for (auto _ : state) {
        const auto& q = l.layout.queries[i++ % l.layout.queries.size()];
        auto cells = FieldOfViewHelper::visibleCells(l.cell(q.first), nullptr, 180, 0, unlimited);
        seen += cells.size();
        benchmark::DoNotOptimize(cells);
    }
    // Divided by the iterations, so the counter shows the mean number of cells seen per query.
    state.counters["cells"] = benchmark::Counter(double(seen), benchmark::Counter::kAvgIterations);
}

#ifdef STACKUP_HAVE_TCOD
void BM_AStar_Tcod(benchmark::State& state) {
    const Level& l = level(int(state.range(0)));
    size_t i = 0;
    for (auto _ : state) {
        const auto& q = l.layout.queries[i++ % l.layout.queries.size()];
        benchmark::DoNotOptimize(
            TCOD_path_compute(l.path, q.first.first, q.first.second, q.second.first, q.second.second));
    }
}

void BM_Flood_Tcod(benchmark::State& state) {
    const Level& l = level(int(state.range(0)));
    size_t i = 0;
    for (auto _ : state) {
        const auto& q = l.layout.queries[i++ % l.layout.queries.size()];
        TCOD_dijkstra_compute(l.dijkstra, q.first.first, q.first.second);
        // The distances stay inside libtcod's object and nothing is returned, so this makes the
        // compiler treat the writes as needed.
        benchmark::ClobberMemory();
    }
}

void BM_Fov_Tcod(benchmark::State& state) {
    const Level& l = level(int(state.range(0)));
    size_t i = 0;
    for (auto _ : state) {
        const auto& q = l.layout.queries[i++ % l.layout.queries.size()];
        // Radius 0 is unlimited, and true marks the walls that are seen as well as the floor.
        TCOD_map_compute_fov(l.map, q.first.first, q.first.second, 0, true, FOV_SHADOW);
        benchmark::ClobberMemory();
    }
}
#endif

// Ours and libtcod's run side by side for each measure and size, so both see the same machine load; each
// is repeated and the median kept.
void registerAll() {
    struct Measure {
        const char* name;
        void (*ours)(benchmark::State&);
        // Null when libtcod is not built in; registration then skips it.
        void (*theirs)(benchmark::State&);
    };
#ifdef STACKUP_HAVE_TCOD
    const Measure measures[] = {{"astar", BM_AStar_Ours, BM_AStar_Tcod},
                                {"flood", BM_Flood_Ours, BM_Flood_Tcod},
                                {"fov", BM_Fov_Ours, BM_Fov_Tcod}};
#else
    const Measure measures[] = {
        {"astar", BM_AStar_Ours, nullptr}, {"flood", BM_Flood_Ours, nullptr}, {"fov", BM_Fov_Ours, nullptr}};
#endif
    for (const Measure& m : measures)
        for (int size : kSizes) {
            std::string name = m.name;
            // The library appends the size to the name, giving for example astar/ours/32, the form
            // in which main looks results up.
            benchmark::RegisterBenchmark((name + "/ours").c_str(), m.ours)
                ->Arg(size)
                ->Unit(benchmark::kMicrosecond)
                ->Repetitions(5)
                ->ReportAggregatesOnly(true);
            if (m.theirs)
                benchmark::RegisterBenchmark((name + "/libtcod").c_str(), m.theirs)
                    ->Arg(size)
                    ->Unit(benchmark::kMicrosecond)
                    ->Repetitions(5)
                    ->ReportAggregatesOnly(true);
        }
}

// Keeps each run's time per iteration so the ratios can be printed after the console table.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    // Passes the runs on first, so the usual console table still appears.
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        // With aggregates, the library reports mean, median and others as separate runs; only the
        // median is kept. The key is built from name and argument alone, leaving out the suffix
        // for repetitions.
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
                times[run.run_name.function_name + "/" + run.run_name.args] = run.GetAdjustedRealTime();
    }
    // In microseconds, the unit set at registration.
    std::map<std::string, double> times;
};

}  // namespace

int main(int argc, char** argv) {
    engine::Log::SetEchoToStderr(false);
    // Takes the library's own flags out of the arguments; a filter among them can leave some
    // measures without results.
    benchmark::Initialize(&argc, argv);
    registerAll();
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\n%-6s %5s %14s %14s %8s\n", "", "size", "ours (us)", "libtcod (us)", "ratio");
    for (const char* measure : {"astar", "flood", "fov"})
        for (int size : kSizes) {
            std::string suffix = "/" + std::to_string(size);
            auto ours = reporter.times.find(std::string(measure) + "/ours" + suffix);
            auto theirs = reporter.times.find(std::string(measure) + "/libtcod" + suffix);
            // Needs both sides: without libtcod, or when a filter left one out, the row is
            // skipped.
            if (ours == reporter.times.end() || theirs == reporter.times.end()) continue;
            std::printf("%-6s %5d %14.3f %14.3f %8.3f\n", measure, size, ours->second, theirs->second,
                        ours->second / theirs->second);
        }
    // A second pass, so the ratio lines stand together after the table. Below 1 means ours is
    // faster: 50 us against 100 us prints 0.500.
    for (const char* measure : {"astar", "flood", "fov"})
        for (int size : kSizes) {
            std::string suffix = "/" + std::to_string(size);
            auto ours = reporter.times.find(std::string(measure) + "/ours" + suffix);
            auto theirs = reporter.times.find(std::string(measure) + "/libtcod" + suffix);
            if (ours == reporter.times.end() || theirs == reporter.times.end()) continue;
            std::printf("ratio %s %d %.3f\n", measure, size, ours->second / theirs->second);
        }
    benchmark::Shutdown();
    return 0;
}
