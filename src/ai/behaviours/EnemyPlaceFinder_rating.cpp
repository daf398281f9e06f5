#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>

#include "ai/EnemyCharacter.h"
#include "ai/behaviours/EnemyPlaceFinder.h"
#include "ai/behaviours/PlaceFinderScratch.h"
#include "combat/CharacterAI.h"
#include "combat/PlayerCharacter.h"
#include "engine/random/Random.h"
#include "grid/GridCell.h"
#include "grid/GridCell_cover.h"
#include "grid/GridManager.h"
#include "mission/GameManager.h"
#include "mission/Zone.h"

namespace {

using Known = PlaceFinderScratch::KnownSoldier;

bool blocked(const GridCell& a, const GridCell& b) {
    return PlaceFinderScratch::shotBlocked(a, b);
}

float cellSize() {
    GridManager* manager = GridManager::current();
    return manager && manager->hasGrid() ? manager->grid().cellSize : 1.0f;
}

// Distances between cells' world points: straight cell distances times the grid's cell size.
float worldDistance(const GridCell& a, const GridCell& b, float size) {
    return GridCell::LinearDistanceBetweenCells(a, b) * size;
}

float foldedDifference(float a, float b) {
    float d = std::fabs(a - b);
    return d > 180 ? 360 - d : d;
}

bool contains(const std::vector<GridCell*>& cells, const GridCell* cell) {
    return std::find(cells.begin(), cells.end(), cell) != cells.end();
}

// The cell itself, then each distinct lean cell it offers for the given headings.
struct LookOuts {
    GridCell* cells[9];
    int count = 0;
    // For the eight headings 0, 45, ..., 315.
    explicit LookOuts(GridCell& cell) {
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
    lines.canLean = look.count > 1;
    for (int i = 0; i < look.count; ++i) {
        GridCell& from = *look.cells[i];
        if (blocked(from, ref)) continue;
        if (GridCell::LinearDistanceBetweenCells(from, ref) > 2) {
            if (PlaceFinderScratch::hasHalfCoverFrom(from, ref)) ++lines.coverCount;
            if (PlaceFinderScratch::towardHasHalfCoverFrom(from, ref))
                ++lines.inCover;
            else
                ++lines.open;
        } else {
            if (i > 0 && blocked(cell, ref)) ++lines.coverCount;
            ++lines.open;
        }
    }
    return lines;
}

// The angle term of a facing toward the nearest of `targets` (folded difference times the weight inside or
// outside the threshold); 0 with no target.
template <class Cells>
float anglePenalty(const GridCell& from, float heading, const Cells& targets, float threshold, float inside,
                   float outside) {
    bool any = false;
    float best = 0;
    for (const GridCell* target : targets) {
        if (!target) continue;
        const float d = foldedDifference(EnemyPlaceFinder::angleToFaceCell(from, *target), heading);
        if (!any || d < best) best = d;
        any = true;
    }
    if (!any) return 0;
    return best * (best <= threshold ? inside : outside);
}

// Adapters that walk the enemy's memory as lists of cells without copying it.
struct KnownSoldierCells {
    const std::vector<Known>& known;
    struct It {
        const Known* p;
        const GridCell* operator*() const { return p->believed; }
        It& operator++() {
            ++p;
            return *this;
        }
        bool operator!=(const It& o) const { return p != o.p; }
    };
    It begin() const { return It{known.data()}; }
    It end() const { return It{known.data() + known.size()}; }
};
struct SoundCells {
    const std::vector<EnemyCharacter::SoundKnowledge>& sounds;
    struct It {
        const EnemyCharacter::SoundKnowledge* p;
        const GridCell* operator*() const { return p->cellFrom; }
        It& operator++() {
            ++p;
            return *this;
        }
        bool operator!=(const It& o) const { return p != o.p; }
    };
    It begin() const { return It{sounds.data()}; }
    It end() const { return It{sounds.data() + sounds.size()}; }
};

}  // namespace

float EnemyPlaceFinder::angleToFaceCell(const GridCell& cellFrom, const GridCell& cellTo) {
    if (&cellFrom == &cellTo ||
        (cellFrom.xCoordinate == cellTo.xCoordinate && cellFrom.zCoordinate == cellTo.zCoordinate))
        return 90;
    return cellFrom.angleToFaceCell(cellTo);
}

float EnemyPlaceFinder::evaluateCell(EnemyCharacter& enemy, GridCell& cell) {
    float rating = 100;
    rating += rateLineOfSightToKnownPlayers(enemy, cell);
    rating += rateLineOfSightToKnownSounds(enemy, cell);
    rating += rateHiddenFromKnownPlayers(enemy, cell);
    rating += rateDistanceFromKnownPlayers(enemy, cell);
    rating += rateDistanceFromOtherEnemies(enemy, cell);
    rating += rateCoverProvided(enemy, cell);
    rating += rateAreaOfOperations(enemy, cell);
    rating += rateDistanceFromCurrentSpot(enemy, cell);
    rating += rateAvoidingDeathSpots(enemy, cell);
    rating += rateFuzziness(enemy);
    return rating;
}

float EnemyPlaceFinder::rateLineOfSightToKnownPlayers(EnemyCharacter& enemy, GridCell& cell) {
    const EnemyCharacter::Knowledge& k = enemy.knowledge;
    if (k.isSufferingMemoryLoss()) return 0;
    const std::vector<Known>& known = PlaceFinderScratch::knownSoldiers(enemy);
    // Without anyone to watch, a spot to lean from is worth nothing.
    if (known.empty()) return 0;
    const EnemyCharacter::Personality& p = *enemy.personality;
    std::optional<LookOuts> look;  // only needed for lines not yet known
    int open = 0, inCover = 0, coverCount = 0;
    bool canLean = false;
    for (const Known& soldier : known) {
        GridCell& ref = *soldier.believed;
        const PlaceFinderScratch::SightLines lines = PlaceFinderScratch::linesOfSight(cell, soldier, [&] {
            if (!look) look.emplace(cell);
            return sightLines(cell, *look, ref);
        });
        open += lines.open;
        inCover += lines.inCover;
        coverCount += lines.coverCount;
        canLean = lines.canLean;
    }
    const auto& w = p.lineOfSightWeights;
    float term = canLean ? p.hiddenAndCoverWeights.ableToLeanFromWeight : 0;
    term += float(open) * w.lineOfSightToPlayersWeight +
            float(inCover) * w.lineOfSightToPlayersInCoverWeight +
            float(coverCount) * p.hiddenAndCoverWeights.inCoverFromPlayers360Weight;
    if (open > 0)
        term += w.lineOfSightToAtLeastOnePlayerWeight;
    else if (inCover > 0)
        term += w.lineOfSightToAtLeastOnePlayerInCoverWeight;
    return term;
}

float EnemyPlaceFinder::rateLineOfSightToKnownSounds(EnemyCharacter& enemy, GridCell& cell) {
    const EnemyCharacter::Knowledge& k = enemy.knowledge;
    if (k.isSufferingMemoryLoss() || k.soundsHeard.empty()) return 0;
    const LookOuts look(cell, kDiagonals);
    int seen = 0, cover = 0;
    for (const EnemyCharacter::SoundKnowledge& sound : k.soundsHeard) {
        if (!sound.cellFrom) continue;
        GridCell& src = *sound.cellFrom;
        for (int i = 0; i < look.count; ++i) {
            GridCell& from = *look.cells[i];
            if (blocked(from, src)) continue;
            ++seen;
            if (i > 0 && blocked(cell, src))
                ++cover;
            else if (GridCell::LinearDistanceBetweenCells(from, src) > 2 && from.hasHalfCoverFromCell(src))
                ++cover;
        }
    }
    const EnemyCharacter::Personality& p = *enemy.personality;
    float term = float(seen) * p.lineOfSightWeights.lineOfSightToSoundsWeight +
                 float(cover) * p.hiddenAndCoverWeights.inCoverFromSounds360Weight;
    if (seen >= 1) term += p.lineOfSightWeights.lineOfSightToAtLeastOneSoundWeight;
    return term;
}

float EnemyPlaceFinder::rateHiddenFromKnownPlayers(EnemyCharacter& enemy, GridCell& cell) {
    const EnemyCharacter::Knowledge& k = enemy.knowledge;
    if (k.isSufferingMemoryLoss()) return 0;
    int hidden = 0, inCover = 0;
    for (const Known& soldier : PlaceFinderScratch::knownSoldiers(enemy)) {
        const EnemyCharacter::SoldierKnowledge& entry = *soldier.entry;
        PlayerCharacter& guy = *entry.soldier;
        GridCell& ref = *soldier.believed;
        const bool sees = entry.hasFullKnowledge ? guy.canSeeTargetCell(cell)
                                                 : PlaceFinderScratch::lastSeenSightShows(soldier, cell);
        if (!sees)
            ++hidden;
        else if (GridCell::LinearDistanceBetweenCells(ref, cell) > 2 && cell.hasHalfCoverFromCell(ref))
            ++inCover;
    }
    const auto& w = enemy.personality->hiddenAndCoverWeights;
    return float(hidden) * w.hiddenFromPlayersWeight + float(inCover) * w.inCoverFromPlayersWeight;
}

float EnemyPlaceFinder::rateDistanceFromKnownPlayers(EnemyCharacter& enemy, GridCell& cell) {
    const EnemyCharacter::Knowledge& k = enemy.knowledge;
    if (k.isSufferingMemoryLoss() || k.knownPlayerSoldiers.empty()) return 0;
    float nearest = 1000;
    const float size = cellSize();
    for (const Known& soldier : PlaceFinderScratch::knownSoldiers(enemy))
        nearest = std::min(nearest, worldDistance(*soldier.believed, cell, size));
    return nearest * enemy.personality->distanceWeights.distanceFromPlayersWeight;
}

float EnemyPlaceFinder::rateDistanceFromOtherEnemies(EnemyCharacter& enemy, GridCell& cell) {
    float nearest = 1000;
    const std::vector<GridCell*>& others = PlaceFinderScratch::enemyCells();
    const float size = cellSize();
    if (!others.empty() && size > 0) {
        // The nearest by squared cell distance: the square root and the scaling keep the order, so the one
        // root taken equals the least of the roots.
        const int32_t x = cell.xCoordinate, z = cell.zCoordinate;
        const PlaceFinderScratch::Spots& spots = PlaceFinderScratch::enemySpots();
        float least;
        if (spots.exact && PlaceFinderScratch::exactSpot(x, z)) {
            // The squares are exact as floats, so four enemies are compared at a time.
            using Lanes = float __attribute__((vector_size(16)));
            static_assert(sizeof(Lanes) == PlaceFinderScratch::kSpotLanes * sizeof(float));
            const Lanes cx = Lanes{} + float(x), cz = Lanes{} + float(z);
            Lanes four = Lanes{} + 3e38f;
            for (size_t i = 0; i < spots.xs.size(); i += PlaceFinderScratch::kSpotLanes) {
                Lanes sx, sz;
                std::memcpy(&sx, &spots.xs[i], sizeof sx);
                std::memcpy(&sz, &spots.zs[i], sizeof sz);
                const Lanes dx = sx - cx, dz = sz - cz;
                const Lanes d = dx * dx + dz * dz;
                four = d < four ? d : four;
            }
            least = std::min(std::min(four[0], four[1]), std::min(four[2], four[3]));
        } else {
            // Both cells lie on one grid, far narrower than 32-bit squares allow, so the sums fit.
            int32_t whole = INT32_MAX;
            for (const GridCell* where : others) {
                const int32_t dx = where->xCoordinate - x, dz = where->zCoordinate - z;
                whole = std::min(whole, dx * dx + dz * dz);
            }
            least = float(whole);
        }
        nearest = std::min(nearest, std::sqrt(least) * size);
    } else {
        for (const GridCell* where : others) nearest = std::min(nearest, worldDistance(*where, cell, size));
    }
    return nearest * enemy.personality->distanceWeights.distanceFromOtherEnemiesWeight;
}

float EnemyPlaceFinder::rateCoverProvided(EnemyCharacter& enemy, GridCell& cell) {
    const auto& w = enemy.personality->hiddenAndCoverWeights;
    float term = 0;
    const uint32_t around = PlaceFinderScratch::coverAround(cell);
    for (int slot = 0; slot < 8; ++slot) {
        const uint32_t cover = around >> (2 * slot) & 3u;
        if (cover == PlaceFinderScratch::kFullCover)
            term += w.fullCoverWeight;
        else if (cover == PlaceFinderScratch::kLowCover)
            term += w.halfCoverWeight;
    }
    return term;
}

float EnemyPlaceFinder::rateAreaOfOperations(EnemyCharacter& enemy, GridCell& cell) {
    Zone* ops = enemy.areaOfOperations.get();
    if (enemy.usesAreaOfOperations && ops && ops->IsCellWithinZone(cell))
        return enemy.personality->areaOfOperationsWeight;
    Zone* avoid = enemy.areaOfAvoidance.get();
    if (enemy.usesAreaOfAvoidance && avoid && avoid->IsCellWithinZone(cell))
        return enemy.personality->areaOfAvoidanceWeight;
    return 0;
}

float EnemyPlaceFinder::rateDistanceFromCurrentSpot(EnemyCharacter& enemy, GridCell& cell) {
    GridCell* own = enemy.MyGridCell();
    if (!own) return 0;
    return GridCell::LinearDistanceBetweenCells(*own, cell) *
           enemy.personality->distanceWeights.distanceFromCurrentSpotWeight;
}

float EnemyPlaceFinder::rateAvoidingDeathSpots(EnemyCharacter& enemy, GridCell& cell) {
    const auto& w = enemy.personality->deathCellWeights;
    float term = 0;
    for (const EnemyCharacter::Knowledge::DeathKnowledge& death : enemy.knowledge.deathsAwareOf)
        if (death.cell &&
            GridCell::LinearDistanceBetweenCells(*death.cell, cell) <= w.distanceToStayAwayFromDeathCell)
            term += w.nearDeathCellPenaltyWeight;
    return term;
}

float EnemyPlaceFinder::rateFuzziness(EnemyCharacter& enemy) {
    const float w = enemy.personality->cellFuzzinessWeight;
    return w != 0 ? engine::Random::Game().Range(0.0f, w) : 0;
}

float EnemyPlaceFinder::rateAngleFromCell(EnemyCharacter& enemy, GridCell& cellLookingFrom,
                                          float angleLooking) {
    GridCell* lean = cellLookingFrom.cellLeaningIntoForCover(angleLooking);
    const int32_t n = int32_t(PlaceFinderScratch::visible(cellLookingFrom, lean, enemy.angleOfView,
                                                          angleLooking, enemy.maxVisionDistance)
                                  .size());
    return rateAngleSeeing(enemy, cellLookingFrom, angleLooking, lean, n);
}

float EnemyPlaceFinder::rateAngleSeeing(EnemyCharacter& enemy, GridCell& cellLookingFrom, float angleLooking,
                                        GridCell* lean, int32_t cellsSeen) {
    const EnemyCharacter::Personality& p = *enemy.personality;
    const auto& a = p.angleToFaceConsiderations;
    float rating = lean ? a.angleLeansIntoCoverWeight : 0;
    if (cellsSeen < a.minNumCellsAngleSees) rating += a.belowMinPenaltyWeight;
    if (cellsSeen < a.numCellsAngleSeesThreshold)
        rating += float(cellsSeen) * a.numVisibleCellsAngleSeesWeight;
    else
        rating +=
            float(a.numCellsAngleSeesThreshold) * a.numVisibleCellsAngleSeesWeight +
            float(cellsSeen - a.numCellsAngleSeesThreshold) * a.numVisibleCellsAngleSeesBeyondThresholdWeight;
    if (p.angleFuzzinessWeight > 0) rating += engine::Random::Game().Range(0.0f, p.angleFuzzinessWeight);
    const EnemyCharacter::Knowledge& k = enemy.knowledge;
    if (k.isSufferingMemoryLoss()) return rating;
    const float person = anglePenalty(
        cellLookingFrom, angleLooking, KnownSoldierCells{PlaceFinderScratch::knownSoldiers(enemy)},
        a.angleDiffersFromFacingPersonThreshold, a.angleDiffersFromFacingPersonAngleWeight,
        a.angleDiffersFromFacingPersonAngleOutsideThresholdWeight);
    const float sound = anglePenalty(
        cellLookingFrom, angleLooking, SoundCells{k.soundsHeard}, a.angleDiffersFromFacingSoundThreshold,
        a.angleDiffersFromFacingSoundAngleWeight, a.angleDiffersFromFacingSoundAngleOutsideThresholdWeight);
    return rating + std::max(person, sound);
}

float EnemyPlaceFinder::bestWayToLookFromCell(EnemyCharacter& enemy, GridCell& cell, bool isLastCell) {
    // The ratings of the headings read the known soldiers while the loop below walks them.
    PlaceFinderScratch::Search search;
    float bestHeading = 0, bestRating = -1000;
    const EnemyCharacter::Knowledge& k = enemy.knowledge;
    // A look that shows where a soldier or a sound was wins at once; otherwise the last one tried is the
    // candidate the fixed headings must beat.
    auto shows = [&](GridCell& toward, GridCell* mustSee) {
        const float h = angleToFaceCell(cell, toward);
        GridCell* lean = isLastCell ? cell.cellLeaningIntoForCover(h) : nullptr;
        bestHeading = h;
        const std::vector<GridCell*>& seen =
            PlaceFinderScratch::visible(cell, lean, enemy.angleOfView, h, enemy.maxVisionDistance);
        if (contains(seen, mustSee)) return true;
        // The last cell's look leans as the rating of the heading does, so what it saw is what that counts.
        bestRating = isLastCell ? rateAngleSeeing(enemy, cell, h, lean, int32_t(seen.size()))
                                : rateAngleFromCell(enemy, cell, h);
        return false;
    };
    if (!k.isSufferingMemoryLoss()) {
        for (const Known& soldier : PlaceFinderScratch::knownSoldiers(enemy))
            if (shows(*soldier.believed, soldier.entry->lastKnownCell)) return bestHeading;
        for (const EnemyCharacter::SoundKnowledge& sound : k.soundsHeard)
            if (sound.cellFrom && shows(*sound.cellFrom, sound.cellFrom)) return bestHeading;
    }
    for (int h = 0; h < 360; h += 30) {
        const float r = rateAngleFromCell(enemy, cell, float(h));
        if (r > bestRating) {
            bestRating = r;
            bestHeading = float(h);
        }
    }
    return bestHeading;
}
