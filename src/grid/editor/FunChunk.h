#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/Texture.h"
#include "grid/Coordinates.h"
#include "grid/editor/FloorGeneratorTypes.h"

class ChunkVariationPiece;

// A chunk template of the level generator: a 16 x 16 tile room piece with its alternative layouts, drawn in
// the straight orientation, and what each of its sides is.
class FunChunk : public engine::Component {
public:
    static constexpr int kSize = 16;

    ChunkSide westSide = ChunkSide::Nothing;
    ChunkSide eastSide = ChunkSide::Nothing;
    ChunkSide northSide = ChunkSide::Nothing;
    ChunkSide southSide = ChunkSide::Nothing;
    ChunkConnections connections = ChunkConnections::Single;
    // The orientation the chunk was last laid out in (OrientedLayout sets it).
    ChunkOrientation orientation = ChunkOrientation::Straight;
    Coordinates coords;
    // One tile a pixel, in the generator's tile colours; at least one.
    std::vector<engine::Texture> layouts;
    std::vector<engine::Ref<ChunkVariationPiece>> chunkVariationPieces;

    // The layout turned to `o` (the north edge goes east with each quarter turn left); remembers `o`.
    engine::Texture OrientedLayout(ChunkOrientation o, int layout);
    // Shows the variation pieces that belong to `layout` and hides the others.
    void ToggleVariations(int layout);
    // What the chunk has on side `dir` of the world, turned as it is.
    ChunkSide GetReorientedWallType(ChunkCardinalDir dir) const;

protected:
    void OnCloned(const engine::CloneMap& map) override;
};
