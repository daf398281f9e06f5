// Cover of a cell against a second cell, flanking, and the cell a character leans into past its cover.
#include <algorithm>

#include "ai/FieldOfViewHelper.h"
#include "combat/Character.h"
#include "grid/GridCell.h"
#include "grid/GridCell_cover.h"
#include "grid/GridManager.h"
#include "grid/LineHelper.h"

namespace {
// A null cell, such as a neighbour beyond the grid's edge, gives no cover.
bool isCover(const GridCell* c) {
    return c && (c->isHalfCover() || c->isThreeQuartersCover() || c->isFullCover());
}

// Room to lean into: the cell exists, can be walked on and has no suppression on it.
bool isFree(const GridCell* c) {
    return c && c->isPassable() && c->numSuppressing() <= 0;
}

// The two tests that set standing apart from crouching. Both answer false for a null cell, so a
// missing neighbour neither serves as cover nor counts as open.
struct LeanRules {
    bool (*blocker)(const GridCell*);
    bool (*clear)(const GridCell*);
};

const LeanRules kStanding{[](const GridCell* c) { return c && c->isLeanable(); },
                          [](const GridCell* c) { return c && !c->isLeanable(); }};
// Crouching takes a cell of height 1 as the blocker. A leanable cell of another height is neither
// blocker nor clear here, whereas for a standing character each existing cell is one or the other.
const LeanRules kCrouching{[](const GridCell* c) { return c && c->height == 1.0f; },
                           [](const GridCell* c) { return c && !c->isLeanable() && c->height != 1.0f; }};

// Headings run clockwise from up: 0 is u, 90 is r. A straight heading needs a blocker ahead, then
// a free side cell with a clear diagonal beyond it. A diagonal heading needs that diagonal clear,
// one of the two cells beside it blocking and the other free. For example, at 45 with ur clear, r
// blocking and u free, the result is u, leaning left.
GridCell* leanInto(const LeanLookup::Around& n, float direction, bool& leansLeft, const LeanRules& rules) {
    leansLeft = false;
    // One turn is folded in, so -90 becomes 270 and 405 becomes 45.
    if (direction < 0)
        direction += 360.0f;
    else if (direction > 360.0f)
        direction -= 360.0f;
    GridCell *u = n.u, *d = n.d, *l = n.l, *r = n.r;
    auto B = rules.blocker;
    auto C = rules.clear;
    // A sector: the need, then the first and the second choice with the side each leans to.
    auto pick = [&](bool need, bool firstOk, GridCell* first, bool firstLeft, bool secondOk, GridCell* second,
                    bool secondLeft) -> GridCell* {
        if (!need) return nullptr;
        // The first choice wins when both sides would do. With neither, the result is null and
        // leansLeft stays false, so the flag has a meaning only beside a non-null cell.
        if (firstOk) {
            leansLeft = firstLeft;
            return first;
        }
        if (secondOk) {
            leansLeft = secondLeft;
            return second;
        }
        return nullptr;
    };
    // Straight headings are matched exactly; a heading of 0.5 already falls in the diagonal sector
    // below, which asks for different cells.
    if (direction == 0) return pick(B(u), C(n.ur) && isFree(r), r, false, C(n.ul) && isFree(l), l, true);
    if (direction < 90) return pick(C(n.ur), B(r) && isFree(u), u, true, B(u) && isFree(r), r, false);
    if (direction == 90) return pick(B(r), C(n.ur) && isFree(u), u, true, C(n.dr) && isFree(d), d, false);
    if (direction < 180) return pick(C(n.dr), B(r) && isFree(d), d, false, B(d) && isFree(r), r, true);
    if (direction == 180) return pick(B(d), C(n.dr) && isFree(r), r, true, C(n.dl) && isFree(l), l, false);
    if (direction < 270) return pick(C(n.dl), B(l) && isFree(d), d, true, B(d) && isFree(l), l, false);
    if (direction == 270) return pick(B(l), C(n.dl) && isFree(d), d, true, C(n.ul) && isFree(u), u, false);
    return pick(C(n.ul), B(l) && isFree(u), u, false, B(u) && isFree(l), l, true);
}
}  // namespace

LeanLookup::LeanLookup(const GridCell& cell) {
    GridManager* manager = GridManager::gridManager.get();
    // Without a grid the neighbours all stay null, and each later question answers null.
    if (!manager || !manager->hasGrid()) return;
    const GridManager::Grid& g = manager->grid();
    const int32_t x = cell.xCoordinate, z = cell.zCoordinate;
    if (g.contains(x, z)) {
        // On the grid the neighbours are steps from the cell's slot, each side checked once.
        const int32_t w = g.cellsWide;
        // A row is w slots long, so up is +w and right is +1. With w = 10, cell (3, 2) is slot 23,
        // u is 33, ur is 34 and dl is 12.
        GridCell* const* here = g.cells->data() + (x + z * w);
        // These checks also prevent wrapping: from the last column, here[1] would be the first
        // cell of the next row, not a neighbour.
        const bool l = x > 0, r = x + 1 < w, d = z > 0, u = z + 1 < g.cellsLong;
        n_.u = u ? here[w] : nullptr;
        n_.d = d ? here[-w] : nullptr;
        n_.l = l ? here[-1] : nullptr;
        n_.r = r ? here[1] : nullptr;
        n_.ul = u && l ? here[w - 1] : nullptr;
        n_.ur = u && r ? here[w + 1] : nullptr;
        n_.dl = d && l ? here[-w - 1] : nullptr;
        n_.dr = d && r ? here[-w + 1] : nullptr;
        return;
    }
    // A cell outside the grid can still border it: from x = -1 the right neighbour is column 0.
    // Each neighbour is therefore checked by its own coordinates.
    auto at = [&](int32_t cx, int32_t cz) { return g.contains(cx, cz) ? g.get(cx, cz) : nullptr; };
    n_.u = at(x, z + 1);
    n_.d = at(x, z - 1);
    n_.l = at(x - 1, z);
    n_.r = at(x + 1, z);
    n_.ul = at(x - 1, z + 1);
    n_.ur = at(x + 1, z + 1);
    n_.dl = at(x - 1, z - 1);
    n_.dr = at(x + 1, z - 1);
}

GridCell* LeanLookup::standing(float directionOfView, bool& leansLeft) const {
    return leanInto(n_, directionOfView, leansLeft, kStanding);
}

GridCell* LeanLookup::standing(float directionOfView) const {
    bool side = false;
    return leanInto(n_, directionOfView, side, kStanding);
}

GridCell* LeanLookup::crouching(float directionOfView, bool& leansLeft) const {
    return leanInto(n_, directionOfView, leansLeft, kCrouching);
}

// Entry k answers for heading 45 * k, without the side leaned to. The table repeats the choices
// and their order from leanInto, so a change to a sector there has to be made here too.
void LeanLookup::standingAtEighths(GridCell* (&leans)[8]) const {
    const LeanRules& rules = kStanding;
    GridCell *u = n_.u, *d = n_.d, *l = n_.l, *r = n_.r;
    const bool bu = rules.blocker(u), bd = rules.blocker(d), bl = rules.blocker(l), br = rules.blocker(r);
    const bool fu = isFree(u), fd = isFree(d), fl = isFree(l), fr = isFree(r);
    const bool cur = rules.clear(n_.ur), cul = rules.clear(n_.ul), cdr = rules.clear(n_.dr),
               cdl = rules.clear(n_.dl);
    // The sectors of leanInto at each heading: the need, then the first and the second choice.
    auto pick = [](bool need, bool firstOk, GridCell* first, bool secondOk, GridCell* second) -> GridCell* {
        return !need ? nullptr : firstOk ? first : secondOk ? second : nullptr;
    };
    leans[0] = pick(bu, cur && fr, r, cul && fl, l);
    leans[1] = pick(cur, br && fu, u, bu && fr, r);
    leans[2] = pick(br, cur && fu, u, cdr && fd, d);
    leans[3] = pick(cdr, br && fd, d, bd && fr, r);
    leans[4] = pick(bd, cdr && fr, r, cdl && fl, l);
    leans[5] = pick(cdl, bl && fd, d, bd && fl, l);
    leans[6] = pick(bl, cdl && fd, d, cul && fu, u);
    leans[7] = pick(cul, bl && fu, u, bu && fl, l);
}

// Looks for cover in the neighbour towards the shooter, first along x and then along z. An axis
// counts only when the shooter is at least two cells away on it. For this cell at (5, 5) and a
// shooter at (8, 6), dx = 3 tests the right cell, while dz = 1 tests nothing.
bool GridCell::checkHasFudgedHalfCover(const GridCell& shooterCell) const {
    int32_t dx = shooterCell.xCoordinate - xCoordinate;
    GridCell* candidate = dx > 1 ? rightCell() : dx < -1 ? leftCell() : nullptr;
    if (candidate && isCover(candidate)) return true;
    int32_t dz = shooterCell.zCoordinate - zCoordinate;
    if (dz > 1) return isCover(upCell());
    if (dz < -1) return isCover(downCell());
    return false;
}

bool GridCell::hasHalfCoverFromCell(const GridCell& otherCell) const {
    // The shooter comes first and the cell under fire second. The moving form below relies on the
    // line test alone, without the neighbour check.
    return checkHasFudgedHalfCover(otherCell) || LineHelper::shotThroughCover(otherCell, *this);
}

bool GridCell::hasHalfCoverFromCellMoving(const GridCell& otherCell) const {
    return LineHelper::shotThroughCoverMoving(otherCell, *this);
}

bool GridCell::flanksCell(const GridCell& otherCell) const {
    // The roles swap between the two tests: the shot runs from this cell to the other, and the
    // cover asked about is the other's against this one.
    return !LineHelper::shotBlocked(*this, otherCell) && !otherCell.hasHalfCoverFromCell(*this);
}

// True when coverFrom cannot see this cell but takingCover, leaning out of it, could see
// coverFrom's cell. Being hidden is not enough: without a cell to lean into the answer is false.
bool GridCell::hasFullCoverFromCharacter(Character& takingCover, Character& coverFrom) {
    if (coverFrom.canSeeTargetCell(*this)) return false;
    GridCell* fromCell = coverFrom.MyGridCell();
    if (!fromCell) return false;
    GridCell* lean = cellLeaningIntoForCover(angleToFaceCell(*fromCell));
    if (!lean) return false;
    // The view is aimed from the lean cell, not from this one, because the bearing to the target
    // changes with the sideways step.
    float towardThem = lean->angleToFaceCell(*fromCell);
    std::vector<GridCell*> seen = FieldOfViewHelper::visibleCells(
        *this, lean, takingCover.sight.angleOfView, towardThem, takingCover.sight.maxVisionDistance);
    return std::find(seen.begin(), seen.end(), fromCell) != seen.end();
}

GridCell* GridCell::cellLeaningIntoForCover(float directionOfView, bool& leansLeft) const {
    return LeanLookup(*this).standing(directionOfView, leansLeft);
}

GridCell* GridCell::cellLeaningIntoForCover(float directionOfView) const {
    return LeanLookup(*this).standing(directionOfView);
}

GridCell* GridCell::cellLeaningIntoForCoverCrouching(float directionOfView, bool& leansLeft) const {
    return LeanLookup(*this).crouching(directionOfView, leansLeft);
}

GridCell* GridCell::cellLeaningIntoForCoverCrouching(float directionOfView) const {
    bool side = false;
    return LeanLookup(*this).crouching(directionOfView, side);
}
