#pragma once
#include <cstdint>

#include "grid/IntSlideyRange.h"

// The tile kinds of a chunk layout and of the floor image the level generator stamps.
enum class TileType : int32_t {
    Floor = 0,
    OpenDoor = 1,
    ClosedDoor = 2,
    Wall = 3,
    FullCover = 4,
    HalfCover = 5,
    Impassable = 6,
    Blank = 7
};

// What one side of a chunk is.
enum class ChunkSide : int32_t { OtherChunk = 0, Nothing = 1, Door = 2, Hall = 3 };

// How far a chunk is turned from the way its layouts are drawn (Left: a quarter turn, north towards east).
enum class ChunkOrientation : int32_t { Straight = 0, Backwards = 1, Left = 2, Right = 3 };

enum class ChunkCardinalDir : int32_t { North = 0, South = 1, West = 2, East = 3 };

// The kind of chunk a block needs, by the blocks around it. Drawn straight, a chunk opens: Single to the
// south; Hall north and south; Elbow north and east; TJunction north, east and south; Crossroads everywhere.
enum class ChunkConnections : int32_t { Single = 0, Hall = 1, Elbow = 2, TJunction = 3, Crossroads = 4 };

// The generator's ranges. Both ends are inclusive; the path length is clamped to 1..9 before use.
struct GenParameters {
    IntSlideyRange criticalPathLength{1, 9};
    IntSlideyRange sideRooms{0, 0};
};
