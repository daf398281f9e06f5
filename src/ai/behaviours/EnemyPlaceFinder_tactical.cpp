/*
 * Scores the tactical positions of a room for one enemy and picks the best.
 * findIdealTacticalPosition drops positions without a cell or with one the enemy may not enter,
 * and rateTacticalPosition weighs the rest by distance, the position's own traits and the doors it
 * watches. A door is judged by the cell just inside it, which insideCell finds. Nothing is claimed
 * here, and the result is empty when no position qualifies.
 */
#include <algorithm>
#include <cmath>

#include "ai/EnemyCharacter.h"
#include "ai/TacticalPosition.h"
#include "ai/behaviours/EnemyPlaceFinder.h"
#include "grid/GridCell.h"
#include "grid/GridManager.h"
#include "grid/LineHelper.h"
#include "mission/Room.h"

namespace {

// The cell just inside the door on the side of `room`: the one above it when that is walkable (the one below
// when the one above belongs to another room), else the one to its left (the right when the left belongs to
// another room). None when that cell is off the grid.
GridCell* insideCell(const GridCell& door, const Room* room) {
    GridManager* grid = GridManager::current();
    if (!grid) return nullptr;
    const int32_t x = door.xCoordinate, z = door.zCoordinate;
    GridCell* up = grid->getCell(x, z + 1);
    if (up && up->isPassable()) return up->MyRoom() != room ? grid->getCell(x, z - 1) : up;
    GridCell* left = grid->getCell(x - 1, z);
    if (left && left->MyRoom() != room) return grid->getCell(x + 1, z);
    return left;
}

// The smaller angle between two headings in degrees, which must be at most 360 apart: 350 and 10
// differ by 340, folded to 20.
float foldedDifference(float a, float b) {
    float d = std::fabs(a - b);
    return d > 180 ? 360 - d : d;
}

}  // namespace

float EnemyPlaceFinder::rateTacticalPosition(EnemyCharacter& enemy, TacticalPosition& tp,
                                             const std::vector<GridCell*>& doorsOfInterest) {
    GridCell* t = tp.cell();
    GridCell* own = enemy.MyGridCell();
    // Equals the starting bestRating of findIdealTacticalPosition, whose comparison is strict, so
    // a position rated this way is never picked.
    if (!t || !own) return -1000;
    const EnemyCharacter::TacticalPositionPreferences& w = *enemy.tacPosPrefs;
    float rating = GridCell::LinearDistanceBetweenCells(*own, *t) * w.distanceToReachWeight;
    if (tp.isCorner) rating += w.inCornerWeight;
    if (tp.isSneakSpot) rating += w.sneakySpotWeight;
    if (tp.isLeaning) rating += w.isLeaningWeight;
    rating += float(tp.numAdjacentCover) * w.nextToCoverWeight;
    // Needed before the count below: with no doors, seen == size would hold as 0 == 0 and grant
    // the bonus for seeing them all.
    if (doorsOfInterest.empty()) return rating;

    Room* room = t->MyRoom();
    size_t seen = 0;
    for (GridCell* door : doorsOfInterest) {
        GridCell* inside = door ? insideCell(*door, room) : nullptr;
        if (!inside || LineHelper::shotBlocked(*t, *inside)) continue;
        // The angle is allowed to either side of the facing: with angleOfView 60 and a facing of
        // 10, a door at 320 is 50 off and counts.
        if (foldedDifference(angleToFaceCell(*t, *inside), tp.directionToFace) <
            float(enemy.sight.angleOfView)) {
            rating += w.likelyEntryPointSeenWeight;
            ++seen;
        }
    }
    if (seen == doorsOfInterest.size()) rating += w.seesAllLikelyEntryPointsWeight;
    if (room)
        for (GridCell* door : room->doors) {
            if (!door ||
                std::find(doorsOfInterest.begin(), doorsOfInterest.end(), door) != doorsOfInterest.end())
                continue;
            GridCell* inside = insideCell(*door, room);
            // The remaining doors of the room need only an open line; the facing is not tested for
            // them.
            if (inside && !LineHelper::shotBlocked(*t, *inside)) rating += w.unlikelyEntryPointSeenWeight;
        }
    return rating;
}

std::optional<CharacterPlacement> EnemyPlaceFinder::findIdealTacticalPosition(
    EnemyCharacter& enemy, Room& roomChecking, const std::vector<GridCell*>& doorsOfInterest) {
    TacticalPosition* best = nullptr;
    float bestRating = -1000;
    for (const engine::Ref<TacticalPosition>& ref : roomChecking.tacticalPositions) {
        TacticalPosition* tp = ref.get();
        GridCell* cell = tp ? tp->cell() : nullptr;
        if (!cell || !enemy.allowedToGoToCell(*cell)) continue;
        const float rating = rateTacticalPosition(enemy, *tp, doorsOfInterest);
        if (rating > bestRating) {
            bestRating = rating;
            best = tp;
        }
    }
    if (!best) return std::nullopt;
    return CharacterPlacement(best->cell(), best->directionToFace);
}
