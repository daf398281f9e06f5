#pragma once
#include <cstdint>

// Bit masks of the scene layers the battle casts rays against: 8 passable grid cells, 9 environment,
// 10 friendly characters, 11 enemy characters, 12 impassable grid cells, 13 obstructions, 14 enemy
// targets, 16 room overheads.
struct LayerMasks {
    static constexpr int32_t onlyPassableGrid = 256;
    static constexpr int32_t onlyImpassableGrid = 4096;
    static constexpr int32_t grid = 4352;
    static constexpr int32_t environment = 512;
    static constexpr int32_t environmentAndObstructions = 8704;
    static constexpr int32_t environmentAndObstructionsAndImpassable = 12800;
    static constexpr int32_t friendlyCharacters = 1024;
    static constexpr int32_t enemyCharacters = 2048;
    static constexpr int32_t allGrid = 4352;
    static constexpr int32_t enemyOrPassableGrid = 2304;
    static constexpr int32_t friendlyOrPassableGrid = 1280;
    static constexpr int32_t allCharactersAllGrid = 7424;
    // Every layer but the passable grid cells.
    static constexpr int32_t allSolidObjects = -257;
    static constexpr int32_t enemyTargets = 16384;
    static constexpr int32_t roomOverheads = 65536;
};
