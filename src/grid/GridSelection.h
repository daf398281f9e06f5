#pragma once
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

class GridCell;

// A marker that sits on a chosen cell, optionally restricted to a list of allowed cells.
class GridSelection : public engine::Component {
public:
    float moveSpeed = 10;
    GridCell* gridCell = nullptr;
    // The cells the marker may take; none allows every cell.
    std::optional<std::vector<GridCell*>> allowedCells;

    void Activate();
    void Deactivate();
    // Puts the marker at the cell's height, keeping its x and z.
    void SetGridCell(GridCell* cell);
    void CenterOnCell(GridCell& cell);
    // The cell itself when it exists and is allowed; else the nearest allowed cell less than 1 from the
    // point; else the cell passed in (which may be none).
    GridCell* ClosestValidCell(GridCell* cell, engine::Vector3 position) const;
};
