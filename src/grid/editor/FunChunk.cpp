#include "grid/editor/FunChunk.h"

#include "engine/core/CloneMap.h"
#include "engine/core/Object.h"
#include "grid/editor/ChunkVariationPiece.h"

namespace {
int quarterTurns(ChunkOrientation o) {
    switch (o) {
        case ChunkOrientation::Left:
            return 1;
        case ChunkOrientation::Backwards:
            return 2;
        case ChunkOrientation::Right:
            return 3;
        case ChunkOrientation::Straight:
            break;
    }
    return 0;
}
}  // namespace

engine::Texture FunChunk::OrientedLayout(ChunkOrientation o, int layout) {
    orientation = o;
    const engine::Texture& source = layouts[size_t(layout)];
    engine::Texture turned = source;
    for (int k = quarterTurns(o); k > 0; --k) {
        engine::Texture before = turned;
        for (int x = 0; x < kSize; ++x)
            for (int y = 0; y < kSize; ++y) turned.SetPixel(x, y, before.GetPixel(kSize - 1 - y, x));
    }
    return turned;
}

void FunChunk::ToggleVariations(int layout) {
    for (const engine::Ref<ChunkVariationPiece>& piece : chunkVariationPieces) {
        ChunkVariationPiece* p = piece.get();
        if (!p) continue;
        bool included =
            size_t(layout) < p->variationsIncluded.size() && p->variationsIncluded[size_t(layout)];
        p->gameObject()->SetActive(included);
    }
}

ChunkSide FunChunk::GetReorientedWallType(ChunkCardinalDir dir) const {
    // Sides in the order north, east, south, west: each quarter turn moves every side one step on, the
    // same way the layout and the model turn, so the world side `dir` shows the drawn side that many steps
    // back.
    const ChunkSide drawn[4] = {northSide, eastSide, southSide, westSide};
    int world = 0;
    switch (dir) {
        case ChunkCardinalDir::North:
            world = 0;
            break;
        case ChunkCardinalDir::East:
            world = 1;
            break;
        case ChunkCardinalDir::South:
            world = 2;
            break;
        case ChunkCardinalDir::West:
            world = 3;
            break;
    }
    return drawn[(world - quarterTurns(orientation) + 4) % 4];
}

void FunChunk::OnCloned(const engine::CloneMap& map) {
    for (engine::Ref<ChunkVariationPiece>& piece : chunkVariationPieces) map.Remap(piece);
}
