#pragma once
#include <cstdint>
#include <vector>

#include "ai/EnemyCharacter.h"
#include "ai/behaviours/PlaceFinderScratch.h"

class GridCell;
class Zone;

// How good a cell is for one enemy to stand on: EnemyPlaceFinder::evaluateCell and its terms. A search rates
// hundreds of cells for the same enemy, so what does not depend on the cell (its memory of soldiers, its
// weights, its own cell, the other enemies' spots, the grid's cell size) is looked up once, when the rating
// is made. It holds a place finder search open for its life: nothing it rates moves anyone or changes the
// grid's sight, and the enemy's memory stays as it was.
class CellRating {
public:
    explicit CellRating(EnemyCharacter& enemy);

    // 100 plus the nine weighted terms below, in that order, and EnemyPlaceFinder::rateFuzziness, which draws
    // a new random fuzziness each time.
    float evaluate(GridCell& cell) const;

    float rateLineOfSightToKnownPlayers(GridCell& cell) const;
    float rateLineOfSightToKnownSounds(GridCell& cell) const;
    float rateHiddenFromKnownPlayers(GridCell& cell) const;
    float rateDistanceFromKnownPlayers(GridCell& cell) const;
    float rateDistanceFromOtherEnemies(GridCell& cell) const;
    float rateCoverProvided(GridCell& cell) const;
    float rateAreaOfOperations(GridCell& cell) const;
    float rateDistanceFromCurrentSpot(GridCell& cell) const;
    float rateAvoidingDeathSpots(GridCell& cell) const;

private:
    using Known = PlaceFinderScratch::KnownSoldier;
    // The cell's slot on the search's ground, -1 off it.
    int64_t slot(const GridCell& cell) const { return ground_.slotOf(cell); }

    PlaceFinderScratch::Search search_;
    EnemyCharacter& enemy_;
    const EnemyCharacter::Knowledge& memory_;
    const EnemyCharacter::Personality& p_;
    const bool memoryLoss_;
    const std::vector<Known>& known_;
    const PlaceFinderScratch::Ground ground_;
    const float cellSize_;
    GridCell* const own_;
    const std::vector<GridCell*>& enemyCells_;
    const PlaceFinderScratch::Spots& enemySpots_;
    Zone* const operations_;
    Zone* const avoidance_;
};
