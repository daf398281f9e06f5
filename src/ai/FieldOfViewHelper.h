#pragma once
#include <vector>

class Character;
class GridCell;

// Which cells can be seen from a cell: recursive shadow casting over the grid, one 45-degree octant at a
// time, within a view cone and a distance; and the cells a grenade can be thrown at. Stateless; its visited
// marks are the path search's generation marks, so a query never runs inside another grid search.
class FieldOfViewHelper {
public:
    // The cells seen from myGridCell (looking out from the lean cell when one is given) within the cone
    // directionOfView +- viewingAngle and within maxVisionDistance cells.
    static std::vector<GridCell*> visibleCells(GridCell& myGridCell, GridCell* cellLeaningInto,
                                               int viewingAngle, float directionOfView,
                                               float maxVisionDistance);
    // The same into `seen` (emptied first): a caller asking for many cones, such as a rating of every
    // candidate cell, keeps one list and its storage across the queries.
    static void visibleCells(std::vector<GridCell*>& seen, GridCell& myGridCell, GridCell* cellLeaningInto,
                             int viewingAngle, float directionOfView, float maxVisionDistance);
    // The same appended to `seen` without emptying it, right after the query that filled it: cells it lists
    // already (they carry that query's marks) are not listed again.
    static void appendVisibleCells(std::vector<GridCell*>& seen, GridCell& myGridCell,
                                   GridCell* cellLeaningInto, int viewingAngle, float directionOfView,
                                   float maxVisionDistance);
    static std::vector<GridCell*> visibleCells(Character& viewer, bool innerCone = false);
    // visibleCells(viewer) into `seen`, followed, when asked, by the cells of cellsShouldSee(viewer) not
    // listed yet, in their order: the sight of a character turning toward his desired facing.
    static void sightOf(std::vector<GridCell*>& seen, Character& viewer, bool withFacingTurnedTo);
    static std::vector<GridCell*> cellsShouldSee(Character& viewer, bool innerCone = false);
    // The cells of cellsShouldSee(viewer) not yet in `seen` appended to it in their order, right after the
    // query that filled it.
    static void cellsShouldSee(Character& viewer, std::vector<GridCell*>& seen);
    // The diagonal cell beyond the corner a leaning viewer looks from; none without a lean cell or when the
    // lean cell itself is the viewpoint.
    static GridCell* viewingGridCell(GridCell* cellLeaningInto, GridCell& myGridCell, float directionOfView);

    // One octant scan between two slopes, from row depth + 1 outwards.
    static std::vector<GridCell*> shadowCasting(GridCell& origin, int octant, float highAngleCovered,
                                                float lowAngleCovered, float maxDistance, int depth);
    // The part of one octant inside a cone whose both edges fall in it.
    static std::vector<GridCell*> shadowCasting(GridCell& origin, int octant, float highAngleCovered,
                                                float lowAngleCovered, float maxDistance);
    // A partly covered octant at one end of a cone; angle is the fraction of the octant outside the cone.
    static std::vector<GridCell*> shadowCasting(GridCell& origin, int octant, bool isHighOctant, float angle,
                                                float maxDistance);

    static std::vector<GridCell*> cellsCanThrowTo(GridCell& origin, float distance);
    static std::vector<GridCell*> cellsInBlastRadius(GridCell& origin, float distance);
};
