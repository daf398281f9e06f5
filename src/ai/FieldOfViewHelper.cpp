#include "ai/FieldOfViewHelper.h"

// Placeholder until the shadow casting lands.
std::vector<GridCell*> FieldOfViewHelper::visibleCells(GridCell&, GridCell*, int, float, float) {
    return {};
}
