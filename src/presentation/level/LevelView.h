#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "grid/GridManager.h"

class LevelDoor;
namespace engine {
class Object;
}

// The drawn level: the grid's floor, walls and cover as a few static meshes under one object, and one
// LevelDoor object per door cell. Built once at the battle's set-up from the grid, windowed and headless
// alike (the meshes are data); it never writes the battle's state.
//
// The whole-level parts are the level's shape; what is drawn is the same geometry cut into squares and
// batched per material under kBatches, without the box faces pressed together and with flat runs joined,
// so a large level costs the rasteriser a fraction of the triangles and the camera culls the squares out
// of view. The parts' own renderers are off.
class LevelView : public engine::Component {
public:
    static constexpr const char* kObjectName = "Level View";
    // The parts' object names under the view, and the materials they draw with.
    static constexpr const char* kFloor = "Level Floor";
    static constexpr const char* kWalls = "Level Walls";
    static constexpr const char* kCover = "Level Cover";
    static constexpr const char* kLowCover = "Level Low Cover";
    static constexpr const char* kBatches = "Level Batches";

    std::vector<engine::Ref<LevelDoor>> doors;

    // Builds the view of the current grid (once per scene: a second call returns the first view); none
    // without a grid, with a warning.
    static LevelView* Install();
    // The code-built materials "Level/..." by name, so recipes are not needed.
    static void RegisterMaterials();

private:
    void build();
    void buildBatches(const GridManager::Grid& grid);
};
