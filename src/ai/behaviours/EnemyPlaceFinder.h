#pragma once
#include <vector>

#include "grid/CharacterPlacement.h"

class EnemyCharacter;
class GridCell;

// The enemies' searches for where to go: single placements for their own reactions, and candidate lists
// (in the order of the reachable cells) for the behaviours to choose from. Stateless.
class EnemyPlaceFinder {
public:
    // A cell away from `cellAvoiding`, facing the direction of the move; claims it.
    static CharacterPlacement idealSpotAwayFromCell(EnemyCharacter& enemy, float moveDistance,
                                                    GridCell& cellAvoiding, float howFarMax);
    // The nearby cell with the most cover around it, the enemy's own when none touches cover; no claim.
    static CharacterPlacement idealCoverOutOfSuppression(EnemyCharacter& enemy, float moveDistance);

    static std::vector<CharacterPlacement> halfCoverWithinRange(EnemyCharacter& enemy, float moveDistance);
    static std::vector<CharacterPlacement> fullCoverWithinRange(EnemyCharacter& enemy, float moveDistance);
    static std::vector<CharacterPlacement> fullCoverFallBackWithinRange(EnemyCharacter& enemy,
                                                                        float moveDistance);
    static std::vector<CharacterPlacement> halfCoverFallBackWithinRange(EnemyCharacter& enemy,
                                                                        float moveDistance);
    static std::vector<CharacterPlacement> fullCoverAdvanceWithinRange(EnemyCharacter& enemy,
                                                                       float moveDistance);
    static std::vector<CharacterPlacement> halfCoverAdvanceWithinRange(EnemyCharacter& enemy,
                                                                       float moveDistance);

private:
    // Keeps the placements whose mean distance to the engaged soldiers exceeds (fall back) or stays below
    // (advance) the enemy's own mean by more than 1.5 cells.
    static std::vector<CharacterPlacement> byMeanDistance(EnemyCharacter& enemy,
                                                          const std::vector<CharacterPlacement>& from,
                                                          bool fallBack);
};
