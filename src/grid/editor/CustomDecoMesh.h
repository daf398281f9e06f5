#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/FieldReader.h"
#include "engine/render/Gizmos.h"
#include "grid/Coordinates.h"

// A placeable piece of a player-made level, a decoration or a door, with its footprint: the cells it covers
// relative to its origin cell, each with the tile code it gives that cell. Row r, column c of the footprint
// is the cell (c, -r): columns run east, rows run south, row 0 holds the origin.
class CustomDecoMesh : public engine::Component {
public:
    struct RowOfBools {
        // One per column: 0 leaves the column uncovered, any other value is the tile code given.
        std::vector<int32_t> cellTypes;
    };
    // Covered cells with their codes, in footprint order (rows, then columns).
    using CellMap = std::vector<std::pair<Coordinates, int32_t>>;

    struct Rows {
        bool Read(const engine::FieldReader& f, const std::string& key, std::vector<RowOfBools>& out) const;
    };

    std::vector<RowOfBools> rows;
    std::string meshId;
    Coordinates mPosition;
    int32_t mRotation = 0;

    template <class S, class V>
    static void VisitFields(S& s, V& visit) {
        visit("rows", s.rows, Rows{});
    }

    // The footprint turned by `rotation` (90, 180 or 270; any other value leaves it unturned) about the
    // origin.
    CellMap GetCellPositions(int32_t rotation) const;
    // The same, moved to `center`.
    CellMap GetCellPositions(int32_t rotation, Coordinates center) const;
    // The cells the placed piece covers.
    CellMap GetCellPositions() const { return GetCellPositions(mRotation, mPosition); }
    // Whether the two placed pieces cover a common cell, whatever the codes.
    bool CheckCollision(const CustomDecoMesh& other) const;
    // The editor's drawing of the unturned footprint at the object's position: a translucent blue sphere on
    // every covered cell, and a second one above a cell of full cover.
    engine::Gizmos DrawGizmos() const;
};
