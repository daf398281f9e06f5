#pragma once
#include <cstdint>
#include <vector>

#include "ai/EnemyCharacter.h"
#include "grid/GridCell.h"

// Storage the place finder reuses from one field-of-view query to the next, so that rating a cell or a
// facing allocates nothing once the lists have grown. While a Search is open, what stays the same for every
// cell rated is worked out once and kept until it closes: the sight of a soldier from where the enemy last
// saw him, where the enemies stand, which soldiers the enemy knows of and the floods from its cell. Nothing
// a search does moves a character or changes the grid's sight. What follows from the grid's cells alone
// (which shots are blocked, half cover between two cells, the cells a cell leans into, the cover around it,
// its lines of sight toward another) is kept from one search to the next, for as long as every cell's walls,
// cover, door and suppression are as they were when it was worked out.
class PlaceFinderScratch {
public:
    class Search {
    public:
        Search();
        ~Search();
        Search(const Search&) = delete;
        Search& operator=(const Search&) = delete;
    };

    // The cells seen from `from` (leaning into `lean`) within direction +- angle and distance; the list
    // lives until the next query.
    static const std::vector<GridCell*>& visible(GridCell& from, GridCell* lean, int angle, float direction,
                                                 float distance);
    // Whether a soldier on `from` looking along `direction`, leaning into the cover there as he would for
    // that heading, sees `cell`. His sight is remembered for the open search (computed afresh when none is
    // open); `marks`, when given, is pointed at its per-cell marks (1 where seen) when it is remembered.
    static bool soldierSightShows(GridCell& from, int angle, float direction, float distance,
                                  const GridCell& cell, const uint8_t** marks = nullptr);
    // LineHelper::shotBlocked, remembered while a search is open: the cells a rating shoots from (a cell and
    // the lean cells around it) recur from one rated cell to its neighbours, and from one enemy's search to
    // the next.
    static bool shotBlocked(const GridCell& from, const GridCell& to);
    // GridCell::hasHalfCoverFromCell both ways between a cell and one asked about often (a soldier's),
    // remembered like the shots: whether `cell` has half cover from `toward`, and whether `toward` has half
    // cover from `cell`.
    static bool hasHalfCoverFrom(const GridCell& cell, const GridCell& toward);
    static bool towardHasHalfCoverFrom(const GridCell& cell, const GridCell& toward);

    // A soldier of the enemy's memory still in the game, and the cell he is believed on.
    struct KnownSoldier {
        const EnemyCharacter::SoldierKnowledge* entry;
        GridCell* believed;
        // His remembered sight's per-cell marks once soldierSightShows has found them in the open search.
        mutable const uint8_t* sightSeen = nullptr;
        // The remembered lines toward his believed cell, per cell of the grid, once linesOfSight has found
        // them in the open search.
        mutable uint32_t* lines = nullptr;
    };
    // soldierSightShows from where the enemy last saw him, looking as he then did.
    static bool lastSeenSightShows(const KnownSoldier& soldier, const GridCell& cell);
    // The same for the cell at slot `at` of the open search's ground (Ground::slotOf), answered inline once
    // his sight's marks are known.
    static bool lastSeenSightShows(const KnownSoldier& soldier, const GridCell& cell, int64_t at) {
        if (soldier.sightSeen && at >= 0) return soldier.sightSeen[at];
        return lastSeenSightShows(soldier, cell);
    }
    // Those soldiers, in the memory's order; remembered for the open search (its ratings leave the memory
    // as it is), worked out afresh when none is open.
    static const std::vector<KnownSoldier>& knownSoldiers(const EnemyCharacter& enemy);

    // How the look-outs of a cell (the cell and the cells it leans into) see another cell: the counts the
    // rating of its lines of sight adds up, and whether the cell has a lean at all.
    struct SightLines {
        uint8_t open = 0, inCover = 0, coverCount = 0;
        bool canLean = false;
    };
    // The lines from the cell at slot `at` of the open search's ground (Ground::slotOf) toward the soldier's
    // believed cell: remembered ones while a search is open, else compute()'s.
    template <class Compute>
    static SightLines linesOfSight(int64_t at, const KnownSoldier& soldier, Compute compute) {
        if (at < 0) return compute();
        if (const uint32_t* lines = keptLines(soldier); lines && lines[at]) return unpack(lines[at]);
        const SightLines lines = compute();
        // Found again: what compute() asked of the scratch may have let the kept lines go.
        if (uint32_t* kept = keptLines(soldier)) kept[at] = pack(lines);
        return lines;
    }

    // The distinct cells a soldier standing on `cell` leans into for the eight headings 0, 45, ..., 315, in
    // that order (never the cell itself). Remembered with the shots while a search is open.
    struct Leans {
        GridCell* cells[8];
        int count = 0;
    };
    static Leans standingLeans(const GridCell& cell);

    // The cover of the eight cells around `cell`, two bits each in the order dx = -1..1, then dz = -1..1
    // within (the cell itself left out): kFullCover, kLowCover (half or three quarters) or 0 for none or no
    // cell. Remembered with the shots while a search is open.
    static constexpr uint32_t kFullCover = 1, kLowCover = 2;
    static uint32_t coverAround(const GridCell& cell);

    // GridCell::reachableCells(distance) from the cell, remembered for the open search: the behaviours tried
    // in one choice flood from the enemy's cell, often as far. The list lives until the search closes (until
    // the next call when none is open).
    static const std::vector<GridCell*>& reachable(GridCell& from, float distance);

    // The cell of every living enemy, where it will end the turn for those that have chosen a move;
    // remembered for the open search.
    static const std::vector<GridCell*>& enemyCells();
    // Their coordinates, in the same order: the nearest-enemy rating reads them for every cell it rates, four
    // at a time. The lists are padded to a multiple of kSpotLanes with spots farther than any cell of a grid.
    // `exact`: every spot is an exactSpot.
    static constexpr size_t kSpotLanes = 4;
    struct Spots {
        std::vector<float> xs, zs;
        bool exact = false;
    };
    static const Spots& enemySpots();
    // Whether the coordinates lie in [0, 2048): between two such spots the squared distance is a whole number
    // below 2^23, exact as a float.
    static bool exactSpot(int32_t x, int32_t z) { return x >= 0 && z >= 0 && x < 2048 && z < 2048; }

    // The grid's cells as the open search sees them: a cell's index there keys what the search remembers
    // per cell. No cells with no open search or no registered grid.
    struct Ground {
        GridCell* const* cells = nullptr;
        int32_t wide = 0, rows = 0;
        // The cell's index on the ground; -1 for a cell off it (or with no cells).
        int64_t slotOf(const GridCell& cell) const {
            const int32_t x = cell.xCoordinate, z = cell.zCoordinate;
            if (x < 0 || z < 0 || x >= wide || z >= rows) return -1;
            const int64_t i = int64_t(x) + int64_t(z) * int64_t(wide);
            return cells[i] == &cell ? i : -1;
        }
    };
    static Ground ground();

private:
    // soldier.lines, found when not yet; null with no open search or for a believed cell off the grid.
    static uint32_t* keptLines(const KnownSoldier& soldier) {
        return soldier.lines ? soldier.lines : findLines(soldier);
    }
    static uint32_t* findLines(const KnownSoldier& soldier);
    static uint32_t pack(SightLines lines) {
        return uint32_t(lines.open) << 24 | uint32_t(lines.inCover) << 16 | uint32_t(lines.coverCount) << 8 |
               uint32_t(lines.canLean) << 1 | 1u;
    }
    static SightLines unpack(uint32_t packed) {
        return {uint8_t(packed >> 24), uint8_t(packed >> 16), uint8_t(packed >> 8), bool(packed & 2)};
    }
};
