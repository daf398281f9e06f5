/*
 * Switches a marker on and off, places it 0.1 above a cell, and resolves a position to a cell it
 * may take. CenterOnCell sets gridCell and Deactivate clears it, while SetGridCell changes the
 * marker's height and leaves gridCell alone. ClosestValidCell reads allowedCells and moves
 * nothing.
 */
#include "grid/GridSelection.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "grid/DrawnPath.h"
#include "grid/GridCell.h"
#include "mission/BattleView.h"
#include "mission/GameManager.h"

void GridSelection::Activate() {
    gameObject()->SetActive(true);
    setEnabled(true);
}

void GridSelection::Deactivate() {
    gameObject()->SetActive(false);
    gridCell = nullptr;
    setEnabled(false);
}

void GridSelection::SetGridCell(GridCell* cell) {
    if (!cell) return;
    engine::Vector3 p = transform().localPosition();
    p.y = cell->position().y + 0.1f;
    transform().setLocalPosition(p);
}

void GridSelection::CenterOnCell(GridCell& cell) {
    gridCell = &cell;
    transform().setLocalPosition(cell.position() + engine::Vector3{0, 0.1f, 0});
    BattleView::Get().centerOver(&cell);
}

GridCell* GridSelection::ClosestValidCell(GridCell* cell, engine::Vector3 position) const {
    // An absent list accepts every non-null cell, while an empty list accepts none.
    if (cell &&
        (!allowedCells || std::find(allowedCells->begin(), allowedCells->end(), cell) != allowedCells->end()))
        return cell;
    if (allowedCells) {
        GridCell* nearest = DrawnPath::closestCell(position, *allowedCells);
        if (nearest && DrawnPath::distanceFromGridCell(position, *nearest) < 1.0f) return nearest;
    }
    return cell;
}
