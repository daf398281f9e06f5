#include "grid/LineHelper.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "engine/math/Mathf.h"
#include "grid/GridCell.h"
#include "grid/GridManager.h"

namespace {

struct WalkOptions {
    bool stopIfBlocked = false;
    bool stopsAfterDistance = false;
    float distanceToStop = 0;
    bool stoppedByHalfCover = false;
};

// Steps along the segment between the centres of cells (ox, oz) and (tx, tz), handing each cell it touches
// to visit(x, z) in walk order (origin excluded, target included), and both side cells of a corner it
// passes exactly through to visitPair(ax, az, bx, bz). Either returning false ends the walk; the result tells
// whether it reached the target. Every cell handed over lies within the box the two ends span.
template <class One, class Pair>
bool stepLine(int32_t ox, int32_t oz, int32_t tx, int32_t tz, One visit, Pair visitPair) {
    // Cells sit on integer coordinates, so every boundary crossing below is decided on exact integer
    // products: a line through a corner then meets both side cells whichever way it is walked.
    const int64_t dx = int64_t(tx) - ox;
    const int64_t dz = int64_t(tz) - oz;
    const int32_t h = dx < 0 ? -1 : 1;
    const int32_t l = dz < 0 ? -1 : 1;

    if (dx == 0) {
        if (dz == 0) return true;
        for (int32_t z = oz + l;; z += l) {
            if (!visit(ox, z)) return false;
            if (z == tz) return true;
        }
    }
    if (dz == 0) {
        for (int32_t x = ox + h;; x += h) {
            if (!visit(x, oz)) return false;
            if (x == tx) return true;
        }
    }
    if (std::abs(dx) == std::abs(dz)) {
        for (int32_t x = ox, z = oz; x != tx; x += h, z += l) {
            if (!visit(x + h, z + l)) return false;
            if (!visitPair(x, z + l, x + h, z)) return false;
        }
        return true;
    }
    if (std::abs(dz) > std::abs(dx)) {
        // Steep: step row by row; m is the column offset, r the previous row. Scaled by 2 |dz|, the line's
        // column at the centre of row o is o * dx / dz against the boundary ahead at m + h / 2; scaled by
        // 2 |dx|, the row where it crosses that boundary against the boundary between rows r and o.
        int32_t m = 0, r = 0;
        for (;;) {
            int32_t o = r + l;
            if (std::abs(o) > std::abs(dz)) return true;
            const int64_t boundary = std::abs((h + 2 * int64_t(m)) * dz);
            if (std::abs(2 * o * dx) < boundary) {
                if (!visit(ox + m, oz + o)) return false;
            } else {
                if (!visit(ox + m + h, oz + o)) return false;
                const int64_t rowEdge = std::abs((2 * int64_t(o) - l) * dx);
                if (boundary > rowEdge) {
                    if (!visit(ox + m, oz + o)) return false;
                } else if (boundary < rowEdge) {
                    if (!visit(ox + m + h, oz + r)) return false;
                } else if (!visitPair(ox + m + h, oz + r, ox + m, oz + o)) {
                    return false;
                }
                m += h;
            }
            r = o;
        }
    }
    // Shallow: step column by column; o is the row offset, m the previous column. The same tests with the
    // axes swapped.
    int32_t m = 0, o = 0;
    for (;;) {
        int32_t r = m + h;
        if (std::abs(r) > std::abs(dx)) return true;
        const int64_t boundary = std::abs((l + 2 * int64_t(o)) * dx);
        if (std::abs(2 * r * dz) < boundary) {
            if (!visit(ox + r, oz + o)) return false;
        } else {
            if (!visit(ox + r, oz + o + l)) return false;
            const int64_t columnEdge = std::abs((2 * int64_t(r) - h) * dz);
            if (boundary > columnEdge) {
                if (!visit(ox + r, oz + o)) return false;
            } else if (boundary < columnEdge) {
                if (!visit(ox + m, oz + o + l)) return false;
            } else if (!visitPair(ox + m, oz + o + l, ox + r, oz + o)) {
                return false;
            }
            o += l;
        }
        m = r;
    }
}

// The cells a walk meets, as offsets from its origin, for every target up to kReach cells away along each
// axis. A walk depends only on where the target lies from the origin, and whether a shot is blocked only
// on whether any cell it meets blocks, so a shot reads its cells from here instead of stepping. Made once,
// by the walk itself, and never changed (about a megabyte).
class LineTable {
public:
    static constexpr int32_t kReach = 64;
    struct Offset {
        int8_t x, z;
    };

    LineTable() : first_(size_t(kSide * kSide) + 1) {
        for (int32_t dz = -kReach; dz <= kReach; ++dz)
            for (int32_t dx = -kReach; dx <= kReach; ++dx) {
                first_[key(dx, dz)] = uint32_t(pool_.size());
                auto add = [&](int32_t x, int32_t z) {
                    pool_.push_back({int8_t(x), int8_t(z)});
                    return true;
                };
                stepLine(0, 0, dx, dz, add, [&](int32_t ax, int32_t az, int32_t bx, int32_t bz) {
                    return add(ax, az) && add(bx, bz);
                });
            }
        first_.back() = uint32_t(pool_.size());
    }

    // The cells met on the way to (dx, dz), in walk order, within the box the two ends span; null beyond
    // the table's reach.
    const Offset* cells(int32_t dx, int32_t dz, size_t& count) const {
        if (dx < -kReach || dx > kReach || dz < -kReach || dz > kReach) return nullptr;
        const size_t k = key(dx, dz);
        count = first_[k + 1] - first_[k];
        return pool_.data() + first_[k];
    }

private:
    static constexpr int32_t kSide = 2 * kReach + 1;
    static size_t key(int32_t dx, int32_t dz) { return size_t((dz + kReach) * kSide + dx + kReach); }

    std::vector<uint32_t> first_;  // per offset, where its list starts in pool_; one more for the end
    std::vector<Offset> pool_;
};

const LineTable& lineTable() {
    static const LineTable table;
    return table;
}

// Walks the cells that the segment between two cell centres touches and hands each listed cell to `list`.
// Returns false when the walk ended early; isBlocked tells whether a blocking cell ended it. A cell the
// grid lacks (a building tool made none) is passed over.
template <class List>
bool walk(const GridManager::Grid& grid, const GridCell& origin, const GridCell& target,
          const WalkOptions& opt, bool& isBlocked, List list) {
    isBlocked = false;
    auto cellAt = [&](int32_t x, int32_t z) -> GridCell* {
        return grid.contains(x, z) ? grid.get(x, z) : nullptr;
    };
    auto tooFar = [&](GridCell* c) {
        return c && opt.stopsAfterDistance &&
               GridCell::LinearDistanceBetweenCells(*c, origin) > opt.distanceToStop;
    };
    auto sightBlocked = [&](GridCell* c) { return c && opt.stopIfBlocked && c->isSightBlockingCell(); };
    auto halfCoverStops = [&](GridCell* c) { return c && opt.stoppedByHalfCover && !c->isPassable(); };
    auto add = [&](GridCell* c) {
        if (c && !opt.stopIfBlocked) list(c);
    };
    auto visit = [&](int32_t x, int32_t z) {
        GridCell* c = cellAt(x, z);
        if (tooFar(c)) return false;
        if (sightBlocked(c) || halfCoverStops(c)) {
            isBlocked = true;
            return false;
        }
        add(c);
        return true;
    };
    // Where the line passes exactly through a corner both side cells count: each test runs on A, then B.
    auto visitPair = [&](int32_t ax, int32_t az, int32_t bx, int32_t bz) {
        GridCell* a = cellAt(ax, az);
        GridCell* b = cellAt(bx, bz);
        if (tooFar(a) || tooFar(b)) return false;
        if (sightBlocked(a) || sightBlocked(b) || halfCoverStops(a) || halfCoverStops(b)) {
            isBlocked = true;
            return false;
        }
        add(a);
        add(b);
        return true;
    };
    return stepLine(origin.xCoordinate, origin.zCoordinate, target.xCoordinate, target.zCoordinate, visit,
                    visitPair);
}

const GridManager::Grid* registeredGrid() {
    GridManager* manager = GridManager::gridManager.get();
    return manager && manager->hasGrid() ? &manager->grid() : nullptr;
}

// Whether any cell the segment from `from` toward `to` touches (from excluded, to included) passes `test`.
// With `nearOnly` the walk ends at the first cell more than 1.5 from `from` (a pair of corner cells ends it
// when either is): only the cover right by `from` counts. A cell the grid lacks is passed over.
template <class Test>
bool anyMetFrom(const GridCell& from, const GridCell& to, bool nearOnly, Test test) {
    const GridManager::Grid* grid = registeredGrid();
    if (!grid || &from == &to) return false;
    const int32_t fx = from.xCoordinate, fz = from.zCoordinate;
    if (!nearOnly && grid->contains(fx, fz) && grid->contains(to.xCoordinate, to.zCoordinate)) {
        size_t count = 0;
        // With both ends on the grid, every cell met is on it too.
        if (const LineTable::Offset* cells =
                lineTable().cells(to.xCoordinate - fx, to.zCoordinate - fz, count)) {
            for (size_t i = 0; i < count; ++i) {
                const GridCell* c = grid->get(fx + cells[i].x, fz + cells[i].z);
                if (c && test(*c)) return true;
            }
            return false;
        }
    }
    auto cellAt = [&](int32_t x, int32_t z) -> GridCell* {
        return grid->contains(x, z) ? grid->get(x, z) : nullptr;
    };
    // More than 1.5 from `from` exactly when the squared distance in whole cells is above 2.
    auto beyond = [&](const GridCell* c) {
        const int64_t dx = int64_t(c->xCoordinate) - fx, dz = int64_t(c->zCoordinate) - fz;
        return nearOnly && dx * dx + dz * dz > 2;
    };
    bool found = false;
    auto visit = [&](int32_t x, int32_t z) {
        const GridCell* c = cellAt(x, z);
        if (!c) return true;
        if (beyond(c)) return false;
        found = test(*c);
        return !found;
    };
    auto visitPair = [&](int32_t ax, int32_t az, int32_t bx, int32_t bz) {
        const GridCell* a = cellAt(ax, az);
        const GridCell* b = cellAt(bx, bz);
        if ((a && beyond(a)) || (b && beyond(b))) return false;
        found = (a && test(*a)) || (b && test(*b));
        return !found;
    };
    stepLine(fx, fz, to.xCoordinate, to.zCoordinate, visit, visitPair);
    return found;
}

}  // namespace

std::vector<GridCell*> LineHelper::CellsTraversed(const GridCell& origin, const GridCell& target,
                                                  bool stopIfBlocked, bool& isBlocked,
                                                  bool stopsAfterDistance, float distanceToStop,
                                                  bool stoppedByHalfCover) {
    std::vector<GridCell*> cells;
    isBlocked = false;
    const GridManager::Grid* grid = registeredGrid();
    if (!grid) return cells;
    WalkOptions opt{stopIfBlocked, stopsAfterDistance, distanceToStop, stoppedByHalfCover};
    walk(*grid, origin, target, opt, isBlocked, [&](GridCell* c) { cells.push_back(c); });
    return cells;
}

std::vector<GridCell*> LineHelper::CellsTraversed(const GridCell& origin, const GridCell& target,
                                                  bool stopIfBlocked, bool& isBlocked) {
    return CellsTraversed(origin, target, stopIfBlocked, isBlocked, false, 0, false);
}

std::vector<GridCell*> LineHelper::CellsTraversedBlockedByHalfCover(const GridCell& origin,
                                                                    const GridCell& target,
                                                                    bool stopIfBlocked, bool& isBlocked) {
    return CellsTraversed(origin, target, stopIfBlocked, isBlocked, false, 0, true);
}

std::vector<GridCell*> LineHelper::CellsTraversed(const GridCell& origin, const GridCell& target) {
    bool blocked = false;
    return CellsTraversed(origin, target, false, blocked, false, 0, false);
}

bool LineHelper::shotBlocked(const GridCell& origin, const GridCell& target) {
    const GridManager::Grid* grid = registeredGrid();
    if (!grid || &origin == &target) return false;
    const int32_t ox = origin.xCoordinate, oz = origin.zCoordinate;
    size_t count = 0;
    const LineTable::Offset* cells = nullptr;
    // With both ends on the grid, every cell met is on it too.
    if (grid->contains(ox, oz) && grid->contains(target.xCoordinate, target.zCoordinate))
        cells = lineTable().cells(target.xCoordinate - ox, target.zCoordinate - oz, count);
    if (cells) {
        for (size_t i = 0; i < count; ++i) {
            const GridCell* c = grid->get(ox + cells[i].x, oz + cells[i].z);
            if (c && c->isSightBlockingCell()) return true;
        }
        return false;
    }
    bool blocked = false;
    walk(*grid, origin, target, WalkOptions{true, false, 0, false}, blocked, [](GridCell*) {});
    return blocked;
}

bool LineHelper::shotBlocked(const GridCell& origin, const GridCell& target, const uint8_t* blocking) {
    const GridManager::Grid* grid = registeredGrid();
    if (!grid || &origin == &target) return false;
    const int32_t ox = origin.xCoordinate, oz = origin.zCoordinate;
    size_t count = 0;
    const LineTable::Offset* cells = nullptr;
    if (grid->contains(ox, oz) && grid->contains(target.xCoordinate, target.zCoordinate))
        cells = lineTable().cells(target.xCoordinate - ox, target.zCoordinate - oz, count);
    if (!cells) return shotBlocked(origin, target);
    const int32_t wide = grid->cellsWide;
    const uint8_t* from = blocking + (ox + oz * wide);
    for (size_t i = 0; i < count; ++i)
        if (from[cells[i].x + cells[i].z * wide]) return true;
    return false;
}

bool LineHelper::directPath(const GridCell& origin, const GridCell& target) {
    const GridManager::Grid* grid = registeredGrid();
    if (!grid || &origin == &target) return false;
    bool blocked = false;
    walk(*grid, origin, target, WalkOptions{true, false, 0, true}, blocked, [](GridCell*) {});
    return !blocked;
}

bool LineHelper::shotThroughCover(const GridCell& origin, const GridCell& target) {
    return anyMetFrom(target, origin, true, [](const GridCell& c) {
        return c.isHalfCover() || c.isFullCover() || c.isThreeQuartersCover();
    });
}

bool LineHelper::shotThroughCoverMoving(const GridCell& origin, const GridCell& target) {
    return anyMetFrom(target, origin, true,
                      [](const GridCell& c) { return c.isFullCover() || c.isThreeQuartersCover(); });
}

bool LineHelper::shotThroughThreeQuartersCover(const GridCell& origin, const GridCell& target) {
    return anyMetFrom(target, origin, false, [](const GridCell& c) { return c.isThreeQuartersCover(); });
}

bool LineHelper::isSecondaryDoorDirection(float angle) {
    if (angle < 0) angle += 360.0f;
    return angle > 135.0f && angle <= 315.0f;
}

GridCell* LineHelper::cellDirectlyFacing(const GridCell& cellLooking, float directionOfView) {
    float d = directionOfView;
    if (d < 0)
        d += 360.0f;
    else if (d >= 360.0f)
        d -= 360.0f;
    if (d < 45) return cellLooking.upCell();
    if (d < 90) return cellLooking.upRightCell();
    if (d < 135) return cellLooking.rightCell();
    if (d < 180) return cellLooking.downRightCell();
    if (d < 225) return cellLooking.downCell();
    if (d < 270) return cellLooking.downLeftCell();
    if (d < 315) return cellLooking.leftCell();
    return cellLooking.upLeftCell();
}

bool LineHelper::isAngleOutOfView(float testedAngle, float directOfView, float angleOfView) {
    // Both angles are folded onto [0, 360) whatever their turns. Most are on it already, and Repeat gives
    // them back unchanged (zero, whose sign Repeat may change, takes the long way).
    auto wrap = [](float a) {
        if (a > 0.0f && a < 360.0f) return a;
        const float w = engine::Mathf::Repeat(a, 360.0f);
        return w >= 360.0f ? 0.0f : w;
    };
    directOfView = wrap(directOfView);
    testedAngle = wrap(testedAngle);
    float hi = directOfView + angleOfView;
    if (!(hi >= 0.0f && hi < 360.0f)) hi = std::fmod(hi, 360.0f);  // fmod leaves those as they are
    float lo = directOfView - angleOfView;
    if (lo < 0) lo += 360.0f;
    if (lo <= hi) return testedAngle > hi || testedAngle < lo;
    return testedAngle > hi && testedAngle < lo;
}
