#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "grid/CharacterPlacement.h"

class Character;
class EnemyCharacter;
class GridCell;
class PlayerCharacter;
class Room;
class TacticalPosition;

// The enemies' judgement of places: how good a cell is to stand on, how good a facing is from a cell and
// which way to look; and the searches for where to go built on them: single placements for their own
// reactions, and candidate lists (in the order of the reachable cells) for the behaviours to choose from.
// Stateless between calls: every answer comes from the enemy's memory, its weights and the battle now.
class EnemyPlaceFinder {
public:
    // --- Ratings (higher is better).
    // The heading in degrees from one cell to another: 0 toward +z, 90 toward +x; 90 from a cell to itself.
    static float angleToFaceCell(const GridCell& cellFrom, const GridCell& cellTo);
    // 100 plus the nine weighted terms of CellRating (rateLineOfSightToKnownPlayers and on) and the fuzziness
    // below, which draws a new random value each time.
    static float evaluateCell(EnemyCharacter& enemy, GridCell& cell);
    static float rateFuzziness(EnemyCharacter& enemy);
    // How good looking along `angleLooking` from the cell is: what the cone sees, leaning into cover, and
    // how far it turns from the nearest known soldier or sound.
    static float rateAngleFromCell(EnemyCharacter& enemy, GridCell& cellLookingFrom, float angleLooking);
    // The facing to take from the cell: toward the first known soldier or sound whose cell the look would
    // show, else the best-rated of the twelve 30-degree headings. `isLastCell` lets the sight tests lean.
    static float bestWayToLookFromCell(EnemyCharacter& enemy, GridCell& cellLookingFrom, bool isLastCell);

    // --- Single placements.
    // The best-rated allowed cell within the move; claims it.
    static CharacterPlacement idealSpotWithinRange(EnemyCharacter& enemy, float moveDistance);
    // A cell away from `cellAvoiding`, facing the direction of the move; claims it.
    static CharacterPlacement idealSpotAwayFromCell(EnemyCharacter& enemy, float moveDistance,
                                                    GridCell& cellAvoiding, float howFarMax);
    // The nearby cell with the most cover around it, the enemy's own when none touches cover; no claim.
    static CharacterPlacement idealCoverOutOfSuppression(EnemyCharacter& enemy, float moveDistance);
    // The best allowed tactical position of the room, facing its marked direction; no claim. None when the
    // room has no allowed position.
    static std::optional<CharacterPlacement> findIdealTacticalPosition(
        EnemyCharacter& enemy, Room& roomChecking, const std::vector<GridCell*>& doorsOfInterest);
    static float rateTacticalPosition(EnemyCharacter& enemy, TacticalPosition& tp,
                                      const std::vector<GridCell*>& doorsOfInterest);
    // The allowed cell nearest the soldier (ties by cell rating); claims it.
    static CharacterPlacement spotWithinRangeClosestToPlayer(EnemyCharacter& enemy, PlayerCharacter& player,
                                                             float moveDistance);
    // The best fighting position in the open against the engaged soldiers; claims it.
    static CharacterPlacement findFightingPosWithinRange(EnemyCharacter& enemy, float moveDistance);
    static float evaluateFightingPosition(EnemyCharacter& enemy, GridCell& cell,
                                          const std::vector<Character*>& guysEngagedWith);

    // --- Candidate lists.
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
    // The allowed cells no opposing cell has a line to (every allowed cell when none is known).
    static std::vector<GridCell*> hiddenWithinRange(EnemyCharacter& enemy, float moveDistance);
    // Those cells, each with its best facing.
    static std::vector<CharacterPlacement> outOfSightWithinRange(EnemyCharacter& enemy, float moveDistance);
    // Cells from which (or from whose lean cell) an opposing cell is seen without half cover, facing it.
    static std::vector<CharacterPlacement> flankingWithinRange(EnemyCharacter& enemy, float moveDistance);
    // The same, counting only flanks taken by leaning or from a cell with half cover from the target.
    static std::vector<CharacterPlacement> flankingWithCoverWithinRange(EnemyCharacter& enemy,
                                                                        float moveDistance);

private:
    // rateAngleFromCell once the look's lean cell and the number of cells it sees are known.
    static float rateAngleSeeing(EnemyCharacter& enemy, GridCell& cellLookingFrom, float angleLooking,
                                 GridCell* lean, int32_t cellsSeen);
    // Keeps the placements whose mean distance to the engaged soldiers exceeds (fall back) or stays below
    // (advance) the enemy's own mean by more than 1.5 cells.
    static std::vector<CharacterPlacement> byMeanDistance(EnemyCharacter& enemy,
                                                          const std::vector<CharacterPlacement>& from,
                                                          bool fallBack);
    static std::vector<CharacterPlacement> flanking(EnemyCharacter& enemy, float moveDistance,
                                                    bool fromCover);
};
