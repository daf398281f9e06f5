#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "mission/LevelBuilderGrid.h"

// The rooms and doors of a level grid. A room is a region of floor and cover cells bounded by walls, doors
// and the grid's edge; a region that reaches the edge of the grid (or a cell that is no cell) is the yard
// outside the building, not a room.
class LevelBuilderRooms {
public:
    // Both corners included, as a room's stored rectangles.
    struct Rect {
        LevelCell bottomLeft, upperRight;
    };
    struct Room {
        std::string name;
        // The room's cells as row runs; runs of equal extent on consecutive rows are merged.
        std::vector<Rect> rects;
        // Every cell of the room, floor and cover, by rows from z = 0.
        std::vector<LevelCell> cells;
        // The doors next to the room, in the order of `doors` below.
        std::vector<size_t> doors;
    };
    struct Door {
        LevelCell cell;
        // The rooms on its sides (one for an outer door, more for an inner one), in room order.
        std::vector<size_t> rooms;
        // Yard cells beside the door: an outer door has at least one.
        std::vector<LevelCell> yardSides;
        bool isOuter() const { return !yardSides.empty(); }
    };

    static LevelBuilderRooms Find(const LevelBuilderGrid& grid);

    std::vector<Room> rooms;
    std::vector<Door> doors;
    std::vector<LevelCell> yard;

    // The room of a cell, or -1 (yard, wall, door).
    int32_t roomOf(LevelCell c) const;
    bool isYard(LevelCell c) const;

private:
    int32_t width_ = 0;
    // Per cell: the room index, -2 for the yard, -1 otherwise.
    std::vector<int32_t> regionOf_;
};
