/*
 * Loads a piece's footprint from JSON and answers which grid cells it covers. Cell queries build
 * on GetCellPositions(rotation), which turns the footprint about its origin cell; the overload
 * with a centre then shifts the result, and CheckCollision compares two such placed footprints.
 * DrawGizmos reads the rows directly, so rotation and grid position do not affect it.
 */
#include "grid/editor/CustomDecoMesh.h"

#include <nlohmann/json.hpp>

// Builds into a local list and moves it out at the end, so a bad row or code leaves `out`
// unchanged. Rows may differ in length.
bool CustomDecoMesh::Rows::Read(const engine::FieldReader& f, const std::string& key,
                                std::vector<RowOfBools>& out) const {
    const nlohmann::json* v = f.Raw(key);
    if (!v->is_array()) return f.Warn(key, "is not a list of rows");
    std::vector<RowOfBools> rows;
    for (const nlohmann::json& row : *v) {
        if (!row.is_array()) return f.Warn(key, "holds a row that is not a list of codes");
        RowOfBools r;
        for (const nlohmann::json& code : row) {
            if (!code.is_number_integer()) return f.Warn(key, "holds a code that is no whole number");
            r.cellTypes.push_back(code.get<int32_t>());
        }
        rows.push_back(std::move(r));
    }
    out = std::move(rows);
    return true;
}

CustomDecoMesh::CellMap CustomDecoMesh::GetCellPositions(int32_t rotation) const {
    CellMap cells;
    for (size_t r = 0; r < rows.size(); ++r)
        for (size_t c = 0; c < rows[r].cellTypes.size(); ++c)
            if (int32_t v = rows[r].cellTypes[c]; v != 0)
                cells.push_back({Coordinates(int32_t(c), -int32_t(r)), v});
    // Turns each covered cell in place. Row 1, column 2 is (2, -1); it becomes (1, 2) at 90, (-2,
    // 1) at 180 and (-1, -2) at 270.
    for (auto& [cell, code] : cells) {
        const Coordinates p = cell;
        if (rotation == 90)
            cell = {-p.y, p.x};
        else if (rotation == 180)
            cell = {-p.x, -p.y};
        else if (rotation == 270)
            cell = {p.y, -p.x};
    }
    return cells;
}

CustomDecoMesh::CellMap CustomDecoMesh::GetCellPositions(int32_t rotation, Coordinates center) const {
    CellMap cells = GetCellPositions(rotation);
    // Shifting comes after turning, so the piece pivots on its own origin cell, which lands on
    // `center`.
    for (auto& [cell, code] : cells) cell = {cell.x + center.x, cell.y + center.y};
    return cells;
}

// Compares every pair of covered cells; a piece with an empty footprint collides with nothing.
bool CustomDecoMesh::CheckCollision(const CustomDecoMesh& other) const {
    const CellMap mine = GetCellPositions(), theirs = other.GetCellPositions();
    for (const auto& [a, codeA] : mine)
        for (const auto& [b, codeB] : theirs)
            if (a == b) return true;
    return false;
}

engine::Gizmos CustomDecoMesh::DrawGizmos() const {
    engine::Gizmos drawing;
    const engine::Color colour{0, 0, 1, 0.5f};
    const engine::Vector3 at = transform().position();
    for (size_t r = 0; r < rows.size(); ++r)
        for (size_t c = 0; c < rows[r].cellTypes.size(); ++c) {
            const int32_t code = rows[r].cellTypes[c];
            if (code == 0) continue;
            // Rows run towards negative z here, matching the negative y they have in grid
            // coordinates.
            const engine::Vector3 cell = at + engine::Vector3{float(c), 0, -float(r)};
            drawing.AddWireSphere(cell, 0.55f, colour);
            if (code == 2) drawing.AddWireSphere(cell + engine::Vector3{0, 1, 0}, 0.55f, colour);
        }
    return drawing;
}
