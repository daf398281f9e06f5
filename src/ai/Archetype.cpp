/*
 * Builds the editor's line list afresh on each call: the grid's lines if a grid exists, then the
 * layout outline, then the door boxes.
 */
#include "ai/Archetype.h"

#include "grid/GridManager.h"

std::vector<GridDebugLine> Archetype::DrawGizmos() const {
    std::vector<GridDebugLine> lines;
    if (GridManager* grid = GridManager::current()) lines = grid->DrawGizmos();
    const engine::Color green(0, 1, 0, 1);
    // Cells are centred on whole coordinates, so the outline is shifted by half a cell: a width of
    // 4 runs from -0.5 to 3.5.
    const float w = float(width) - 0.5f, h = float(height) - 0.5f;
    const engine::Vector3 a(-0.5f, 0, -0.5f), b(w, 0, -0.5f), c(w, 0, h), d(-0.5f, 0, h);
    lines.push_back({a, b, green});
    lines.push_back({b, c, green});
    lines.push_back({c, d, green});
    lines.push_back({d, a, green});
    // A 1.1 x 2.5 x 1.1 box centred 1 above each door: its twelve edges.
    const engine::Color yellow(1, 1, 0, 0.7f);
    for (engine::Vector2 door : doorVecs) {
        const float x0 = door.x - 0.55f, x1 = door.x + 0.55f, y0 = 1 - 1.25f, y1 = 1 + 1.25f;
        const float z0 = door.y - 0.55f, z1 = door.y + 0.55f;
        const engine::Vector3 corners[8] = {{x0, y0, z0}, {x1, y0, z0}, {x1, y0, z1}, {x0, y0, z1},
                                            {x0, y1, z0}, {x1, y1, z0}, {x1, y1, z1}, {x0, y1, z1}};
        // Corners 0 to 3 ring the bottom and 4 to 7 the top in the same order; the modulo closes
        // each ring, so i = 3 joins corner 3 to corner 0.
        for (int i = 0; i < 4; ++i) {
            lines.push_back({corners[i], corners[(i + 1) % 4], yellow});
            lines.push_back({corners[4 + i], corners[4 + (i + 1) % 4], yellow});
            lines.push_back({corners[i], corners[4 + i], yellow});
        }
    }
    return lines;
}
