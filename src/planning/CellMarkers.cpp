/*
 * Keeps a list of cells and, at the same positions, the view's marker index for each.
 */
#include "planning/CellMarkers.h"

#include "grid/GridCell.h"
#include "mission/BattleView.h"

CellMarkers& CellMarkers::operator=(const std::vector<GridCell*>& cells) {
    clear();
    for (GridCell* c : cells) push_back(c);
    return *this;
}

void CellMarkers::push_back(GridCell* cell) {
    // Skipped before either list grows, so cells_ and indices_ stay equally long.
    if (!cell) return;
    cells_.push_back(cell);
    indices_.push_back(
        BattleView::Get().setCellMarker(type_, cell->position() + engine::Vector3{0, allowedCellYOffset, 0}));
}

void CellMarkers::clear() {
    for (int32_t index : indices_) BattleView::Get().hideCellMarker(index);
    indices_.clear();
    cells_.clear();
}
