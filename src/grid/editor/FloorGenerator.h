#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/random/MersenneTwister.h"
#include "engine/render/Texture.h"
#include "grid/Coordinates.h"
#include "grid/editor/FloorGeneratorTypes.h"

class FunChunk;

// Orders block coordinates for the generator's maps (x first, then y).
struct CoordinatesLess {
    bool operator()(const Coordinates& a, const Coordinates& b) const {
        return a.x != b.x ? a.x < b.x : a.y < b.y;
    }
};

// The level generator: lays a walk of chunk blocks over a 3 x 3 block grid (the critical path), hangs side
// rooms off it, works out which openings each block needs, and for every block places a copy of a chunk
// template of that kind, turned to fit, under its own object while stamping the chunk's turned tile layout
// into one colour image of the floor. Every draw after the seed comes from its own generator, so the same
// seed and the same template list give the same floor.
class FloorGenerator : public engine::Component {
public:
    static constexpr int kBlockPixels = 16;
    // Blocks are this far apart, so neighbours share their edge row or column of tiles.
    static constexpr int kBlockSpacing = 15;

    GenParameters generationParameters;
    // Make a fresh seed of sixteen digits for each generation; otherwise use `seed`.
    bool randSeed = true;
    // The seed to use, and after a generation the sixteen characters used.
    std::string seed;
    // Every IntRange, FloatRange and CoinFlip counts one roll (an IntRange that draws counts two).
    int32_t funRolls = 0;
    engine::MersenneTwister mt;

    engine::Color cFloor{1, 1, 1, 1};
    engine::Color cWall{0, 0, 0, 1};
    engine::Color cBlocker{1, 0, 0, 1};
    engine::Color cHalfCover{0, 1, 0, 1};
    engine::Color cImpassable{0, 0, 1, 1};
    engine::Color cDoor{1, 1, 0, 1};
    engine::Color cBlank{1, 0, 1, 1};

    // The chunk templates; their order is part of what a seed reproduces.
    std::vector<engine::Ref<FunChunk>> chunkBlueprints;

    std::array<ChunkCardinalDir, 4> rotationAttemptOrder{};
    std::vector<Coordinates> usedCoordinates;
    std::map<Coordinates, ChunkConnections, CoordinatesLess> connectionRequirements;
    std::map<Coordinates, ChunkOrientation, CoordinatesLess> connectionOrientations;
    Coordinates startBlock, endBlock;
    std::vector<Coordinates> criticalPath;
    std::vector<Coordinates> sideRooms;
    // The path block each side room hangs off, in the coordinates before the shift.
    std::vector<Coordinates> sideRoomRoots;
    int32_t highX = 0, highY = 0;

    // One whole generation; the floor image, named "rand" and the seed.
    engine::Texture GenerateBrevaneLevel();

    void NewSeed();
    void GenerateCriticalPath();
    void GenerateSideRooms();
    void GenerateConnectionRequirements();
    void ShiftCoordinates();
    void LoadChunksIntoTexture(engine::Texture& tex);

    int32_t IntRange(int32_t min, int32_t maxExclusive);
    float FloatRange(float min, float max);
    bool CoinFlip();
    template <class T>
    std::vector<T>& Shuffle(std::vector<T>& list) {
        int32_t n = int32_t(list.size());
        while (n > 1) {
            int32_t k = IntRange(0, n);
            --n;
            std::swap(list[size_t(k)], list[size_t(n)]);
        }
        return list;
    }
    void RefreshRotAttemptOrder();

    static Coordinates GetCoordsFromCellWithDir(Coordinates coords, ChunkCardinalDir dir);
    engine::Color TileTypeToColor(TileType t) const;
    TileType ColorToTileType(engine::Color c) const;

    // The editor's drawing of the last layout: a sphere per critical-path block (the first blue, the others
    // green), then a red one per side room, at (x, 0, y) in block units.
    struct GizmoSphere {
        engine::Vector3 centre;
        float radius;
        engine::Color color;
    };
    std::vector<GizmoSphere> DrawGizmos() const;

    // Makes the chunk component types known to the engine, so their objects can be copied.
    static void RegisterChunkTypes();

private:
    bool isUsed(Coordinates c) const;
};
