// The enemies of each difficulty and the rooms' tactical positions.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "mission/LevelBuilder.h"

namespace {
constexpr std::array<LevelCell, 8> kAround{
    {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}}};
// Indexed by difficulty, so the order must match plan.difficulties. The entries become the prefix
// of each enemy's name.
constexpr std::array<const char*, LevelBuilder::kDifficulties> kDifficultyNames{"VeryEasy", "Easy", "Medium",
                                                                                "Hard", "VeryHard"};
// Distance where a diagonal step counts as one: (2, 3) to (5, 4) gives 3. "Below 2" therefore
// means the same cell or one touching it, corners included.
int32_t chebyshev(LevelCell a, LevelCell b) {
    return std::max(std::abs(a.x - b.x), std::abs(a.z - b.z));
}

int32_t adjacentHalfCover(const LevelBuilderGrid& grid, LevelCell c) {
    return int32_t(std::count_if(kAround.begin(), kAround.end(),
                                 [&](LevelCell d) { return grid.at(c.x + d.x, c.z + d.z) == 'h'; }));
}

// Walls on two sides that meet: a corner of the room.
bool isCorner(const LevelBuilderGrid& grid, LevelCell c) {
    auto wall = [&](int32_t dx, int32_t dz) { return LevelBuilderGrid::IsWall(grid.at(c.x + dx, c.z + dz)); };
    // One wall must lie along x and one along z. Two facing walls, as in a corridor, do not make a
    // corner.
    return (wall(1, 0) || wall(-1, 0)) && (wall(0, 1) || wall(0, -1));
}
}  // namespace

// Reads each difficulty's extraction starts, the bombs and the distances from the stacks, so those
// must be in place first. Enemies are appended, one marker per chosen cell, and enemiesToSpawn
// says how many of the markers are to be drawn.
void LevelBuilder::placeEnemies(Plan& plan) {
    std::vector<std::vector<LevelCell>> open(plan.rooms.rooms.size());
    size_t area = 0;
    for (size_t r = 0; r < open.size(); ++r) {
        open[r] = openCells(plan, r);
        area += open[r].size();
    }
    // Medium has half the square root of the open room cells (six in a small house of 150, eleven in a
    // floor of 500): a big floor holds more enemies, but fewer to a room. Each difficulty has at
    // least one more than the one below.
    const int32_t medium = std::clamp(int32_t(std::lround(std::sqrt(double(area)) / 2.0)), 3, 12);
    static constexpr std::array<double, kDifficulties> kShare{0.6, 0.8, 1.0, 1.25, 1.5};
    static constexpr std::array<int32_t, kDifficulties> kMarksmen{0, 0, 1, 1, 2};
    static constexpr std::array<int32_t, kDifficulties> kGrenadiers{0, 1, 1, 2, 3};
    int32_t previous = 1;
    for (int32_t d = 0; d < kDifficulties; ++d) {
        Difficulty& diff = plan.difficulties[size_t(d)];
        // The step of previous + 1 matters in small levels, where rounding would give neighbours
        // the same number. With medium 3 the shares round to 2, 2, 3, 4, 5, and the result is 2,
        // 3, 4, 5, 6. With medium 12 the shares stand alone: 7, 10, 12, 15, 18.
        const int32_t wanted = std::max(previous + 1, int32_t(std::lround(kShare[size_t(d)] * medium)));
        previous = wanted;
        int32_t marksmen = std::min(kMarksmen[size_t(d)], wanted / 3);
        // A third more markers than ordinary enemies, rounded up, so that the draw has a choice.
        // With 6 wanted and 2 marksmen there are 6 + (4 + 2) / 3 = 8 markers.
        const int32_t markers = wanted + (wanted - marksmen + 2) / 3;

        // Spread the markers over the rooms by their size: the next goes to the least filled room. Enemies
        // keep three cells from the difficulty's extraction starts, or less where the level is too small.
        auto spread = [&](int32_t startGap) {
            std::vector<size_t> rooms;
            for (size_t r = 0; r < open.size(); ++r)
                if (!open[r].empty()) rooms.push_back(r);
            // min_element returns the first of equals, and at the start every room has a fill of
            // 0, so this order decides which rooms are served first.
            shuffle(rooms);
            std::vector<int32_t> placed(open.size(), 0);
            std::vector<LevelCell> cells;
            // Each turn either places a cell or drops a room, so the loop ends even where the
            // markers do not fit. The result may then be shorter than asked.
            while (int32_t(cells.size()) < markers && !rooms.empty()) {
                // Share of the room's open cells already used: 2 placed in 30 cells comes before 1
                // placed in 10. Empty rooms were left out above, so this never divides by zero.
                auto fill = [&](size_t r) { return double(placed[r]) / double(open[r].size()); };
                auto next = std::min_element(rooms.begin(), rooms.end(),
                                             [&](size_t a, size_t b) { return fill(a) < fill(b); });
                // Gathered anew each turn, because every placed cell rules out itself and its
                // neighbours.
                std::vector<LevelCell> choices;
                for (LevelCell c : open[*next]) {
                    const bool near =
                        std::any_of(cells.begin(), cells.end(),
                                    [&](LevelCell o) { return chebyshev(o, c) < 2; }) ||
                        std::any_of(diff.extractionStarts.begin(), diff.extractionStarts.end(),
                                    [&](const Placement& s) { return chebyshev(s.cell, c) < startGap; }) ||
                        std::any_of(plan.bombs.begin(), plan.bombs.end(),
                                    [&](LevelCell b) { return chebyshev(b, c) < 2; });
                    if (!near) choices.push_back(c);
                }
                if (choices.empty()) {
                    // Placed cells are never taken back, so a room without choices stays without
                    // them. The erase invalidates next, hence the continue.
                    rooms.erase(next);
                    continue;
                }
                cells.push_back(choices[below(uint32_t(choices.size()))]);
                ++placed[*next];
            }
            return cells;
        };
        std::vector<LevelCell> cells = spread(3);
        // The gap shrinks only when not a single cell was found; a partial result is kept. At gap
        // 1 just the start cell itself is barred, while the spacing from bombs and other enemies
        // stays the same.
        for (int32_t gap = 2; gap > 0 && cells.empty(); --gap) cells = spread(gap);
        if (cells.empty()) continue;

        // Marksmen hold the cells farthest from the stacks.
        marksmen = std::min(marksmen, int32_t(cells.size()) / 3);
        // Indices are sorted rather than cells, so the flags below still line up with the order of
        // cells.
        std::vector<size_t> byDistance(cells.size());
        for (size_t i = 0; i < cells.size(); ++i) byDistance[i] = i;
        std::stable_sort(byDistance.begin(), byDistance.end(),
                         [&](size_t a, size_t b) { return distance(cells[a]) > distance(cells[b]); });
        std::vector<char> isMarksman(cells.size(), 0);
        for (int32_t i = 0; i < marksmen; ++i) isMarksman[byDistance[size_t(i)]] = 1;
        // Grenadiers are drawn from those who are not marksmen, so no enemy is both.
        std::vector<size_t> others;
        for (size_t i = 0; i < cells.size(); ++i)
            if (!isMarksman[i]) others.push_back(i);
        shuffle(others);
        std::vector<char> isGrenadier(cells.size(), 0);
        for (size_t i = 0; i < others.size() && int32_t(i) < kGrenadiers[size_t(d)]; ++i)
            isGrenadier[others[i]] = 1;
        // Every behaviour type in turn, from a drawn order: each difficulty mixes all four.
        std::vector<int32_t> types{0, 1, 2, 3};
        shuffle(types);

        const int32_t base = 40 + 2 * d;
        for (size_t i = 0; i < cells.size(); ++i) {
            Enemy e;
            e.name = std::string(kDifficultyNames[size_t(d)]) + " E" + std::to_string(i);
            e.place = {cells[i], facingToRoomEntry(plan, cells[i])};
            // All six ratings start equal, from 40 on the lowest difficulty to 48 on the highest.
            // A marksman at 48 ends with accuracy 63, speed 38 and health 43.
            e.ratings.fill(base);
            e.marksman = isMarksman[i] != 0;
            e.grenadier = isGrenadier[i] != 0;
            if (e.marksman) {
                e.ratings[2] += 15;  // accuracy
                e.ratings[1] -= 10;  // speed
                e.ratings[0] -= 5;   // health
                // Behaviours are stored as numbers; 2 is Defensive in the name table that
                // hand-laid layouts are parsed with.
                e.combatBehavior = e.alertedBehavior = 2;
                e.gun = "Prefab_M24";
            } else {
                if (e.grenadier) e.ratings[5] += 10;  // special
                e.combatBehavior = types[i % types.size()];
                e.alertedBehavior = int32_t(below(4));
                e.gun = (i % 4 == 3) ? "Prefab_M870" : "Prefab_AK103";
            }
            // From easy up, about one enemy in four walks a patrol through its room.
            if (!e.marksman && d > 0 && below(4) == 0) {
                const int32_t room = plan.rooms.roomOf(e.place.cell);
                std::vector<LevelCell> route{e.place.cell};
                // A copy, because shuffling must not disturb the open list that later enemies and
                // difficulties read.
                std::vector<LevelCell> choices = open[size_t(room)];
                shuffle(choices);
                for (LevelCell c : choices) {
                    // The route starts at the enemy's own cell and takes at most two more, each at
                    // least three cells from all points already in it.
                    if (route.size() == 3) break;
                    if (std::all_of(route.begin(), route.end(),
                                    [&](LevelCell o) { return chebyshev(o, c) >= 3; }))
                        route.push_back(c);
                }
                // A room too small for a second point gives no patrol, and the enemy stays at its
                // post. Otherwise each point faces the next, and the modulo turns the last one
                // towards the first.
                if (route.size() >= 2) {
                    for (size_t k = 0; k < route.size(); ++k)
                        e.patrol.push_back({route[k], FacingFromTo(route[k], route[(k + 1) % route.size()])});
                    e.patrolLoops = below(2) == 0;
                }
            }
            diff.enemies.push_back(std::move(e));
        }
        // Marksmen are left out of this number. With 6 wanted, 2 marksmen and 8 cells it is 4, to
        // be drawn from the 6 other markers; where few cells were found it falls to what there is.
        diff.enemiesToSpawn = std::min<int32_t>(wanted - marksmen, int32_t(cells.size()) - marksmen);
        if (diff.enemiesToSpawn + marksmen < 1) diff.enemiesToSpawn = 1;
    }
}

void LevelBuilder::placeTacticalSpots(Plan& plan) {
    for (size_t r = 0; r < plan.rooms.rooms.size(); ++r) {
        std::vector<LevelCell> cells = openCells(plan, r);
        if (cells.empty()) continue;
        // The room's door with the smallest distance counts as the one soldiers come in by. Doors
        // with a negative distance are passed over, so a room may end up without an entry door.
        std::optional<LevelCell> entryDoor;
        for (size_t door : plan.rooms.rooms[r].doors) {
            const LevelCell c = plan.rooms.doors[door].cell;
            if (distance(c) >= 0 && (!entryDoor || distance(c) < distance(*entryDoor))) entryDoor = c;
        }
        // Half cover weighs most: a corner cell with two half-cover neighbours, three or more
        // cells from the entry door, scores 4 + 1 + 1 = 6.
        auto score = [&](LevelCell c) {
            int32_t s = 2 * adjacentHalfCover(plan.grid, c) + (isCorner(plan.grid, c) ? 1 : 0);
            if (entryDoor && chebyshev(c, *entryDoor) >= 3) ++s;
            return s;
        };
        // The stable sort keeps this order among equal scores, so ties are settled by chance and
        // not by the cells' place in the list.
        shuffle(cells);
        std::stable_sort(cells.begin(), cells.end(),
                         [&](LevelCell a, LevelCell b) { return score(a) > score(b); });
        // One spot for each 15 open cells: 44 cells give 2, fewer than 30 give 1, and 90 or more
        // give 6. The spacing rule below can leave a room with fewer.
        const size_t wanted = std::clamp<size_t>(cells.size() / 15, 1, 6);
        size_t taken = 0;
        for (LevelCell c : cells) {
            if (taken == wanted) break;
            const bool crowded = std::any_of(
                plan.tacticalSpots.begin(), plan.tacticalSpots.end(),
                [&](const TacticalSpot& t) { return t.room == r && chebyshev(t.place.cell, c) < 2; });
            if (crowded) continue;
            TacticalSpot spot;
            spot.room = r;
            spot.place = {c, entryDoor ? FacingFromTo(c, *entryDoor) : 0};
            spot.isCorner = isCorner(plan.grid, c);
            spot.numAdjacentCover = adjacentHalfCover(plan.grid, c);
            // Beside the entry door but off its line: where a soldier coming in looks last.
            spot.isSneakSpot =
                entryDoor && chebyshev(c, *entryDoor) <= 2 && c.x != entryDoor->x && c.z != entryDoor->z;
            plan.tacticalSpots.push_back(spot);
            ++taken;
        }
    }
}
