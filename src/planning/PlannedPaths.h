#pragma once
#include <vector>

class GameManager;
class GridCell;
class PlayerCharacter;

// Where the squad's planned moves end, as the path tools need it to keep their paths from ending on a
// cell that someone else holds.
namespace PlannedPaths {
// The cells no path of `planner` may end on: for every other soldier of the battle still in the game the
// end of his planned move or sprint (his own cell for any other order, or none), and the cell of every
// enemy that is neither dead nor hidden.
std::vector<GridCell*> cellsTakenByOthers(const GameManager& battle, const PlayerCharacter& planner);
// The end of the soldier's planned move or sprint; his own cell for any other order.
GridCell* plannedEndCell(const PlayerCharacter& soldier);
}  // namespace PlannedPaths
