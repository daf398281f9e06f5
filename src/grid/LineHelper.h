#pragma once
#include <vector>

class GridCell;

// What lies on the straight line between two cells: blocked shots and sight, straight walks, and cover on
// the shooter's side of a target. All of it rests on one single-precision grid walk.
class LineHelper {
public:
    // The cells the segment between the two cell centres touches, in walk order (origin excluded, target
    // included). With stopIfBlocked the walk only reports isBlocked and lists nothing.
    static std::vector<GridCell*> CellsTraversed(GridCell& origin, GridCell& target, bool stopIfBlocked,
                                                 bool& isBlocked, bool stopsAfterDistance,
                                                 float distanceToStop, bool stoppedByHalfCover);
    static std::vector<GridCell*> CellsTraversed(GridCell& origin, GridCell& target, bool stopIfBlocked,
                                                 bool& isBlocked);
    static std::vector<GridCell*> CellsTraversedBlockedByHalfCover(GridCell& origin, GridCell& target,
                                                                   bool stopIfBlocked, bool& isBlocked);
    static std::vector<GridCell*> CellsTraversed(GridCell& origin, GridCell& target);

    static bool shotBlocked(GridCell& origin, GridCell& target);
    static bool directPath(GridCell& origin, GridCell& target);
    static bool shotThroughCover(GridCell& origin, GridCell& target);
    static bool shotThroughThreeQuartersCover(GridCell& origin, GridCell& target);
    static bool shotThroughCoverMoving(GridCell& origin, GridCell& target);

    static bool isSecondaryDoorDirection(float angle);
    static GridCell* cellDirectlyFacing(const GridCell& cellLooking, float directionOfView);
    static bool isAngleOutOfView(float testedAngle, float directOfView, float angleOfView);
};
