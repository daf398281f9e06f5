#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "grid/GridDebugLine.h"

class GridCell;
namespace engine {
class Object;
}

// A level marker on a cell that makes a good holding spot inside a room: the facing to hold and the
// designer's hints about the spot. Rooms collect the markers inside them; enemies rate and hold them.
class TacticalPosition : public engine::Component {
public:
    // Degrees in [0, 360).
    float directionToFace = 0;
    bool isSneakSpot = false;
    bool isCorner = false;
    bool isLeaning = false;
    // How many of the 8 neighbouring cells are half cover; counted by the level tools.
    int32_t numAdjacentCover = 0;
    engine::Ref<engine::Object> visual;

    template <class S, class V>
    static void VisitFields(S& s, V& visit) {
        visit("directionToFace", s.directionToFace);
        visit("isSneakSpot", s.isSneakSpot);
        visit("isCorner", s.isCorner);
        visit("isLeaning", s.isLeaning);
        visit("numAdjacentCover", s.numAdjacentCover);
    }

    // The grid cell closest to the marker; none without a grid.
    GridCell* cell() const;

    // The level tools' display of the marker, hovering above its cell.
    void toggleVisual();
    void turnOnVisual();
    void turnOffVisual();

    // The level tools' pass over a placed marker: the facing from its rotation, the marker snapped onto its
    // cell and the half-cover neighbours counted.
    void snapToGrid();
    // The editor's drawing of the selected marker, after snapToGrid: a blue ray of length 1 along the facing
    // from 1 above the cell, and the cell's outline.
    std::vector<GridDebugLine> DrawGizmos();
    // A rotation about the vertical axis brought into [0, 360).
    static float facingFromRotation(float degrees);
    // The neighbours of the cell on the grid (passable or not) that are half cover.
    static int32_t countAdjacentHalfCover(const GridCell& cell);
};
