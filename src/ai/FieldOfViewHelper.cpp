#include "ai/FieldOfViewHelper.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "ai/SightMemory.h"
#include "combat/Character.h"
#include "engine/math/Mathf.h"
#include "grid/GridCell.h"
#include "grid/GridManager.h"
#include "grid/PathHelper.h"
#include "mission/Bomb.h"
#include "mission/GameManager.h"

namespace {

// Row and column steps of the eight octants; octant k covers the bearings 45k to 45k + 45.
struct OctantSteps {
    int rx, rz, cx, cz;
};
constexpr OctantSteps kOctants[8] = {
    {0, 1, 1, 0},   {1, 0, 0, 1},   {1, 0, 0, -1}, {0, -1, 1, 0},
    {0, -1, -1, 0}, {-1, 0, 0, -1}, {-1, 0, 0, 1}, {0, 1, -1, 0},
};

// Cover cells let sight through but are not reported, unless a hidden bomb stands there to be spotted.
bool reportable(const GridCell& cell) {
    return !(cell.isHalfCover() || cell.isThreeQuartersCover()) || cell.isHiddenBombCell();
}

// The same from the cell's traits in its grid's lanes, looking at the cell itself only for cover.
bool reportable(uint8_t traits, const GridCell& cell) {
    return !(traits & GridCellLanes::kCover) || cell.isHiddenBombCell();
}

// What a scan reads of the cell at row r, column c of an octant: the slopes its square spans, the slope of
// its centre and its distance from the origin. They depend on r and c alone, so the rows most scans reach are
// worked out once, with the same operations the scan would use.
struct SlopeCell {
    float lower, upper, centre, distance;
};

SlopeCell slopeCell(int r, int c) {
    const float fr = float(r), fc = float(c);
    return {float(2 * c - 1) / float(2 * r + 1), float(2 * c + 1) / float(2 * r - 1), fc / fr,
            std::sqrt(fr * fr + fc * fc)};
}

class SlopeTable {
public:
    static constexpr int kRows = 128;
    SlopeTable() : cells_(start(kRows + 1)) {
        for (int r = 1; r <= kRows; ++r)
            for (int c = 0; c <= r; ++c) cells_[start(r) + size_t(c)] = slopeCell(r, c);
    }
    // Row r's cells by column, or null beyond the table.
    const SlopeCell* row(int r) const { return r <= kRows ? cells_.data() + start(r) : nullptr; }
    // row(r + 1) from row(r): row r has r + 1 columns.
    static const SlopeCell* rowAfter(const SlopeCell* row, int r) {
        return r < kRows ? row + r + 1 : nullptr;
    }

private:
    static size_t start(int r) { return size_t(r - 1) * size_t(r) / 2 + size_t(r - 1); }
    std::vector<SlopeCell> cells_;
};

// A namespace-scope table rather than a function's static: every octant scan asks for it, and nothing scans
// before main.
const SlopeTable theSlopeTable;
const SlopeTable& slopeTable() {
    return theSlopeTable;
}

// A row's first column: floor of its bound where that is not negative, else -1. A negative first column means
// the row has none (its last is never below 0), so how far below 0 it lies does not matter, and for a value
// not below 0 truncation is floor. The values lie well inside the int range.
int firstColumn(float v) {
    return v < 0 ? -1 : int(v);
}
// A row's last column: ceil of its bound, or 0 where the bound is not above 0.
int lastColumn(float v) {
    if (!(v > 0)) return 0;
    const int t = int(v);
    return float(t) < v ? t + 1 : t;
}

// The last row r a scan reaches: the row within the grid, and r - 1 < maxDistance (exact: r - 1 is a whole
// number far below 2^24).
int lastRowWithin(int lastRowOnGrid, float maxDistance) {
    if (float(lastRowOnGrid - 1) < maxDistance) return lastRowOnGrid;
    if (!(0.0f < maxDistance)) return 0;
    return int(std::ceil(maxDistance));
}

// One octant scan. The visited marks are the current generation's closed marks, read and written through the
// grid's lanes (a grid cell's slot there is its index), and what blocks sight is read from the traits there.
// A recording scan also lists into `record` every cell it finds seen, listed in `out` before or not, with its
// index: the octant's own list, as a scan on fresh marks would make it.
class OctantScan {
public:
    OctantScan(const GridManager::Grid& grid, const GridCell& origin, int octant, float maxDistance,
               std::vector<GridCell*>& out, SightMemory::Entry* record = nullptr)
        : cells_(grid.cells->data()),
          status_(grid.cells->lanes().status.data()),
          traits_(grid.cells->lanes().traits.data()),
          maxDistance_(maxDistance),
          out_(out),
          record_(record),
          slopes_(slopeTable()),
          closed_(PathHelper::closedStatus),
          recorded_(PathHelper::openStatus),
          finiteRange_(std::isfinite(maxDistance)) {
        // Along an octant's rows one of x and z stays the origin's, so how far the main axis runs before it
        // leaves the grid and how many columns a row has on the grid are the same for every row.
        const OctantSteps steps = kOctants[octant];
        const int w = grid.cellsWide, l = grid.cellsLong;
        const int ox = origin.xCoordinate, oz = origin.zCoordinate;
        const int lastRowOnGrid = steps.rx > 0   ? w - 1 - ox
                                  : steps.rx < 0 ? ox
                                  : steps.rz > 0 ? l - 1 - oz
                                                 : oz;
        lastOnGrid_ = steps.cx > 0 ? w - 1 - ox : steps.cx < 0 ? ox : steps.cz > 0 ? l - 1 - oz : oz;
        lastRow_ = lastRowWithin(lastRowOnGrid, maxDistance);
        originIndex_ = ox + oz * w;
        rowStride_ = steps.rx + steps.rz * w;
        columnStride_ = steps.cx + steps.cz * w;
    }

    // The scan from row depth + 1 (see below); a recording one leaves its cells closed, as they are listed.
    void scan(float high, float low, int depth) {
        if (!record_) return scan<false>(high, low, depth);
        scan<true>(high, low, depth);
        for (const int32_t index : record_->indices) status_[index] = closed_;
    }

private:
    // Rows from depth + 1 outwards between the slopes low and high (column over row, measured from the
    // centre of the origin cell). The square of the cell at row r, column c spans the slopes
    // (c - 1/2) / (r + 1/2) to (c + 1/2) / (r - 1/2): a wall shadows all of that band, so no line from the
    // viewer's centre to the centre of a cell reported seen runs through the inside of a wall. A line that
    // only touches a wall's corner is clear.
    // While recording, a cell found is marked with the generation's open mark, which no sight query uses
    // otherwise, so a cell listed before is recorded once too; scan(high, low) closes them all at the end.
    template <bool kRecording>
    void scan(float high, float low, int depth) {
        // Once the main axis leaves the grid, or the rows the reach, every later row lies beyond too.
        // The row's first cell in the grid and its tabled slopes follow from the row before's.
        const SlopeCell* tabled = slopes_.row(depth + 1);
        int rowIndex = originIndex_ + (depth + 1) * rowStride_;
        for (int r = depth + 1; r <= lastRow_; ++r) {
            // Columns beyond the grid's edge are passed over.
            const int cStart = std::min({r, lastOnGrid_, firstColumn((high * float(2 * r + 1) + 1) / 2)});
            const int cEnd = lastColumn((low * float(2 * r - 1) - 1) / 2);
            if (cStart >= cEnd) {
                const int index = rowIndex + cStart * columnStride_;
                const bool goesOn =
                    tabled ? scanRow<kRecording, true>(r, cStart, cEnd, index, tabled, high, low)
                           : scanRow<kRecording, false>(r, cStart, cEnd, index, nullptr, high, low);
                if (!goesOn) return;
            }
            tabled = SlopeTable::rowAfter(tabled, r);
            rowIndex += rowStride_;
        }
    }

    // Row r from column cStart, the cell at `index`, down to cEnd; false once a wall shadows the rest of the
    // scan. The row's slopes come from the table when kTabled.
    template <bool kRecording, bool kTabled>
    bool scanRow(int r, int cStart, int cEnd, int index, const SlopeCell* tabled, float& high, float low) {
        bool blocked = false;
        float belowWall = high;
        for (int c = cStart; c >= cEnd; --c, index -= columnStride_) {
            GridCell* cell = cells_[index];
            if (!cell) continue;
            const SlopeCell slope = kTabled ? tabled[c] : slopeCell(r, c);
            if (slope.lower > high || slope.upper < low) continue;
            const uint8_t traits = traits_[index];
            if (traits & GridCellLanes::kBlocksSight) {
                if (!blocked && slope.upper < high) scan<kRecording>(high, slope.upper, r);
                if (slope.lower <= low) return false;
                blocked = true;
                belowWall = slope.lower;
                continue;
            }
            if (blocked) {
                high = std::min(high, belowWall);
                blocked = false;
            }
            if constexpr (kRecording) {
                const int32_t mark = status_[index];
                if (slope.centre <= high && slope.centre >= low && mark != recorded_ &&
                    (!finiteRange_ || slope.distance <= maxDistance_) && reportable(traits, *cell)) {
                    status_[index] = recorded_;
                    if (mark != closed_) out_.push_back(cell);
                    record_->cells.push_back(cell);
                    record_->indices.push_back(index);
                }
            } else if (slope.centre <= high && slope.centre >= low && status_[index] != closed_ &&
                       (!finiteRange_ || slope.distance <= maxDistance_) && reportable(traits, *cell)) {
                status_[index] = closed_;
                out_.push_back(cell);
            }
        }
        return true;
    }

    GridCell* const* cells_;
    int32_t* status_;
    const uint8_t* traits_;
    float maxDistance_;
    std::vector<GridCell*>& out_;
    SightMemory::Entry* record_;
    const SlopeTable& slopes_;
    int32_t closed_;
    int32_t recorded_;
    bool finiteRange_;
    int lastRow_ = 0;
    int lastOnGrid_ = 0;
    int originIndex_ = 0;
    int rowStride_ = 0;
    int columnStride_ = 0;
};

const GridManager::Grid* registeredGrid() {
    GridManager* manager = GridManager::gridManager.get();
    return manager && manager->hasGrid() ? &manager->grid() : nullptr;
}

bool onGrid(const GridManager::Grid& grid, const GridCell& cell) {
    return grid.contains(cell.xCoordinate, cell.zCoordinate) &&
           grid.get(cell.xCoordinate, cell.zCoordinate) == &cell;
}

void scanOctant(const GridCell& origin, int octant, float high, float low, float maxDistance, int depth,
                std::vector<GridCell*>& out) {
    const GridManager::Grid* grid = registeredGrid();
    if (!grid || !onGrid(*grid, origin) || octant < 0 || octant > 7) return;
    OctantScan(*grid, origin, octant, maxDistance, out).scan(high, low, depth);
}

// The slopes of the part of one octant inside a cone whose both edges fall in it, given as the fractions of
// the octant's bearings from its start to the upper edge and from the lower edge to its end.
void twoEdgeSlopes(int octant, float highAngleCovered, float lowAngleCovered, float& upper, float& lower) {
    if (octant % 2 == 0) {
        upper = highAngleCovered < 1 ? highAngleCovered : 1;
        lower = lowAngleCovered < 1 ? 1 - lowAngleCovered : 0;
    } else {
        upper = lowAngleCovered < 1 ? lowAngleCovered : 1;
        lower = highAngleCovered < 1 ? 1 - highAngleCovered : 0;
    }
}

struct LeanView {
    GridCell* scanCell;
    bool allowed[8];
};

// Peeking around a corner the viewer looks from the cell diagonally beyond it; which octants he sees
// depends on the side he leans to.
LeanView leanView(GridCell& own, GridCell& lean, float direction) {
    float d = std::fmod(direction, 360.0f);
    if (d < 0) d += 360.0f;
    auto pick = [&](GridCell* shifted) { return shifted ? shifted : &lean; };
    LeanView v{&lean, {}};
    auto allow = [&](std::initializer_list<int> octants) {
        for (int o : octants) v.allowed[o] = true;
    };
    if (lean.xCoordinate > own.xCoordinate) {
        allow({0, 1, 2, 3});
        if (d <= 45)
            v.scanCell = pick(lean.upCell());
        else if (d >= 135)
            v.scanCell = pick(lean.downCell());
    } else if (lean.xCoordinate < own.xCoordinate) {
        allow({6, 7, 4, 5});
        if (d >= 315)
            v.scanCell = pick(lean.upCell());
        else if (d <= 225)
            v.scanCell = pick(lean.downCell());
    } else if (lean.zCoordinate > own.zCoordinate) {
        allow({6, 7, 0, 1});
        if (d >= 270 && d <= 315)
            v.scanCell = pick(lean.leftCell());
        else if (d >= 45 && d <= 90)
            v.scanCell = pick(lean.rightCell());
    } else {
        allow({2, 3, 4, 5});
        if (d >= 225)
            v.scanCell = pick(lean.leftCell());
        else if (d <= 135)
            v.scanCell = pick(lean.rightCell());
    }
    return v;
}

// The part of one octant inside a cone whose both edges fall in it (see twoEdgeSlopes).
void scanTwoEdges(const GridCell& origin, int octant, float highAngleCovered, float lowAngleCovered,
                  float maxDistance, std::vector<GridCell*>& out) {
    float upper, lower;
    twoEdgeSlopes(octant, highAngleCovered, lowAngleCovered, upper, lower);
    scanOctant(origin, octant, upper, lower, maxDistance, 0, out);
}

// Which bombs still hide, in a bomb mission: their cover cells are listed by a sight query.
uint64_t hiddenBombs(const GameManager* battle) {
    if (!GameManager::doingBombDefusal() || !battle) return 0;
    uint64_t h = 14695981039346656037ull;
    auto add = [&h](uint64_t v) { h = (h ^ v) * 1099511628211ull; };
    for (const engine::Ref<Bomb>& bomb : battle->bombs) {
        if (!bomb || !bomb->isHidden) continue;
        add(reinterpret_cast<uintptr_t>(bomb.get()));
        for (const GridCell* cell : bomb->myGridCells) add(reinterpret_cast<uintptr_t>(cell));
    }
    return h;
}

// Everything a sight query's list depends on. Without a lean cell the cone follows from the facing rounded
// to a whole degree of one turn; a lean's scan cell depends on the facing as given.
SightMemory::Key sightKey(const GridManager::Grid& grid, const GameManager* battle, const GridCell& from,
                          const GridCell* lean, int angle, float direction, float distance) {
    SightMemory::Key key;
    key.grid = &grid;
    key.from = &from;
    key.lean = lean;
    key.angle = angle;
    if (lean) {
        key.direction = direction;
    } else {
        int facing = engine::Mathf::RoundToInt(direction) % 360;
        key.direction = float(facing < 0 ? facing + 360 : facing);
    }
    key.distance = distance;
    key.sightChanges = GridCell::sightChanges();
    key.bombs = hiddenBombs(battle);
    return key;
}

// The cells of a kept list not listed yet appended to `seen` in its order, each then marked listed: what a
// scan on the query's marks appends.
void appendKept(const GridManager::Grid& grid, const SightMemory::Entry& kept, std::vector<GridCell*>& seen) {
    int32_t* const status = grid.cells->lanes().status.data();
    const int32_t closed = PathHelper::closedStatus;
    for (size_t k = 0; k < kept.cells.size(); ++k) {
        const int32_t i = kept.indices[k];
        if (status[i] == closed) continue;
        status[i] = closed;
        seen.push_back(kept.cells[k]);
    }
}

// The scan of a whole octant into `seen`: a scan decides what it finds by the grid alone and lists each cell
// found that is not listed yet, so the octant's own list, kept, serves every later scan of it while the
// ground stays as it was.
void scanWholeOctant(const GridManager::Grid& grid, const GameManager* battle, const GridCell& origin,
                     int octant, float maxDistance, std::vector<GridCell*>& seen) {
    SightMemory::Key key;
    key.grid = &grid;
    key.from = &origin;
    key.distance = maxDistance;
    key.sightChanges = GridCell::sightChanges();
    key.bombs = hiddenBombs(battle);
    key.octant = octant;
    SightMemory& memory = SightMemory::Octants();
    if (const SightMemory::Entry* kept = memory.find(key)) return appendKept(grid, *kept, seen);
    SightMemory::Entry& slot = memory.slotFor(key);
    OctantScan(grid, origin, octant, maxDistance, seen, &slot).scan(1, 0, 0);
    memory.keep(slot);
}

// Appends a cell unless this query has listed it already: every listed cell carries the query's mark.
void appendOnce(std::vector<GridCell*>& list, GridCell* cell) {
    if (cell->pathfindingStatus() == PathHelper::closedStatus) return;
    cell->setPathfindingStatus(PathHelper::closedStatus);
    list.push_back(cell);
}

// The cells seen appended to `seen` by a scan, unless marked already (see appendVisibleCells).
void scanInto(std::vector<GridCell*>& seen, GridCell& myGridCell, GridCell* cellLeaningInto, int viewingAngle,
              float directionOfView, float maxVisionDistance) {
    const GridManager::Grid* grid = registeredGrid();
    if (!grid || !onGrid(*grid, myGridCell)) return;
    if (cellLeaningInto && !onGrid(*grid, *cellLeaningInto)) cellLeaningInto = nullptr;
    const GameManager* battle = GridManager::gridManager->battle.get();

    // Facings are brought into one turn first: the octants and fractions repeat every 360 degrees.
    int facing = engine::Mathf::RoundToInt(directionOfView) % 360;
    if (facing < 0) facing += 360;
    GridCell* scanCell = &myGridCell;
    bool allowed[8] = {true, true, true, true, true, true, true, true};
    if (cellLeaningInto) {
        LeanView v = leanView(myGridCell, *cellLeaningInto, directionOfView);
        scanCell = v.scanCell;
        std::copy(std::begin(v.allowed), std::end(v.allowed), allowed);
    }
    auto scanCellShows = [&] { return reportable(*scanCell); };
    // Both scan origins are checked against the grid once for all their octants.
    const bool scanCellOnGrid = onGrid(*grid, *scanCell);
    auto scan = [&](const GridCell& origin, bool originOnGrid, int octant, float high, float low) {
        if (!originOnGrid || octant < 0 || octant > 7) return;
        if (high == 1 && low == 0)
            scanWholeOctant(*grid, battle, origin, octant, maxVisionDistance, seen);
        else
            OctantScan(*grid, origin, octant, maxVisionDistance, seen).scan(high, low, 0);
    };

    const int a = facing + 360 - viewingAngle;
    const int b = facing + 360 + viewingAngle;
    const int s = a / 45;
    const int startOctant = s % 8;
    float lowFrac = float(45 - a % 45) / 45.0f;
    int e = b / 45;
    if (b % 45 == 0) --e;
    const int endOctant = e % 8;
    float highFrac = float(b - 45 * e) / 45.0f;

    if (viewingAngle <= 89 && startOctant == endOctant) {
        float upper, lower;
        twoEdgeSlopes(startOctant, highFrac, lowFrac, upper, lower);
        scan(*scanCell, scanCellOnGrid, startOctant, upper, lower);
        appendOnce(seen, &myGridCell);
        if (cellLeaningInto) appendOnce(seen, cellLeaningInto);
        if (scanCellShows()) appendOnce(seen, scanCell);
        return;
    }
    int octants[16];
    int octantCount = 0;
    if (startOctant == endOctant) {
        lowFrac = 1;
        highFrac = 1;
        for (int o = 0; o < 8; ++o) octants[octantCount++] = o;
    } else {
        for (int i = s; i <= e && octantCount < 16; ++i) octants[octantCount++] = i % 8;
    }
    for (int i = 0; i < octantCount; ++i) {
        const int o = octants[i];
        float low = 0, high = 1;
        if (i == 0 && lowFrac < 1) {
            if (o % 2 == 0)
                low = 1 - lowFrac;
            else
                high = lowFrac;
        } else if (i + 1 == octantCount && highFrac < 1) {
            if (o % 2 == 0)
                high = highFrac;
            else
                low = 1 - highFrac;
        }
        if (!allowed[o]) continue;
        scan(*scanCell, scanCellOnGrid, o, high, low);
        if (cellLeaningInto) scan(myGridCell, true, o, high, low);
    }
    // The scans list each cell once; the lean, scan and own cells are added unless already there.
    if (cellLeaningInto) appendOnce(seen, cellLeaningInto);
    if (scanCellShows()) appendOnce(seen, scanCell);
    appendOnce(seen, &myGridCell);
}

}  // namespace

std::vector<GridCell*> FieldOfViewHelper::shadowCasting(GridCell& origin, int octant, float highAngleCovered,
                                                        float lowAngleCovered, float maxDistance, int depth) {
    std::vector<GridCell*> out;
    scanOctant(origin, octant, highAngleCovered, lowAngleCovered, maxDistance, depth, out);
    return out;
}

std::vector<GridCell*> FieldOfViewHelper::shadowCasting(GridCell& origin, int octant, float highAngleCovered,
                                                        float lowAngleCovered, float maxDistance) {
    std::vector<GridCell*> out;
    scanTwoEdges(origin, octant, highAngleCovered, lowAngleCovered, maxDistance, out);
    return out;
}

std::vector<GridCell*> FieldOfViewHelper::shadowCasting(GridCell& origin, int octant, bool isHighOctant,
                                                        float angle, float maxDistance) {
    if (angle >= 1) return shadowCasting(origin, octant, 1.0f, 0.0f, maxDistance, 0);
    const bool even = octant % 2 == 0;
    if (isHighOctant == even) return shadowCasting(origin, octant, 1 - angle, 0.0f, maxDistance, 0);
    return shadowCasting(origin, octant, 1.0f, angle, maxDistance, 0);
}

GridCell* FieldOfViewHelper::viewingGridCell(GridCell* cellLeaningInto, GridCell& myGridCell,
                                             float directionOfView) {
    if (!cellLeaningInto) return nullptr;
    GridCell* scan = leanView(myGridCell, *cellLeaningInto, directionOfView).scanCell;
    return scan == cellLeaningInto ? nullptr : scan;
}

std::vector<GridCell*> FieldOfViewHelper::visibleCells(GridCell& myGridCell, GridCell* cellLeaningInto,
                                                       int viewingAngle, float directionOfView,
                                                       float maxVisionDistance) {
    std::vector<GridCell*> seen;
    visibleCells(seen, myGridCell, cellLeaningInto, viewingAngle, directionOfView, maxVisionDistance);
    return seen;
}

void FieldOfViewHelper::visibleCells(std::vector<GridCell*>& seen, GridCell& myGridCell,
                                     GridCell* cellLeaningInto, int viewingAngle, float directionOfView,
                                     float maxVisionDistance) {
    seen.clear();
    // A list's first query takes at once the room most queries need, rather than growing in steps.
    seen.reserve(128);
    PathHelper::newClosedOpenValues();
    scanInto(seen, myGridCell, cellLeaningInto, viewingAngle, directionOfView, maxVisionDistance);
}

void FieldOfViewHelper::appendVisibleCells(std::vector<GridCell*>& seen, GridCell& myGridCell,
                                           GridCell* cellLeaningInto, int viewingAngle, float directionOfView,
                                           float maxVisionDistance) {
    const GridManager::Grid* grid = registeredGrid();
    if (!grid || !onGrid(*grid, myGridCell)) return;
    // A character turning toward a facing asks for its cone every tick of the turn: the cone's own list is
    // kept, and its cells not listed yet are appended in its order, as the scan would append them.
    const SightMemory::Key key = sightKey(*grid, GridManager::gridManager->battle.get(), myGridCell,
                                          cellLeaningInto, viewingAngle, directionOfView, maxVisionDistance);
    SightMemory& memory = SightMemory::Get();
    const SightMemory::Entry* kept = memory.find(key);
    if (!kept) {
        // The cone scanned on its own, then the marks of what `seen` lists set again.
        SightMemory::Entry& slot = memory.slotFor(key);
        PathHelper::newClosedOpenValues();
        scanInto(slot.cells, myGridCell, cellLeaningInto, viewingAngle, directionOfView, maxVisionDistance);
        PathHelper::newClosedOpenValues();
        for (GridCell* cell : seen) PathHelper::close(*cell);
        if (!std::all_of(slot.cells.begin(), slot.cells.end(),
                         [&](const GridCell* cell) { return onGrid(*grid, *cell); })) {
            memory.forget(slot);
            scanInto(seen, myGridCell, cellLeaningInto, viewingAngle, directionOfView, maxVisionDistance);
            return;
        }
        kept = &memory.seal(slot, grid->cellsWide);
    }
    appendKept(*grid, *kept, seen);
}

std::vector<GridCell*> FieldOfViewHelper::visibleCells(Character& viewer, bool innerCone) {
    GridCell* own = viewer.MyGridCell();
    if (!own) return {};
    GridCell* lean =
        viewer.body.isLeaning || viewer.body.isCrouchLeaning ? viewer.sight.cellLeaningInto : nullptr;
    const float facing =
        viewer.isEnemyMarksman() ? viewer.sight.desiredDirectionOfView : viewer.sight.directionOfView;
    return visibleCells(*own, lean, innerCone ? viewer.sight.rigidVisionConeAngle : viewer.sight.angleOfView,
                        facing, viewer.sight.maxVisionDistance);
}

void FieldOfViewHelper::sightOf(std::vector<GridCell*>& seen, Character& viewer, bool withFacingTurnedTo) {
    seen.clear();
    GridCell* own = viewer.MyGridCell();
    if (!own) return;
    GridCell* lean =
        viewer.body.isLeaning || viewer.body.isCrouchLeaning ? viewer.sight.cellLeaningInto : nullptr;
    const float facing =
        viewer.isEnemyMarksman() ? viewer.sight.desiredDirectionOfView : viewer.sight.directionOfView;
    visibleCells(seen, *own, lean, viewer.sight.angleOfView, facing, viewer.sight.maxVisionDistance);
    if (withFacingTurnedTo) cellsShouldSee(viewer, seen);
}

std::vector<GridCell*> FieldOfViewHelper::cellsShouldSee(Character& viewer, bool innerCone) {
    GridCell* own = viewer.MyGridCell();
    if (!own) return {};
    GridCell* lean =
        viewer.body.isLeaning || viewer.body.isCrouchLeaning ? viewer.sight.cellLeaningInto : nullptr;
    return visibleCells(*own, lean, innerCone ? viewer.sight.rigidVisionConeAngle : viewer.sight.angleOfView,
                        viewer.sight.desiredDirectionOfView, viewer.sight.maxVisionDistance);
}

void FieldOfViewHelper::cellsShouldSee(Character& viewer, std::vector<GridCell*>& seen) {
    GridCell* own = viewer.MyGridCell();
    if (!own) return;
    GridCell* lean =
        viewer.body.isLeaning || viewer.body.isCrouchLeaning ? viewer.sight.cellLeaningInto : nullptr;
    // The scan keeps the marks of the one that filled `seen`, so it adds only the cells not listed yet.
    appendVisibleCells(seen, *own, lean, viewer.sight.angleOfView, viewer.sight.desiredDirectionOfView,
                       viewer.sight.maxVisionDistance);
}

std::vector<GridCell*> FieldOfViewHelper::cellsInBlastRadius(GridCell& origin, float distance) {
    return visibleCells(origin, nullptr, 180, 0, distance);
}

std::vector<GridCell*> FieldOfViewHelper::cellsCanThrowTo(GridCell& origin, float distance) {
    std::vector<GridCell*> targets = visibleCells(origin, nullptr, 180, 0, distance);
    std::unordered_set<GridCell*> inSet(targets.begin(), targets.end());
    for (float bearing : {45.0f, 135.0f, 225.0f, 315.0f}) {
        GridCell* lean = origin.cellLeaningIntoForCover(bearing);
        if (!lean) lean = origin.cellLeaningIntoForCoverCrouching(bearing);
        if (!lean) continue;
        float beta = origin.angleToFaceCell(*lean);
        if (bearing == 315.0f && beta < 90) beta = 360;
        float look = beta > bearing ? bearing - 45 : bearing + 45;
        if (look == 360) look = 0;
        for (GridCell* cell : visibleCells(*lean, nullptr, 90, look, distance))
            if (inSet.insert(cell).second) targets.push_back(cell);
    }
    return targets;
}
