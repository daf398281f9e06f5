#pragma once
#include <cstdint>
#include <vector>

class GridCell;

// What lies on the straight line between two cells: blocked shots and sight, straight walks, and cover on
// the shooter's side of a target. All of it rests on one grid walk, decided in exact integer arithmetic.
class LineHelper {
public:
    // The cells the segment between the two cell centres touches, in walk order (origin excluded, target
    // included). With stopIfBlocked the walk only reports isBlocked and lists nothing.
    static std::vector<GridCell*> CellsTraversed(const GridCell& origin, const GridCell& target,
                                                 bool stopIfBlocked, bool& isBlocked, bool stopsAfterDistance,
                                                 float distanceToStop, bool stoppedByHalfCover);
    static std::vector<GridCell*> CellsTraversed(const GridCell& origin, const GridCell& target,
                                                 bool stopIfBlocked, bool& isBlocked);
    static std::vector<GridCell*> CellsTraversedBlockedByHalfCover(const GridCell& origin,
                                                                   const GridCell& target, bool stopIfBlocked,
                                                                   bool& isBlocked);
    static std::vector<GridCell*> CellsTraversed(const GridCell& origin, const GridCell& target);

    static bool shotBlocked(const GridCell& origin, const GridCell& target);
    // The same answer read from `blocking`, one byte per cell of the registered grid (index x + z * width),
    // not 0 where the cell blocks sight: for a caller that asks many lines over a grid it knows unchanged.
    static bool shotBlocked(const GridCell& origin, const GridCell& target, const uint8_t* blocking);
    static bool directPath(const GridCell& origin, const GridCell& target);
    static bool shotThroughCover(const GridCell& origin, const GridCell& target);
    static bool shotThroughThreeQuartersCover(const GridCell& origin, const GridCell& target);
    static bool shotThroughCoverMoving(const GridCell& origin, const GridCell& target);

    static bool isSecondaryDoorDirection(float angle);
    static GridCell* cellDirectlyFacing(const GridCell& cellLooking, float directionOfView);
    static bool isAngleOutOfView(float testedAngle, float directOfView, float angleOfView);
};
