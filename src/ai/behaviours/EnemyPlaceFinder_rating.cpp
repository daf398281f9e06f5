/*
 * Rates the ways an enemy can face from a cell and picks one. bestWayToLookFromCell first tries
 * facing the soldiers and then the sounds the enemy remembers, and takes the first look that shows
 * the remembered place. Failing that, the last look tried competes with twelve fixed headings.
 * Both kinds are scored by rateAngleSeeing from the number of cells seen, the lean and the turn
 * away from what is known. Random fuzziness can make two equal calls answer differently.
 */
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "ai/EnemyCharacter.h"
#include "ai/behaviours/CellRating.h"
#include "ai/behaviours/EnemyPlaceFinder.h"
#include "ai/behaviours/PlaceFinderScratch.h"
#include "engine/random/Random.h"
#include "grid/GridCell.h"

namespace {

using Known = PlaceFinderScratch::KnownSoldier;

// Takes the short way round the circle: 350 and 20 differ by 330, which folds to 30. Both headings
// must lie within one turn of each other, or the result goes negative.
float foldedDifference(float a, float b) {
    float d = std::fabs(a - b);
    return d > 180 ? 360 - d : d;
}

bool contains(const std::vector<GridCell*>& cells, const GridCell* cell) {
    return std::find(cells.begin(), cells.end(), cell) != cells.end();
}

// The angle term of a facing toward the nearest of `targets` (folded difference times the weight inside or
// outside the threshold); 0 with no target.
template <class Cells>
float anglePenalty(const GridCell& from, float heading, const Cells& targets, float threshold, float inside,
                   float outside) {
    // Kept apart from best, because a best of 0 is a real answer: the heading points straight at a
    // target.
    bool any = false;
    float best = 0;
    for (const GridCell* target : targets) {
        if (!target) continue;
        const float d = foldedDifference(EnemyPlaceFinder::angleToFaceCell(from, *target), heading);
        if (!any || d < best) best = d;
        any = true;
    }
    if (!any) return 0;
    // The weight is applied to the whole difference, not just the part past the threshold. With a
    // threshold of 45 and weights of -1 inside and -2 outside, 40 degrees gives -40 and 50 degrees
    // gives -100; exactly 45 still counts as inside.
    return best * (best <= threshold ? inside : outside);
}

// Adapters that walk the enemy's memory as lists of cells without copying it.
struct KnownSoldierCells {
    // Held by reference, so the list must outlive the adapter. Here each adapter lasts only for
    // the anglePenalty call it is passed to.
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
        // A sound may have no cell, so this can answer null; anglePenalty skips those.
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
    // Two different cell objects with the same coordinates also count as the same place, since no
    // direction can be worked out between them.
    if (&cellFrom == &cellTo ||
        (cellFrom.xCoordinate == cellTo.xCoordinate && cellFrom.zCoordinate == cellTo.zCoordinate))
        return 90;
    return cellFrom.angleToFaceCell(cellTo);
}

float EnemyPlaceFinder::evaluateCell(EnemyCharacter& enemy, GridCell& cell) {
    // Each call builds a fresh CellRating and gathers the enemy's situation again. Code that rates
    // many cells for one enemy does better to keep one CellRating and call its evaluate.
    return CellRating(enemy).evaluate(cell);
}

float EnemyPlaceFinder::rateFuzziness(EnemyCharacter& enemy) {
    const float w = enemy.personality->cellFuzzinessWeight;
    // A weight of 0 skips the draw altogether, leaving the game's random sequence where it was.
    return w != 0 ? engine::Random::Game().Range(0.0f, w) : 0;
}

float EnemyPlaceFinder::rateAngleFromCell(EnemyCharacter& enemy, GridCell& cellLookingFrom,
                                          float angleLooking) {
    GridCell* lean = cellLookingFrom.cellLeaningIntoForCover(angleLooking);
    const int32_t n = int32_t(PlaceFinderScratch::visible(cellLookingFrom, lean, enemy.sight.angleOfView,
                                                          angleLooking, enemy.sight.maxVisionDistance)
                                  .size());
    return rateAngleSeeing(enemy, cellLookingFrom, angleLooking, lean, n);
}

float EnemyPlaceFinder::rateAngleSeeing(EnemyCharacter& enemy, GridCell& cellLookingFrom, float angleLooking,
                                        GridCell* lean, int32_t cellsSeen) {
    const EnemyCharacter::Personality& p = *enemy.personality;
    const auto& a = p.angleToFaceConsiderations;
    float rating = lean ? a.angleLeansIntoCoverWeight : 0;
    // This penalty comes on top of the count below, so a look that sees too little loses twice:
    // fewer cells to score and the flat weight.
    if (cellsSeen < a.minNumCellsAngleSees) rating += a.belowMinPenaltyWeight;
    // Cells past the threshold get their own weight. With a threshold of 50 and 70 cells seen, 50
    // count at the normal weight and 20 at the beyond-threshold weight.
    if (cellsSeen < a.numCellsAngleSeesThreshold)
        rating += float(cellsSeen) * a.numVisibleCellsAngleSeesWeight;
    else
        rating +=
            float(a.numCellsAngleSeesThreshold) * a.numVisibleCellsAngleSeesWeight +
            float(cellsSeen - a.numCellsAngleSeesThreshold) * a.numVisibleCellsAngleSeesBeyondThresholdWeight;
    // Drawn before the memory-loss exit, so an enemy that has lost its memory still varies its
    // facing.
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
    // The greater of the two terms counts, not their sum: -30 for a person and -10 for a sound add
    // -10.
    return rating + std::max(person, sound);
}

float EnemyPlaceFinder::bestWayToLookFromCell(EnemyCharacter& enemy, GridCell& cell, bool isLastCell) {
    // The ratings of the headings read the known soldiers while the loop below walks them.
    PlaceFinderScratch::Search search;
    // A floor for the case where nothing is remembered. A fixed heading has to rate above it,
    // otherwise the answer stays 0 degrees.
    float bestHeading = 0, bestRating = -1000;
    const EnemyCharacter::Knowledge& k = enemy.knowledge;
    // A look that shows where a soldier or a sound was wins at once; otherwise the last one tried is the
    // candidate the fixed headings must beat.
    auto shows = [&](GridCell& toward, GridCell* mustSee) {
        // The look is aimed at one cell and judged by another: for a soldier it faces where he is
        // believed to be but must show his last known cell.
        const float h = angleToFaceCell(cell, toward);
        GridCell* lean = isLastCell ? cell.cellLeaningIntoForCover(h) : nullptr;
        bestHeading = h;
        const std::vector<GridCell*>& seen = PlaceFinderScratch::visible(cell, lean, enemy.sight.angleOfView,
                                                                         h, enemy.sight.maxVisionDistance);
        if (contains(seen, mustSee)) return true;
        // The last cell's look leans as the rating of the heading does, so what it saw is what that counts.
        bestRating = isLastCell ? rateAngleSeeing(enemy, cell, h, lean, int32_t(seen.size()))
                                : rateAngleFromCell(enemy, cell, h);
        return false;
    };
    if (!k.isSufferingMemoryLoss()) {
        // Soldiers come before sounds, and within each list the first look that succeeds wins,
        // whatever a later one would rate.
        for (const Known& soldier : PlaceFinderScratch::knownSoldiers(enemy))
            if (shows(*soldier.believed, soldier.entry->lastKnownCell)) return bestHeading;
        for (const EnemyCharacter::SoundKnowledge& sound : k.soundsHeard)
            if (sound.cellFrom && shows(*sound.cellFrom, sound.cellFrom)) return bestHeading;
    }
    for (int h = 0; h < 360; h += 30) {
        const float r = rateAngleFromCell(enemy, cell, float(h));
        // Strictly greater, so on a tie the remembered look or the earlier heading stays.
        if (r > bestRating) {
            bestRating = r;
            bestHeading = float(h);
        }
    }
    return bestHeading;
}
