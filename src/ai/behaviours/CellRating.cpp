/*
 * Scores a cell as a standing place for one enemy: weighted terms for sight lines, cover,
 * distances, zones and deaths are added to a base of 100. The constructor looks up what stays the
 * same from cell to cell, and evaluate then runs the terms against one cell at a time. Sight and
 * cover questions about known soldiers go largely through PlaceFinderScratch, whose search stays
 * open as long as the rating lives, so answers can be shared between cells. The terms change
 * nothing in the enemy's memory. Memory loss silences the soldier and sound terms, while the terms
 * for ground, cover, other enemies and deaths still count.
 */
#include "ai/behaviours/CellRating.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <optional>

#include "ai/behaviours/EnemyPlaceFinder.h"
#include "combat/PlayerCharacter.h"
#include "grid/GridCell.h"
#include "grid/GridCell_cover.h"
#include "grid/GridManager.h"
#include "mission/Zone.h"

namespace {

bool blocked(const GridCell& a, const GridCell& b) {
    return PlaceFinderScratch::shotBlocked(a, b);
}

// With no grid in place the size falls back to 1, so distances then simply stay in cells.
float gridCellSize() {
    GridManager* manager = GridManager::current();
    return manager && manager->hasGrid() ? manager->grid().cellSize : 1.0f;
}

// Distances between cells' world points: straight cell distances times the grid's cell size.
float worldDistance(const GridCell& a, const GridCell& b, float size) {
    return GridCell::LinearDistanceBetweenCells(a, b) * size;
}

// The cell itself, then each distinct lean cell it offers for the given headings.
struct LookOuts {
    // Room for the cell itself and one lean for each of eight headings. A heading list given to
    // the second constructor must not be longer than eight, since nothing checks the bound.
    GridCell* cells[9];
    int count = 0;
    // For the eight headings 0, 45, ..., 315.
    explicit LookOuts(GridCell& cell) {
        // The cell must stay at index 0: the loops below take any index above 0 to be a lean.
        cells[count++] = &cell;
        const PlaceFinderScratch::Leans leans = PlaceFinderScratch::standingLeans(cell);
        for (int i = 0; i < leans.count; ++i) cells[count++] = leans.cells[i];
    }
    template <size_t N>
    LookOuts(GridCell& cell, const float (&headings)[N]) {
        cells[count++] = &cell;
        const LeanLookup leans(cell);
        for (float h : headings) {
            GridCell* lean = leans.standing(h);
            // Neighbouring headings can lead to the same lean cell. Without the search through
            // those already stored, its line would be counted twice.
            if (lean && lean != &cell && std::find(cells, cells + count, lean) == cells + count)
                cells[count++] = lean;
        }
    }
};

constexpr float kDiagonals[] = {45, 135, 225, 315};

// How the cell's look-outs see a soldier's cell: each that has a line to it counts as open or (the soldier
// being in cover from it) in cover, and counts toward cover when it has half cover from him or, close up,
// is a lean from a cell he cannot shoot.
PlaceFinderScratch::SightLines sightLines(GridCell& cell, const LookOuts& look, GridCell& ref) {
    PlaceFinderScratch::SightLines lines;
    // This depends on the cell alone, not on the soldier, so it comes out the same for each
    // soldier rated against one cell.
    lines.canLean = look.count > 1;
    for (int i = 0; i < look.count; ++i) {
        GridCell& from = *look.cells[i];
        if (blocked(from, ref)) continue;
        // Half cover matters beyond two cells only. With a line at distance 3 and half cover on
        // both sides, the look-out adds 1 to coverCount and 1 to inCover; at distance 2 the same
        // pair adds 1 to open and nothing for the half cover.
        if (GridCell::LinearDistanceBetweenCells(from, ref) > 2) {
            if (PlaceFinderScratch::hasHalfCoverFrom(from, ref)) ++lines.coverCount;
            if (PlaceFinderScratch::towardHasHalfCoverFrom(from, ref))
                ++lines.inCover;
            else
                ++lines.open;
        } else {
            // Close up, a lean counts as cover when the standing cell itself has no line to him:
            // the enemy can step back out of the shot.
            if (i > 0 && blocked(cell, ref)) ++lines.coverCount;
            ++lines.open;
        }
    }
    return lines;
}

// Folds the switch and the zone into one pointer, so that rateAreaOfOperations has a single null
// test for a zone that is switched off or not set.
Zone* zoneInUse(bool uses, const engine::Ref<Zone>& zone) {
    return uses ? zone.get() : nullptr;
}

}  // namespace

// Members are set up in the order the class declares them, so search_ is open before the scratch
// is asked for soldiers, enemy cells and spots, and closes after the members that refer to them
// are gone. Keep it declared first. The enemy must have its personality by now, as it is
// dereferenced here.
CellRating::CellRating(EnemyCharacter& enemy)
    : enemy_(enemy),
      memory_(enemy.knowledge),
      p_(*enemy.personality),
      memoryLoss_(enemy.knowledge.isSufferingMemoryLoss()),
      known_(PlaceFinderScratch::knownSoldiers(enemy)),
      ground_(PlaceFinderScratch::ground()),
      cellSize_(gridCellSize()),
      own_(enemy.MyGridCell()),
      enemyCells_(PlaceFinderScratch::enemyCells()),
      enemySpots_(PlaceFinderScratch::enemySpots()),
      operations_(zoneInUse(enemy.usesAreaOfOperations, enemy.areaOfOperations)),
      avoidance_(zoneInUse(enemy.usesAreaOfAvoidance, enemy.areaOfAvoidance)) {}

// The sum is in floats, which round at each step, so a different order of terms could tip a close
// choice between two cells.
float CellRating::evaluate(GridCell& cell) const {
    float rating = 100;
    rating += rateLineOfSightToKnownPlayers(cell);
    rating += rateLineOfSightToKnownSounds(cell);
    rating += rateHiddenFromKnownPlayers(cell);
    rating += rateDistanceFromKnownPlayers(cell);
    rating += rateDistanceFromOtherEnemies(cell);
    rating += rateCoverProvided(cell);
    rating += rateAreaOfOperations(cell);
    rating += rateDistanceFromCurrentSpot(cell);
    rating += rateAvoidingDeathSpots(cell);
    rating += EnemyPlaceFinder::rateFuzziness(enemy_);
    return rating;
}

float CellRating::rateLineOfSightToKnownPlayers(GridCell& cell) const {
    // Without anyone to watch, a spot to lean from is worth nothing.
    if (memoryLoss_ || known_.empty()) return 0;
    const int64_t at = slot(cell);
    // Filled at most once per cell, by the first soldier whose lines have to be worked out, and
    // then shared with the soldiers after him.
    std::optional<LookOuts> look;  // only needed for lines not yet known
    int open = 0, inCover = 0, coverCount = 0;
    bool canLean = false;
    for (const Known& soldier : known_) {
        GridCell& ref = *soldier.believed;
        const PlaceFinderScratch::SightLines lines = PlaceFinderScratch::linesOfSight(at, soldier, [&] {
            if (!look) look.emplace(cell);
            return sightLines(cell, *look, ref);
        });
        open += lines.open;
        inCover += lines.inCover;
        coverCount += lines.coverCount;
        // Overwriting is enough, since each soldier reports the same value for this cell.
        canLean = lines.canLean;
    }
    const auto& w = p_.lineOfSightWeights;
    float term = canLean ? p_.hiddenAndCoverWeights.ableToLeanFromWeight : 0;
    term += float(open) * w.lineOfSightToPlayersWeight +
            float(inCover) * w.lineOfSightToPlayersInCoverWeight +
            float(coverCount) * p_.hiddenAndCoverWeights.inCoverFromPlayers360Weight;
    // The one-time bonus is for the best kind of line found, never for both. With 3 open lines and
    // 2 in cover, the term gets three open weights, two in-cover weights and the open bonus alone.
    if (open > 0)
        term += w.lineOfSightToAtLeastOnePlayerWeight;
    else if (inCover > 0)
        term += w.lineOfSightToAtLeastOnePlayerInCoverWeight;
    return term;
}

float CellRating::rateLineOfSightToKnownSounds(GridCell& cell) const {
    if (memoryLoss_ || memory_.soundsHeard.empty()) return 0;
    // Four diagonal headings here against eight for soldiers, so a sound is judged from at most
    // five look-outs.
    const LookOuts look(cell, kDiagonals);
    int seen = 0, cover = 0;
    for (const EnemyCharacter::SoundKnowledge& sound : memory_.soundsHeard) {
        if (!sound.cellFrom) continue;
        GridCell& src = *sound.cellFrom;
        for (int i = 0; i < look.count; ++i) {
            GridCell& from = *look.cells[i];
            if (blocked(from, src)) continue;
            // Counts pairs of look-out and sound: one sound with a line to the cell and to two of
            // its leans adds 3. Each pair adds at most 1 to cover, through either branch below.
            ++seen;
            if (i > 0 && blocked(cell, src))
                ++cover;
            else if (GridCell::LinearDistanceBetweenCells(from, src) > 2 && from.hasHalfCoverFromCell(src))
                ++cover;
        }
    }
    float term = float(seen) * p_.lineOfSightWeights.lineOfSightToSoundsWeight +
                 float(cover) * p_.hiddenAndCoverWeights.inCoverFromSounds360Weight;
    if (seen >= 1) term += p_.lineOfSightWeights.lineOfSightToAtLeastOneSoundWeight;
    return term;
}

// Looks the other way from the line-of-sight term: whether the soldier sees this cell, not what
// the enemy sees from it. With nobody known both counts stay 0, so no test for an empty list is
// needed.
float CellRating::rateHiddenFromKnownPlayers(GridCell& cell) const {
    if (memoryLoss_) return 0;
    const int64_t at = slot(cell);
    int hidden = 0, inCover = 0;
    for (const Known& soldier : known_) {
        const EnemyCharacter::SoldierKnowledge& entry = *soldier.entry;
        GridCell& ref = *soldier.believed;
        // With full knowledge the soldier's present sight is asked; otherwise the answer comes
        // from the sight remembered for where he was last seen.
        const bool sees = entry.hasFullKnowledge ? entry.soldier->canSeeTargetCell(cell)
                                                 : PlaceFinderScratch::lastSeenSightShows(soldier, cell, at);
        if (!sees)
            ++hidden;
        else if (GridCell::LinearDistanceBetweenCells(ref, cell) > 2 && cell.hasHalfCoverFromCell(ref))
            ++inCover;
    }
    const auto& w = p_.hiddenAndCoverWeights;
    // Of three soldiers, one not seeing the cell, one seeing it from 5 cells away across half
    // cover and one seeing it in the open, the first adds the hidden weight, the second the
    // in-cover weight and the third nothing.
    return float(hidden) * w.hiddenFromPlayersWeight + float(inCover) * w.inCoverFromPlayersWeight;
}

float CellRating::rateDistanceFromKnownPlayers(GridCell& cell) const {
    // With nobody remembered the term is 0; otherwise the starting value of 1000 would be weighted
    // as if it were a real distance.
    if (memoryLoss_ || memory_.knownPlayerSoldiers.empty()) return 0;
    float nearest = 1000;
    for (const Known& soldier : known_)
        nearest = std::min(nearest, worldDistance(*soldier.believed, cell, cellSize_));
    return nearest * p_.distanceWeights.distanceFromPlayersWeight;
}

// Unlike the soldiers' term, this one has no early exit: with no other enemies the full 1000 is
// weighted. The same 1000 caps the distance when the others are farther off.
float CellRating::rateDistanceFromOtherEnemies(GridCell& cell) const {
    float nearest = 1000;
    const float size = cellSize_;
    // Comparing squares gives the right nearest only for a positive scale, so other sizes take the
    // plain loop, which also handles an empty list by leaving 1000.
    if (!enemyCells_.empty() && size > 0) {
        // The nearest by squared cell distance: the square root and the scaling keep the order, so the one
        // root taken equals the least of the roots.
        const int32_t x = cell.xCoordinate, z = cell.zCoordinate;
        const PlaceFinderScratch::Spots& spots = enemySpots_;
        float least;
        if (spots.exact && PlaceFinderScratch::exactSpot(x, z)) {
            // The squares are exact as floats, so four enemies are compared at a time.
            using Lanes = float __attribute__((vector_size(16)));
            static_assert(sizeof(Lanes) == PlaceFinderScratch::kSpotLanes * sizeof(float));
            const Lanes cx = Lanes{} + float(x), cz = Lanes{} + float(z);
            // Starts each lane above any squared distance a grid can give, so the first real value
            // replaces it.
            Lanes four = Lanes{} + 3e38f;
            // Four values are read at each step, so xs and zs must be filled up to a multiple of
            // the lane count, with fillers that cannot come out nearest.
            for (size_t i = 0; i < spots.xs.size(); i += PlaceFinderScratch::kSpotLanes) {
                Lanes sx, sz;
                // Copying the bytes loads the lanes without asking for 16-byte alignment of the
                // vector's storage.
                std::memcpy(&sx, &spots.xs[i], sizeof sx);
                std::memcpy(&sz, &spots.zs[i], sizeof sz);
                const Lanes dx = sx - cx, dz = sz - cz;
                const Lanes d = dx * dx + dz * dz;
                // Chosen lane by lane, so four running minimums are kept and joined after the
                // loop.
                four = d < four ? d : four;
            }
            least = std::min(std::min(four[0], four[1]), std::min(four[2], four[3]));
        } else {
            // Both cells lie on one grid, far narrower than 32-bit squares allow, so the sums fit.
            int32_t whole = INT32_MAX;
            for (const GridCell* where : enemyCells_) {
                const int32_t dx = where->xCoordinate - x, dz = where->zCoordinate - z;
                whole = std::min(whole, dx * dx + dz * dz);
            }
            least = float(whole);
        }
        // For a cell at (2, 3) and the nearest enemy at (5, 7), least is 9 + 16 = 25; the root is
        // 5, and with a cell size of 1.5 the distance is 7.5.
        nearest = std::min(nearest, std::sqrt(least) * size);
    } else {
        for (const GridCell* where : enemyCells_)
            nearest = std::min(nearest, worldDistance(*where, cell, size));
    }
    return nearest * p_.distanceWeights.distanceFromOtherEnemiesWeight;
}

float CellRating::rateCoverProvided(GridCell& cell) const {
    const auto& w = p_.hiddenAndCoverWeights;
    float term = 0;
    // The slots with cover in their order: a slot without adds nothing, and most cells have none at all.
    for (uint32_t around = PlaceFinderScratch::coverAround(cell); around != 0;) {
        // Each slot takes two bits, so clearing the lowest bit of the position gives the slot's
        // start. If the lowest set bit is bit 5, shift becomes 4, bits 4 and 5 are read as the
        // slot's value and then cleared, which is also what ends the loop.
        const int shift = std::countr_zero(around) & ~1;
        const uint32_t cover = around >> shift & 3u;
        around &= ~(3u << shift);
        if (cover == PlaceFinderScratch::kFullCover)
            term += w.fullCoverWeight;
        else if (cover == PlaceFinderScratch::kLowCover)
            term += w.halfCoverWeight;
    }
    return term;
}

float CellRating::rateAreaOfOperations(GridCell& cell) const {
    // The area of operations is asked first, so a cell lying in both zones gets its weight and not
    // the avoidance one.
    if (operations_ && operations_->IsCellWithinZone(cell)) return p_.areaOfOperationsWeight;
    if (avoidance_ && avoidance_->IsCellWithinZone(cell)) return p_.areaOfAvoidanceWeight;
    return 0;
}

float CellRating::rateDistanceFromCurrentSpot(GridCell& cell) const {
    if (!own_) return 0;
    // Measured in cells, without the grid's cell size that the distances to soldiers and other
    // enemies are multiplied by.
    return GridCell::LinearDistanceBetweenCells(*own_, cell) *
           p_.distanceWeights.distanceFromCurrentSpotWeight;
}

float CellRating::rateAvoidingDeathSpots(GridCell& cell) const {
    const auto& w = p_.deathCellWeights;
    float term = 0;
    // Penalties add up: a cell near three known deaths takes the weight three times. The limit is
    // in cells and inclusive, and memory loss does not switch this term off.
    for (const EnemyCharacter::Knowledge::DeathKnowledge& death : memory_.deathsAwareOf)
        if (death.cell &&
            GridCell::LinearDistanceBetweenCells(*death.cell, cell) <= w.distanceToStayAwayFromDeathCell)
            term += w.nearDeathCellPenaltyWeight;
    return term;
}
