#pragma once

namespace engine {
class BoxCollider;
}
class GridManager;

// The ground under a level's grid as the physics casts see it: a slab one cell thick whose top lies at the
// height of the grid's first cell, covering every cell of grid 0 to its outer edges, on the passable-grid
// layer. The pointer's ray against that layer finds the ground point, and so the cell, under the pointer.
// Walls, cover and doors bring colliders of their own on their layers.
namespace GridGround {
constexpr int kLayer = 8;  // the passable-grid layer; mask 256 sees it
constexpr const char* kObjectName = "Ground";

// Makes the ground a child of the manager's object, or refits the one made before to the grid's current
// size and placement. Without a grid there is nothing to fit: none.
engine::BoxCollider* Fit(GridManager& manager);
}  // namespace GridGround
