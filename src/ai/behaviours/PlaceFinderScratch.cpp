#include "ai/behaviours/PlaceFinderScratch.h"

#include <algorithm>
#include <cstdint>
#include <deque>
#include <optional>

#include "ai/EnemyCharacter.h"
#include "ai/FieldOfViewHelper.h"
#include "combat/CharacterAI.h"
#include "combat/PlayerCharacter.h"
#include "engine/core/ResetRegistry.h"
#include "grid/GridCell.h"
#include "grid/GridCell_cover.h"
#include "grid/GridManager.h"
#include "grid/LineHelper.h"
#include "mission/GameManager.h"

namespace {
struct Sight {
    GridCell* from;
    int angle;
    float direction;
    float distance;
    std::vector<GridCell*> cells;  // the cells seen
    std::vector<uint8_t> seen;     // per cell of the grid (by index), 1 where seen
};
// What is known from every grid cell (by index) toward one cell: whether the shot is blocked (0 not yet
// known, 1 open, 2 blocked), the half cover each way (bits of kCover...) and the lines of sight (0 not yet
// known, else packed).
struct Toward {
    size_t to;               // the cell's index
    const GridCell* toCell;  // the cell there, looked up again by each search
    std::vector<uint8_t> shots;
    std::vector<uint8_t> cover;
    std::vector<uint32_t> lines;
};
enum : uint8_t {
    kCoverFromKnown = 1,  // whether the cell has half cover from the one toward
    kCoverFrom = 2,
    kCoverToKnown = 4,  // whether the one toward has half cover from the cell
    kCoverTo = 8,
};
struct Flood {
    GridCell* from = nullptr;
    float distance = 0;
    std::vector<GridCell*> cells;
};
struct Scratch {
    std::vector<GridCell*> cells;
    std::deque<Flood> floods;  // a deque: adding one leaves the lists handed out where they are
    size_t floodsUsed = 0;
    Flood unkept;
    std::vector<Sight> sights;
    size_t sightsUsed = 0;
    std::vector<GridCell*> enemyCells;
    PlaceFinderScratch::Spots enemySpots;
    bool enemyCellsKnown = false;
    std::vector<PlaceFinderScratch::KnownSoldier> known;
    const EnemyCharacter* knownOf = nullptr;
    int openSearches = 0;
    // The grid's cells as the open search found them, once it has compared the ground; null before.
    GridCell* const* grid = nullptr;
    int32_t wide = 0, rows = 0;
    // Kept from search to search: the ground the cells toward others were worked out on (the grid's width and
    // number of cells, and the count of cell changes then), and those cells.
    int32_t groundWide = -1;
    size_t groundCount = 0;
    uint64_t groundFlagChanges = 0;
    // Per cell of that ground, 1 where the cell blocks sight: the lines toward others read it.
    std::vector<uint8_t> blocking;
    std::vector<Toward> towards;
    std::vector<uint32_t> coverAround;  // per cell, 0 until known, else the pattern above a set bit 16
    std::vector<uint16_t> leans;        // per cell, 0 until known, else packed by standingLeans
    Toward* lastToward = nullptr;       // the one asked for last: a rating asks for one many times in a row
};
// A namespace-scope object rather than a function's static: every rated cell asks for it many times, and
// nothing reaches it before main.
Scratch theScratch;
Scratch& scratch() {
    return theScratch;
}
const engine::ResetRegistration kReset{"Place finder scratch", engine::ResetScope::Process,
                                       [] { scratch() = Scratch{}; }};

void forget(Scratch& s) {
    s.sightsUsed = 0;
    s.floodsUsed = 0;
    s.enemyCellsKnown = false;
    s.knownOf = nullptr;
    s.grid = nullptr;
    s.lastToward = nullptr;
}

// Lets the cells toward others go, and the known soldiers' hold on their lines with them.
void forgetTowards(Scratch& s) {
    s.towards.clear();
    s.lastToward = nullptr;
    for (const PlaceFinderScratch::KnownSoldier& k : s.known) k.lines = nullptr;
}

// The lean cell follows from the cell and the heading, so those key the sight. `count` is the grid's number
// of cells.
Sight& remembered(Scratch& s, GridCell& from, int angle, float direction, float distance, size_t count) {
    for (size_t i = 0; i < s.sightsUsed; ++i) {
        Sight& k = s.sights[i];
        if (k.from == &from && k.angle == angle && k.direction == direction && k.distance == distance)
            return k;
    }
    if (s.sightsUsed == s.sights.size()) s.sights.push_back(Sight{});
    Sight& k = s.sights[s.sightsUsed++];
    GridCell* lean = from.cellLeaningIntoForCover(direction);
    k.from = &from;
    k.angle = angle;
    k.direction = direction;
    k.distance = distance;
    FieldOfViewHelper::visibleCells(k.cells, from, lean, angle, direction, distance);
    k.seen.assign(count, 0);
    for (const GridCell* c : k.cells)
        if (c->xCoordinate >= 0 && c->zCoordinate >= 0 && c->xCoordinate < s.wide && c->zCoordinate < s.rows)
            k.seen[size_t(c->xCoordinate) + size_t(c->zCoordinate) * size_t(s.wide)] = 1;
    return k;
}

// The registered grid's cells while a search is open, null otherwise. The first call in a search compares
// the ground the kept cells toward others were worked out on with the grid's (its size and the count of cell
// changes, which every change of what sight, cover and leaning read moves on), and forgets them if it moved.
GridCell* const* groundGrid(Scratch& s) {
    if (s.grid || s.openSearches == 0) return s.grid;
    GridManager* manager = GridManager::gridManager.get();
    if (!manager || !manager->hasGrid()) return nullptr;
    const GridManager::Grid& grid = manager->grid();
    const size_t count = size_t(grid.cellsWide) * size_t(grid.cellsLong);
    GridCell* const* cells = grid.cells->data();
    const uint64_t flagChanges = GridCell::flagChanges();
    const bool same =
        s.groundWide == grid.cellsWide && s.groundCount == count && s.groundFlagChanges == flagChanges;
    if (!same) {
        s.groundWide = grid.cellsWide;
        s.groundCount = count;
        s.groundFlagChanges = flagChanges;
        s.blocking.resize(count);
        for (size_t i = 0; i < count; ++i) s.blocking[i] = cells[i] && cells[i]->isSightBlockingCell();
        forgetTowards(s);
        s.coverAround.assign(count, 0);
        s.leans.assign(count, 0);
    }
    s.lastToward = nullptr;
    for (Toward& t : s.towards) t.toCell = cells[t.to];
    s.grid = cells;
    s.wide = grid.cellsWide;
    s.rows = grid.cellsLong;
    return s.grid;
}

// The index of the cell on the open search's grid, or none when it is not one of the grid's.
std::optional<size_t> indexOnGrid(const Scratch& s, const GridCell& cell) {
    const int32_t x = cell.xCoordinate, z = cell.zCoordinate;
    if (x < 0 || z < 0 || x >= s.wide || z >= s.rows) return std::nullopt;
    const size_t i = size_t(x) + size_t(z) * size_t(s.wide);
    if (s.grid[i] != &cell) return std::nullopt;
    return i;
}

// toward() past the one asked for last.
[[gnu::noinline]] Toward* findToward(Scratch& s, const GridCell& to) {
    if (!groundGrid(s)) return nullptr;
    for (Toward& t : s.towards)
        if (t.toCell == &to) return s.lastToward = &t;
    const std::optional<size_t> at = indexOnGrid(s, to);
    if (!at) return nullptr;
    // Soldiers and sounds stand on few cells in a turn; a long battle starts afresh now and then.
    if (s.towards.size() >= 32) forgetTowards(s);
    const size_t count = s.groundCount;
    s.towards.push_back(Toward{*at, &to, std::vector<uint8_t>(count, 0), std::vector<uint8_t>(count, 0),
                               std::vector<uint32_t>(count, 0)});
    return s.lastToward = &s.towards.back();
}

// What is known toward the cell in the open search, made empty on first use; null without a search or for a
// cell off the grid. The one asked for last is answered inline: a rating asks for it many times in a row.
Toward* toward(Scratch& s, const GridCell& to) {
    if (s.lastToward && s.lastToward->toCell == &to) return s.lastToward;
    return findToward(s, to);
}
}  // namespace

PlaceFinderScratch::Search::Search() {
    if (scratch().openSearches++ == 0) forget(scratch());
}

PlaceFinderScratch::Search::~Search() {
    if (--scratch().openSearches == 0) forget(scratch());
}

const std::vector<GridCell*>& PlaceFinderScratch::visible(GridCell& from, GridCell* lean, int angle,
                                                          float direction, float distance) {
    std::vector<GridCell*>& cells = scratch().cells;
    FieldOfViewHelper::visibleCells(cells, from, lean, angle, direction, distance);
    return cells;
}

bool PlaceFinderScratch::soldierSightShows(GridCell& from, int angle, float direction, float distance,
                                           const GridCell& cell, const uint8_t** marks) {
    Scratch& s = scratch();
    if (!groundGrid(s)) {
        const std::vector<GridCell*>& seen =
            visible(from, from.cellLeaningIntoForCover(direction), angle, direction, distance);
        return std::find(seen.begin(), seen.end(), &cell) != seen.end();
    }
    const uint8_t* seen = remembered(s, from, angle, direction, distance, s.groundCount).seen.data();
    if (marks) *marks = seen;
    // The sight lists only the grid's own cells.
    const std::optional<size_t> at = indexOnGrid(s, cell);
    return at && seen[*at];
}

bool PlaceFinderScratch::lastSeenSightShows(const KnownSoldier& soldier, const GridCell& cell) {
    const EnemyCharacter::SoldierKnowledge& entry = *soldier.entry;
    const PlayerCharacter& guy = *entry.soldier;
    Scratch& s = scratch();
    // The marks stay where they are while the search is open: a sight kept is never rewritten before it
    // closes, and growing the list of sights moves each sight's marks along with their storage.
    if (!soldier.sightSeen || !groundGrid(s))
        return soldierSightShows(*entry.lastKnownCell, guy.sight.angleOfView, entry.lastKnownDirection,
                                 guy.sight.maxVisionDistance, cell, &soldier.sightSeen);
    const std::optional<size_t> at = indexOnGrid(s, cell);
    return at && soldier.sightSeen[*at];
}

bool PlaceFinderScratch::shotBlocked(const GridCell& from, const GridCell& to) {
    Scratch& s = scratch();
    Toward* target = toward(s, to);
    const std::optional<size_t> at = target ? indexOnGrid(s, from) : std::nullopt;
    if (!at) return LineHelper::shotBlocked(from, to);
    uint8_t& known = target->shots[*at];
    if (known == 0) known = LineHelper::shotBlocked(from, to, s.blocking.data()) ? 2 : 1;
    return known == 2;
}

namespace {
// The half cover one way between the cell and `toward`, remembered in the bits `known` and `value`.
bool rememberedCover(const GridCell& cell, const GridCell& toward, uint8_t known, uint8_t value,
                     bool (*work)(const GridCell&, const GridCell&)) {
    Scratch& s = scratch();
    Toward* target = ::toward(s, toward);
    const std::optional<size_t> at = target ? indexOnGrid(s, cell) : std::nullopt;
    if (!at) return work(cell, toward);
    uint8_t& bits = target->cover[*at];
    if (!(bits & known)) bits |= known | (work(cell, toward) ? value : 0);
    return bits & value;
}
}  // namespace

bool PlaceFinderScratch::hasHalfCoverFrom(const GridCell& cell, const GridCell& toward) {
    return rememberedCover(cell, toward, kCoverFromKnown, kCoverFrom,
                           [](const GridCell& c, const GridCell& t) { return c.hasHalfCoverFromCell(t); });
}

bool PlaceFinderScratch::towardHasHalfCoverFrom(const GridCell& cell, const GridCell& toward) {
    return rememberedCover(cell, toward, kCoverToKnown, kCoverTo,
                           [](const GridCell& c, const GridCell& t) { return t.hasHalfCoverFromCell(c); });
}

PlaceFinderScratch::Ground PlaceFinderScratch::ground() {
    Scratch& s = scratch();
    if (!groundGrid(s)) return {};
    return {s.grid, s.wide, s.rows};
}

uint32_t* PlaceFinderScratch::findLines(const KnownSoldier& soldier) {
    // A Toward's lists keep their storage when the list of Towards grows; forgetTowards lets go of them.
    Toward* target = ::toward(scratch(), *soldier.believed);
    return soldier.lines = target ? target->lines.data() : nullptr;
}

PlaceFinderScratch::Leans PlaceFinderScratch::standingLeans(const GridCell& cell) {
    auto work = [&cell] {
        Leans found;
        GridCell* atEighths[8];
        LeanLookup(cell).standingAtEighths(atEighths);
        for (GridCell* lean : atEighths) {
            if (lean && lean != &cell &&
                std::find(found.cells, found.cells + found.count, lean) == found.cells + found.count)
                found.cells[found.count++] = lean;
        }
        return found;
    };
    // Kept as the side each lean lies on, 2 bits each in order (a lean is always a cell beside this one), the
    // count above them and a set bit 15.
    static constexpr int32_t kSideX[4] = {0, 0, -1, 1}, kSideZ[4] = {1, -1, 0, 0};
    Scratch& s = scratch();
    const std::optional<size_t> at = groundGrid(s) ? indexOnGrid(s, cell) : std::nullopt;
    if (!at) return work();
    uint16_t& known = s.leans[*at];
    if (known == 0) {
        const Leans found = work();
        uint16_t packed = uint16_t(1u << 15 | uint32_t(found.count) << 12);
        for (int i = 0; i < found.count; ++i) {
            const int32_t dx = found.cells[i]->xCoordinate - cell.xCoordinate;
            const int32_t dz = found.cells[i]->zCoordinate - cell.zCoordinate;
            int side = 0;
            while (side < 4 && (kSideX[side] != dx || kSideZ[side] != dz)) ++side;
            if (side == 4 || i >= 4) return found;  // not a neighbour's side: left unkept
            packed = uint16_t(packed | side << (2 * i));
        }
        known = packed;
    }
    Leans found;
    found.count = known >> 12 & 7;
    for (int i = 0; i < found.count; ++i) {
        const int side = known >> (2 * i) & 3;
        found.cells[i] = s.grid[size_t(cell.xCoordinate + kSideX[side]) +
                                size_t(cell.zCoordinate + kSideZ[side]) * size_t(s.wide)];
    }
    return found;
}

namespace {
// The pattern coverAround keeps, with the cells around found by cellAt(x, z) (null off the grid).
template <class CellAt>
uint32_t coverPattern(const GridCell& cell, CellAt cellAt) {
    uint32_t pattern = 0;
    int slot = 0;
    for (int32_t dx = -1; dx <= 1; ++dx)
        for (int32_t dz = -1; dz <= 1; ++dz) {
            if (!(dx || dz)) continue;
            const GridCell* n = cellAt(cell.xCoordinate + dx, cell.zCoordinate + dz);
            if (n && n->isFullCover())
                pattern |= PlaceFinderScratch::kFullCover << (2 * slot);
            else if (n && (n->isHalfCover() || n->isThreeQuartersCover()))
                pattern |= PlaceFinderScratch::kLowCover << (2 * slot);
            ++slot;
        }
    return pattern;
}
}  // namespace

uint32_t PlaceFinderScratch::coverAround(const GridCell& cell) {
    Scratch& s = scratch();
    const std::optional<size_t> at = groundGrid(s) ? indexOnGrid(s, cell) : std::nullopt;
    if (!at) {
        GridManager* manager = GridManager::current();
        return coverPattern(
            cell, [manager](int32_t x, int32_t z) { return manager ? manager->getCell(x, z) : nullptr; });
    }
    uint32_t& known = s.coverAround[*at];
    if (known == 0) {
        // The search's ground is the registered grid's.
        known = coverPattern(cell,
                             [&s](int32_t x, int32_t z) {
                                 return x >= 0 && z >= 0 && x < s.wide && z < s.rows
                                            ? s.grid[size_t(x) + size_t(z) * size_t(s.wide)]
                                            : nullptr;
                             }) |
                1u << 16;
    }
    return known & 0xffffu;
}

const std::vector<GridCell*>& PlaceFinderScratch::reachable(GridCell& from, float distance) {
    Scratch& s = scratch();
    if (s.openSearches == 0) {
        from.reachableCells(s.unkept.cells, distance);
        return s.unkept.cells;
    }
    for (size_t i = 0; i < s.floodsUsed; ++i)
        if (s.floods[i].from == &from && s.floods[i].distance == distance) return s.floods[i].cells;
    if (s.floodsUsed == s.floods.size()) s.floods.emplace_back();
    Flood& f = s.floods[s.floodsUsed++];
    f.from = &from;
    f.distance = distance;
    from.reachableCells(f.cells, distance);
    return f.cells;
}

const std::vector<GridCell*>& PlaceFinderScratch::enemyCells() {
    Scratch& s = scratch();
    if (s.openSearches > 0 && s.enemyCellsKnown) return s.enemyCells;
    s.enemyCells.clear();
    if (GameManager* gm = GameManager::m.get())
        for (const engine::Ref<EnemyCharacter>& ref : gm->enemyCharacters) {
            EnemyCharacter* other = ref.get();
            if (!other || other->isDead()) continue;
            // Enemies that chose before this one count where they will end the turn.
            const CharacterAI* ai = other->orders.myAI.get();
            GridCell* where =
                ai && ai->endPlace && ai->endPlace->cell ? ai->endPlace->cell : other->MyGridCell();
            if (where) s.enemyCells.push_back(where);
        }
    Spots& spots = s.enemySpots;
    spots.xs.clear();
    spots.zs.clear();
    spots.exact = true;
    for (const GridCell* c : s.enemyCells) {
        spots.xs.push_back(float(c->xCoordinate));
        spots.zs.push_back(float(c->zCoordinate));
        spots.exact = spots.exact && exactSpot(c->xCoordinate, c->zCoordinate);
    }
    // A pad's squared distance (about 2e36) exceeds any between cells and stays finite.
    constexpr float kFar = 1e18f;
    while (spots.xs.size() % kSpotLanes) {
        spots.xs.push_back(kFar);
        spots.zs.push_back(kFar);
    }
    s.enemyCellsKnown = s.openSearches > 0;
    return s.enemyCells;
}

const PlaceFinderScratch::Spots& PlaceFinderScratch::enemySpots() {
    enemyCells();
    return scratch().enemySpots;
}

const std::vector<PlaceFinderScratch::KnownSoldier>& PlaceFinderScratch::knownSoldiers(
    const EnemyCharacter& enemy) {
    Scratch& s = scratch();
    if (s.openSearches > 0 && s.knownOf == &enemy) return s.known;
    s.known.clear();
    for (const EnemyCharacter::SoldierKnowledge& entry : enemy.knowledge.knownPlayerSoldiers) {
        const PlayerCharacter* pc = entry.soldier.get();
        if (!pc || pc->isOutOfTheGame()) continue;
        if (GridCell* believed = entry.believedCell()) s.known.push_back({&entry, believed});
    }
    s.knownOf = s.openSearches > 0 ? &enemy : nullptr;
    return s.known;
}
