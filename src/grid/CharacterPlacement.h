#pragma once

class GridCell;

// A cell with the facing a character has when standing there (degrees, 0 facing +z, 90 facing +x).
// Interpolated facings may lie outside [0, 360).
class CharacterPlacement {
public:
    CharacterPlacement(GridCell* cell_, float rot_) : cell(cell_), rot(rot_) {}

    GridCell* cell;
    float rot;

    CharacterPlacement copy() const { return *this; }
};
