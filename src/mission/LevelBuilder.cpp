/*
 * Turns a grid of walls, doors and floor into a mission plan with entries, objectives and enemies
 * for five difficulties. Build runs the steps in a fixed order: makeYard makes sure there is a way
 * in from outside, placeEntries sets the squad's stacks, and measure floods the grid from those
 * stacks. Bombs, extraction starts and facings then rely on the stored walking distances in
 * distance_ and the kept-free cells in reserved_. A step that cannot be met fills in error, and
 * Build returns no plan.
 */
#include "mission/LevelBuilder.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <deque>

namespace {
// The four straight neighbours. Floods step through these alone, so a walk never cuts a corner
// diagonally.
constexpr std::array<LevelCell, 4> kSides{{{0, 1}, {0, -1}, {1, 0}, {-1, 0}}};

LevelCell plus(LevelCell a, LevelCell b) {
    return {a.x + b.x, a.z + b.z};
}
// Counts a diagonal step as one: from (0,0) to (3,5) the distance is 5. Used for spacing, not for
// walking.
int32_t chebyshev(LevelCell a, LevelCell b) {
    return std::max(std::abs(a.x - b.x), std::abs(a.z - b.z));
}
}  // namespace

// Gives whole degrees from 0 to 359, with 0 toward +z and 90 toward +x, because x is passed to
// atan2 first. A target one cell toward -x yields -90, which becomes 270. Equal cells have no
// direction and give 0.
int32_t LevelBuilder::FacingFromTo(LevelCell from, LevelCell to) {
    if (from == to) return 0;
    const double degrees =
        std::atan2(double(to.x - from.x), double(to.z - from.z)) * 180.0 / 3.14159265358979323846;
    int32_t facing = int32_t(std::lround(degrees)) % 360;
    return facing < 0 ? facing + 360 : facing;
}

// The match is exact and case-sensitive; any other name gives no mode, and the caller must handle
// that.
std::optional<LevelBuilder::Mode> LevelBuilder::ModeNamed(const std::string& name) {
    if (name == "hunt") return Mode::Hunt;
    if (name == "bomb") return Mode::Bomb;
    if (name == "extraction") return Mode::Extraction;
    return std::nullopt;
}

std::optional<LevelBuilder::Plan> LevelBuilder::Build(LevelBuilderGrid grid, const Options& options,
                                                      std::string& error, const Manning& veryEasy) {
    LevelBuilder builder(options);
    Plan plan;
    plan.grid = std::move(grid);
    if (!builder.makeYard(plan, error) || !builder.placeEntries(plan, error)) return std::nullopt;
    // Must follow placeEntries, whose slots are the sources of the flood, and come before the
    // objectives, which reject cells without a distance.
    builder.measure(plan);
    if (options.mode == Mode::Bomb) {
        builder.placeBombs(plan);
        if (plan.bombs.empty()) {
            error = "no room cell can hold a bomb that the squad can reach";
            return std::nullopt;
        }
    }
    if (options.mode == Mode::Extraction) {
        builder.placeExtraction(plan);
        for (const Difficulty& d : plan.difficulties)
            if (d.extractionStarts.size() < size_t(kSquad)) {
                error = "too few room cells for four extraction starts";
                return std::nullopt;
            }
    }
    builder.placeEnemies(plan);
    // The hand-laid layout replaces the drawn one only once every difficulty has drawn its own, so the
    // others stay as they were.
    if (!veryEasy.enemies.empty() && !builder.manVeryEasy(plan, veryEasy, error)) return std::nullopt;
    if (plan.difficulties[0].enemies.empty()) {
        error = "no room cell can hold an enemy";
        return std::nullopt;
    }
    builder.placeTacticalSpots(plan);
    // On hard the alarm goes off after five turns, on very hard after three.
    plan.difficulties[3].alarmAfter = 25;
    plan.difficulties[4].alarmAfter = 15;
    return plan;
}

bool LevelBuilder::makeYard(Plan& plan, std::string& error) {
    plan.rooms = LevelBuilderRooms::Find(plan.grid);
    if (plan.rooms.yard.empty()) {
        plan.grid.pad(kYardMargin);
        plan.padded = true;
        plan.notes.push_back("a yard of " + std::to_string(kYardMargin) +
                             " cells was added around the building");
        // The first search describes the grid without its margin, so the rooms, doors and yard
        // have to be found again after padding.
        plan.rooms = LevelBuilderRooms::Find(plan.grid);
    }
    if (plan.rooms.rooms.empty()) {
        error = "the grid has no room (floor enclosed by walls and doors)";
        return false;
    }
    // Reads plan.rooms at the time of the call, so the same lambda counts the new doors once the
    // rooms have been searched again at the end.
    auto outerDoors = [&] {
        return std::count_if(plan.rooms.doors.begin(), plan.rooms.doors.end(),
                             [](const LevelBuilderRooms::Door& d) { return d.isOuter(); });
    };
    if (outerDoors() > 0) return true;
    // No door leads outside: open two in the outer walls (one where only one fits), between a room's floor
    // and the yard's, into different rooms and apart where the building allows, so the squad has a choice.
    struct Opening {
        LevelCell wall;
        int32_t room;
    };
    std::vector<Opening> walls;
    for (int32_t z = 0; z < plan.grid.height(); ++z)
        for (int32_t x = 0; x < plan.grid.width(); ++x) {
            if (!LevelBuilderGrid::IsWall(plan.grid.at(x, z))) continue;
            for (LevelCell d : kSides) {
                // The two cells lie on opposite sides of the wall, so a door put there leads
                // straight from the yard into a room. The break lists each wall once, with the
                // first side that fits.
                const LevelCell out = plus({x, z}, d), in{x - d.x, z - d.z};
                if (plan.rooms.isYard(out) && plan.grid.isFloor(out) && plan.grid.isFloor(in) &&
                    plan.rooms.roomOf(in) >= 0) {
                    walls.push_back({{x, z}, plan.rooms.roomOf(in)});
                    break;
                }
            }
        }
    if (walls.empty()) {
        error = "no door leads outside and no outer wall can take one";
        return false;
    }
    std::vector<Opening> opened{walls[below(uint32_t(walls.size()))]};
    // The first pass wants a second door at least 8 cells away and into another room, the next
    // pass gives up the other room. With the first door at (4,0), a wall at (11,0) is too near and
    // one at (12,0) will do. If both passes find nothing, one door is opened.
    for (bool otherRoom : {true, false}) {
        std::vector<Opening> second;
        for (const Opening& w : walls)
            if (chebyshev(w.wall, opened[0].wall) >= 8 && (!otherRoom || w.room != opened[0].room))
                second.push_back(w);
        if (second.empty()) continue;
        opened.push_back(second[below(uint32_t(second.size()))]);
        break;
    }
    for (const Opening& o : opened) {
        plan.grid.set(o.wall, 'D');
        plan.notes.push_back("a door was opened in the outer wall at (" + std::to_string(o.wall.x) + "," +
                             std::to_string(o.wall.z) + ")");
    }
    plan.rooms = LevelBuilderRooms::Find(plan.grid);
    // The comma expression stores the message and then yields false, so error is written only when
    // there is still no outer door.
    return outerDoors() > 0 || (error = "the opened door does not lead outside", false);
}

bool LevelBuilder::placeEntries(Plan& plan, std::string& error) {
    // width_ and reserved_ are the basis of the cell indexing in reserved, distance and the
    // floods, so they are set up before any of those is called.
    width_ = plan.grid.width();
    reserved_.assign(size_t(plan.grid.width()) * size_t(plan.grid.height()), 0);
    std::vector<size_t> outer;
    for (size_t i = 0; i < plan.rooms.doors.size(); ++i)
        if (plan.rooms.doors[i].isOuter()) {
            outer.push_back(i);
            // The cell before every outer door stays free for the breach.
            for (LevelCell c : plan.rooms.doors[i].yardSides)
                reserved_[size_t(c.z) * size_t(width_) + size_t(c.x)] = 1;
        }
    shuffle(outer);
    // Doors into rooms no earlier entry leads to come first, so the stacks split across the building.
    std::vector<size_t> order, later, roomsTaken;
    // With shuffled doors A and B into room 0 and C into room 1, A and C go into order and B into
    // later, so the doors are tried as A, C, B.
    for (size_t door : outer) {
        const auto& rooms = plan.rooms.doors[door].rooms;
        const bool fresh = std::none_of(rooms.begin(), rooms.end(), [&](size_t r) {
            return std::find(roomsTaken.begin(), roomsTaken.end(), r) != roomsTaken.end();
        });
        (fresh ? order : later).push_back(door);
        if (fresh) roomsTaken.insert(roomsTaken.end(), rooms.begin(), rooms.end());
    }
    order.insert(order.end(), later.begin(), later.end());
    for (size_t door : order) {
        if (plan.entries.size() == 2) break;
        const LevelBuilderRooms::Door& d = plan.rooms.doors[door];
        const LevelCell outside = d.yardSides.front();
        // The normal points from the door to the yard and the tangent runs along the wall: a
        // normal of (0,1) gives the tangent (1,0).
        const LevelCell normal{outside.x - d.cell.x, outside.z - d.cell.z};
        const LevelCell tangent{normal.z != 0 ? 1 : 0, normal.x != 0 ? 1 : 0};
        auto freeYard = [&](LevelCell c) {
            return plan.rooms.isYard(c) && plan.grid.isFloor(c) && !reserved(c);
        };
        std::vector<LevelCell> slots;
        const int32_t first = below(2) ? 1 : -1;
        for (int32_t sign : {first, -first}) {
            std::vector<LevelCell> line;
            // Counting starts at 1 because the cell right before the door is reserved for the
            // breach. One blocked cell ends the row, and a short row is not used.
            for (int32_t k = 1; k <= kSlotsPerDoor; ++k) {
                const LevelCell c{outside.x + sign * k * tangent.x, outside.z + sign * k * tangent.z};
                if (!freeYard(c)) break;
                line.push_back(c);
            }
            if (line.size() == size_t(kSlotsPerDoor)) {
                slots = line;
                break;
            }
        }
        if (slots.empty()) {
            // No straight row beside the door: the nearest free yard cells.
            std::vector<char> seen(reserved_.size(), 0);
            // Spreads outward from the cell before the door. It may pass through reserved yard
            // floor but collects only free cells, and marking a cell as seen when it is first met
            // keeps any from being taken twice.
            std::deque<LevelCell> queue{outside};
            seen[size_t(outside.z) * size_t(width_) + size_t(outside.x)] = 1;
            while (!queue.empty() && slots.size() < size_t(kSlotsPerDoor)) {
                const LevelCell c = queue.front();
                queue.pop_front();
                if (!(c == outside) && freeYard(c)) slots.push_back(c);
                for (LevelCell s : kSides) {
                    const LevelCell n = plus(c, s);
                    if (!plan.grid.inside(n) || seen[size_t(n.z) * size_t(width_) + size_t(n.x)]) continue;
                    seen[size_t(n.z) * size_t(width_) + size_t(n.x)] = 1;
                    if (plan.rooms.isYard(n) && plan.grid.isFloor(n)) queue.push_back(n);
                }
            }
        }
        // A door without room for the whole stack is passed over and the next one in the order is
        // tried; only having no entry at all is an error.
        if (slots.size() < size_t(kSlotsPerDoor)) continue;
        Entry entry;
        entry.door = door;
        entry.name = "Entry " + std::to_string(plan.entries.size() + 1);
        for (size_t i = 0; i < slots.size(); ++i) {
            entry.slots[i] = {slots[i], FacingFromTo(slots[i], d.cell)};
            // Reserving the slots keeps the second entry's stack from being laid over the first.
            reserved_[size_t(slots[i].z) * size_t(width_) + size_t(slots[i].x)] = 1;
        }
        plan.entries.push_back(entry);
    }
    if (plan.entries.empty()) {
        error =
            "no outer door has " + std::to_string(kSlotsPerDoor) + " free yard cells for the squad's stack";
        return false;
    }
    return true;
}

// Breadth-first search from all entry slots at once: slots have 0 steps, each other cell has the
// fewest steps from any slot, and -1 marks cells that cannot be reached. Cells in blocked are
// never entered.
std::vector<int32_t> LevelBuilder::floodFromEntries(const Plan& plan,
                                                    const std::vector<LevelCell>& blocked) const {
    std::vector<int32_t> steps(reserved_.size(), -1);
    auto index = [&](LevelCell c) { return size_t(c.z) * size_t(width_) + size_t(c.x); };
    std::deque<LevelCell> queue;
    for (const Entry& e : plan.entries)
        for (const Placement& slot : e.slots) {
            steps[index(slot.cell)] = 0;
            queue.push_back(slot.cell);
        }
    while (!queue.empty()) {
        const LevelCell c = queue.front();
        queue.pop_front();
        for (LevelCell s : kSides) {
            const LevelCell n = plus(c, s);
            // The walkable test comes first because n may lie outside the grid, where its index
            // into steps would be meaningless.
            if (!plan.grid.isWalkable(n) || steps[index(n)] >= 0 ||
                std::find(blocked.begin(), blocked.end(), n) != blocked.end())
                continue;
            steps[index(n)] = steps[index(c)] + 1;
            queue.push_back(n);
        }
    }
    return steps;
}

void LevelBuilder::measure(const Plan& plan) {
    distance_ = floodFromEntries(plan, {});
}

// Gives -1 both for cells outside the grid and for unreachable ones, so callers may ask about a
// neighbour across the edge without checking it first.
int32_t LevelBuilder::distance(LevelCell c) const {
    if (c.x < 0 || c.z < 0 || c.x >= width_ || size_t(c.z) * size_t(width_) + size_t(c.x) >= distance_.size())
        return -1;
    return distance_[size_t(c.z) * size_t(width_) + size_t(c.x)];
}

// Does no range check: callers first make sure that the cell is yard or floor.
bool LevelBuilder::reserved(LevelCell c) const {
    return reserved_[size_t(c.z) * size_t(width_) + size_t(c.x)] != 0;
}

std::vector<LevelCell> LevelBuilder::openCells(const Plan& plan, size_t room) const {
    std::vector<LevelCell> out;
    for (LevelCell c : plan.rooms.rooms[room].cells) {
        if (!plan.grid.isFloor(c) || distance(c) < 0 || reserved(c)) continue;
        // Cells next to a door are left out, so nothing placed through this list stands right in a
        // doorway.
        const bool byDoor = std::any_of(kSides.begin(), kSides.end(), [&](LevelCell s) {
            return LevelBuilderGrid::IsDoor(plan.grid.at(plus(c, s)));
        });
        if (byDoor || std::find(plan.bombs.begin(), plan.bombs.end(), c) != plan.bombs.end()) continue;
        out.push_back(c);
    }
    return out;
}

// Floods again with the given cells blocked and compares with distance_, which was measured with
// none blocked. Each cell reachable then must still be reachable, apart from the blocked ones
// themselves. A bomb in a corridor one cell wide with rooms beyond it would fail here.
bool LevelBuilder::reachableWith(const Plan& plan, const std::vector<LevelCell>& blocked) const {
    auto isBlocked = [&](LevelCell c) {
        return std::find(blocked.begin(), blocked.end(), c) != blocked.end();
    };
    const std::vector<int32_t> steps = floodFromEntries(plan, blocked);
    auto seen = [&](size_t i) { return steps[i] >= 0; };
    for (size_t i = 0; i < distance_.size(); ++i) {
        // Turns the index back into a cell: with a width of 20, index 45 is (5,2).
        const LevelCell c{int32_t(i % size_t(width_)), int32_t(i / size_t(width_))};
        if (distance_[i] >= 0 && !seen(i) && !isBlocked(c)) return false;
    }
    // Every blocked cell keeps a side a defuser can stand on.
    return std::all_of(blocked.begin(), blocked.end(), [&](LevelCell b) {
        return std::any_of(kSides.begin(), kSides.end(), [&](LevelCell s) {
            const LevelCell n = plus(b, s);
            return plan.grid.inside(n) && seen(size_t(n.z) * size_t(width_) + size_t(n.x)) &&
                   plan.grid.isFloor(n);
        });
    });
}

// Picks the room's door with the fewest steps from the entries, so whoever stands here looks
// toward the squad's shortest way in. Without a room or a reachable door the facing is 0.
int32_t LevelBuilder::facingToRoomEntry(const Plan& plan, LevelCell from) const {
    const int32_t room = plan.rooms.roomOf(from);
    if (room < 0) return 0;
    std::optional<LevelCell> best;
    for (size_t door : plan.rooms.rooms[size_t(room)].doors) {
        const LevelCell c = plan.rooms.doors[door].cell;
        if (distance(c) < 0) continue;
        if (!best || distance(c) < distance(*best)) best = c;
    }
    return best ? FacingFromTo(from, *best) : 0;
}

void LevelBuilder::placeBombs(Plan& plan) {
    std::vector<size_t> rooms;
    for (size_t r = 0; r < plan.rooms.rooms.size(); ++r)
        if (!openCells(plan, r).empty()) rooms.push_back(r);
    // Half the usable rooms, rounded up, but at least 2 and at most 5: 7 rooms ask for 4 bombs, 1
    // room for 2 and 12 rooms for 5.
    const size_t wanted = std::min<size_t>(std::max<size_t>(2, (rooms.size() + 1) / 2), 5);
    // Farthest rooms from the stacks first.
    auto farthest = [&](size_t r) {
        int32_t most = 0;
        for (LevelCell c : plan.rooms.rooms[r].cells) most = std::max(most, distance(c));
        return most;
    };
    // The stable sort keeps the shuffled order among equally distant rooms, so ties fall
    // differently from one shuffle to another.
    shuffle(rooms);
    std::stable_sort(rooms.begin(), rooms.end(),
                     [&](size_t a, size_t b) { return farthest(a) > farthest(b); });
    // A room gets at most one bomb per round. The second round lets rooms take another when the
    // first did not place enough.
    for (int32_t round = 0; round < 2 && plan.bombs.size() < wanted; ++round)
        for (size_t r : rooms) {
            if (plan.bombs.size() >= wanted) break;
            std::vector<LevelCell> cells = openCells(plan, r);
            shuffle(cells);
            for (LevelCell c : cells) {
                const int32_t walkableSides =
                    int32_t(std::count_if(kSides.begin(), kSides.end(),
                                          [&](LevelCell s) { return plan.grid.isFloor(plus(c, s)); }));
                const bool crowded = std::any_of(plan.bombs.begin(), plan.bombs.end(),
                                                 [&](LevelCell b) { return chebyshev(b, c) <= 2; });
                // A bomb needs floor on at least three sides and must be 3 or more cells from
                // every other bomb, diagonals included.
                if (walkableSides < 3 || crowded) continue;
                std::vector<LevelCell> blocked = plan.bombs;
                blocked.push_back(c);
                if (!reachableWith(plan, blocked)) continue;
                plan.bombs.push_back(c);
                break;
            }
        }
    static constexpr std::array<int32_t, kDifficulties> kBombs{1, 1, 2, 2, 3};
    static constexpr std::array<float, kDifficulties> kTimeLimit{30, 30, 40, 50, 60};
    int32_t walk = 0;
    // Measures to the cells beside the bombs, where a defuser stands. Unreachable sides count as
    // -1 and cannot raise the maximum, which starts at 0.
    for (LevelCell b : plan.bombs)
        for (LevelCell s : kSides) walk = std::max(walk, distance(plus(b, s)));
    for (int32_t d = 0; d < kDifficulties; ++d) {
        Difficulty& diff = plan.difficulties[size_t(d)];
        diff.bombsToSpawn = std::min<int32_t>(kBombs[size_t(d)], int32_t(plan.bombs.size()));
        // The game's own limit, plus the walk to the farthest bomb at two cells a second and ten seconds
        // of defusal for every further bomb, in whole steps of five seconds.
        const float extra = float(walk) / 2.0f + 10.0f * float(diff.bombsToSpawn - 1);
        // With a base of 40, two bombs and a walk of 30 cells, extra is 15 + 10 = 25 and the limit
        // 65. A walk of 31 makes it 25.5, which rounds up to 30 and gives 70.
        diff.bombTimeLimit = kTimeLimit[size_t(d)] + 5.0f * std::ceil(extra / 5.0f);
    }
}

void LevelBuilder::placeExtraction(Plan& plan) {
    // The zone: a free block of yard floor, 3 x 3 where one fits.
    for (int32_t size = 3; size >= 1 && !plan.extractionZone; --size) {
        // Each corner is the lowest x and z of a block that fits. A smaller block is tried only
        // when no corner fits the current size.
        std::vector<LevelCell> corners;
        for (LevelCell c : plan.rooms.yard) {
            bool fits = true;
            for (int32_t dz = 0; dz < size && fits; ++dz)
                for (int32_t dx = 0; dx < size && fits; ++dx) {
                    const LevelCell n{c.x + dx, c.z + dz};
                    fits = plan.rooms.isYard(n) && plan.grid.isFloor(n) && !reserved(n) && distance(n) >= 0;
                }
            if (fits) corners.push_back(c);
        }
        if (corners.empty()) continue;
        const LevelCell c = corners[below(uint32_t(corners.size()))];
        // Both corners belong to the zone: size 3 at (4,2) reaches to (6,4).
        plan.extractionZone = LevelBuilderRooms::Rect{c, {c.x + size - 1, c.z + size - 1}};
    }
    if (!plan.extractionZone) return;
    // Starts: room cells by their walk to the zone; very easy starts nearest, very hard farthest.
    std::vector<LevelCell> cells;
    for (size_t r = 0; r < plan.rooms.rooms.size(); ++r) {
        std::vector<LevelCell> open = openCells(plan, r);
        cells.insert(cells.end(), open.begin(), open.end());
    }
    const LevelBuilderRooms::Rect zone = *plan.extractionZone;
    // Counts the cells to the zone's nearest edge along x and z without searching a path. For a
    // zone from (4,2) to (6,4), the cell (9,1) is 3 + 1 = 4 away, and a cell inside is 0 away.
    auto toZone = [&](LevelCell c) {
        const int32_t dx = std::max({zone.bottomLeft.x - c.x, 0, c.x - zone.upperRight.x});
        const int32_t dz = std::max({zone.bottomLeft.z - c.z, 0, c.z - zone.upperRight.z});
        return dx + dz;
    };
    std::stable_sort(cells.begin(), cells.end(),
                     [&](LevelCell a, LevelCell b) { return toZone(a) < toZone(b); });
    // 25 cells make bands of 5, so the second difficulty draws from cells 5 to 9 of the sorted
    // list. With fewer than five cells the band is 1, and the clamping below leaves the last bands
    // empty.
    const size_t band = std::max<size_t>(1, cells.size() / kDifficulties);
    for (int32_t d = 0; d < kDifficulties; ++d) {
        std::vector<LevelCell> pool(
            cells.begin() + std::ptrdiff_t(std::min(cells.size(), band * size_t(d))),
            cells.begin() + std::ptrdiff_t(std::min(cells.size(), band * size_t(d + 1))));
        shuffle(pool);
        std::vector<LevelCell> rest = cells;
        shuffle(rest);
        // The whole list follows the band as a reserve, for bands too small or too crowded. Cells
        // that appear twice do no harm, because the spacing test turns away any cell already used.
        pool.insert(pool.end(), rest.begin(), rest.end());
        std::vector<Placement>& starts = plan.difficulties[size_t(d)].extractionStarts;
        for (LevelCell c : pool) {
            if (starts.size() == 6) break;
            // Starts may not touch, even diagonally. Up to 6 are kept, and Build rejects the plan
            // when a difficulty ends up with fewer than the squad needs.
            if (std::any_of(starts.begin(), starts.end(),
                            [&](const Placement& p) { return chebyshev(p.cell, c) < 2; }))
                continue;
            starts.push_back({c, facingToRoomEntry(plan, c)});
        }
    }
}
