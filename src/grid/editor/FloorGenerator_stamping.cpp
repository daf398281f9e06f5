// The level generator's whole run: placing the chunk copies and stamping their turned layouts into the
// floor image, and the tile colour table.
#include <chrono>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Object.h"
#include "engine/log/Log.h"
#include "engine/math/Quaternion.h"
#include "grid/editor/ChunkVariationPiece.h"
#include "grid/editor/FloorGenerator.h"
#include "grid/editor/FunChunk.h"

namespace {
// Colours compare as the engine compares them: equal when their squared difference is below 1e-10.
bool sameColor(engine::Color a, engine::Color b) {
    float dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b, da = a.a - b.a;
    // A single channel that is off by 1/255 gives about 1.5e-5, far above the limit, so two
    // neighbouring 8-bit shades still count as different colours and only float rounding is
    // forgiven.
    return dr * dr + dg * dg + db * db + da * da < 9.99999944e-11f;
}

// The angle must stay 90 times the quarter turns FunChunk uses for the same orientation. If the
// two disagreed, the model would face another way than its stamped tiles.
float turnDegrees(ChunkOrientation o) {
    switch (o) {
        case ChunkOrientation::Left:
            return 90.0f;
        case ChunkOrientation::Backwards:
            return 180.0f;
        case ChunkOrientation::Right:
            return 270.0f;
        case ChunkOrientation::Straight:
            break;
    }
    return 0.0f;
}
}  // namespace

void FloorGenerator::RegisterChunkTypes() {
    engine::ComponentRegistry::Register<FunChunk>("FunChunk");
    engine::ComponentRegistry::Register<ChunkVariationPiece>("ChunkVariationPiece");
}

engine::Texture FloorGenerator::GenerateBrevaneLevel() {
    RegisterChunkTypes();
    // LoadChunksIntoTexture parents its copies to this object, so emptying the children removes
    // the previous run's chunks. The loop ends only because each destroyed child leaves the child
    // list at once.
    engine::Object* self = gameObject();
    while (self->childCount() > 0) engine::Object::DestroyImmediate(self->GetChild(self->childCount() - 1));
    // Timed for the log only; the result never depends on it.
    auto began = std::chrono::steady_clock::now();

    NewSeed();
    GenerateCriticalPath();
    GenerateSideRooms();
    GenerateConnectionRequirements();
    ShiftCoordinates();

    // The size comes from highX and highY, so the image is made after the placement steps. It
    // starts out in cBlank, the colour a block without a template keeps.
    engine::Texture image(highX, highY, cBlank.ToColor32());
    LoadChunksIntoTexture(image);

    // Counts in units of 100 ns, 10000 to the millisecond: 25,000,000 ns become 250,000 ticks and
    // are logged as 25 ms.
    auto ticks =
        std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - began)
            .count() /
        100;
    engine::Log::Info("time: " + std::to_string(float(ticks) / 10000.0f) + "ms");
    image.name = "rand" + seed;
    image.Apply();
    return image;
}

void FloorGenerator::LoadChunksIntoTexture(engine::Texture& tex) {
    for (Coordinates block : usedCoordinates) {
        ChunkConnections kind = connectionRequirements[block];
        ChunkOrientation o = connectionOrientations[block];
        // Shuffling a copy and taking the first template of the right kind picks at random among
        // the matching ones, while chunkBlueprints keeps its own order.
        std::vector<engine::Ref<FunChunk>> shuffled = chunkBlueprints;
        Shuffle(shuffled);
        const FunChunk* blueprint = nullptr;
        for (const engine::Ref<FunChunk>& candidate : shuffled) {
            const FunChunk* c = candidate.get();
            if (c && c->connections == kind) {
                blueprint = c;
                break;
            }
        }
        if (!blueprint) continue;  // no template of this kind: the block stays blank

        engine::Object* copy =
            engine::Object::Instantiate(*blueprint->gameObject(), engine::Vector3(0, 2000, 0),
                                        engine::Quaternion::identity(), gameObject());
        copy->SetActive(true);
        engine::Transform& t = copy->transform();
        t.setRotation(engine::Quaternion::Euler(0, turnDegrees(o), 0));
        // The chunk turns about its middle. Its tiles run from 0 to 15, so the middle lies 7.5
        // past the block's first tile, and the same offset serves all four orientations.
        t.setPosition(engine::Vector3(kBlockSpacing * block.x + 7.5f, 0, kBlockSpacing * block.y + 7.5f));

        // From here on the copy is used, not the template: laying out stores the orientation in
        // the chunk and switches its pieces on or off. A chunk without layouts keeps its model in
        // the scene but stamps no tiles.
        FunChunk* chunk = copy->GetComponent<FunChunk>();
        if (!chunk || chunk->layouts.empty()) continue;
        // The index must stay below the layout count, because OrientedLayout does not check it.
        // The same index goes to ToggleVariations, so the visible pieces belong to the stamped
        // tiles.
        int32_t layout = IntRange(0, int32_t(chunk->layouts.size()));
        engine::Texture tiles = chunk->OrientedLayout(o, layout);
        chunk->ToggleVariations(layout);
        // Neighbours share an edge line; the block stamped later wins it.
        for (int i = 0; i < FunChunk::kSize; ++i)
            for (int n = FunChunk::kSize - 1; n >= 0; --n)
                tex.SetPixel(kBlockSpacing * block.x + i, kBlockSpacing * block.y + n, tiles.GetPixel(i, n));
    }
}

// Both door kinds share one colour, so the image does not record whether a door is open.
engine::Color FloorGenerator::TileTypeToColor(TileType t) const {
    switch (t) {
        case TileType::Floor:
            return cFloor;
        case TileType::OpenDoor:
        case TileType::ClosedDoor:
            return cDoor;
        case TileType::Wall:
            return cWall;
        case TileType::FullCover:
            return cBlocker;
        case TileType::HalfCover:
            return cHalfCover;
        case TileType::Impassable:
            return cImpassable;
        case TileType::Blank:
            break;
    }
    return cBlank;
}

// Reverses TileTypeToColor except for doors: OpenDoor becomes cDoor and comes back as ClosedDoor.
// An unknown colour reads as Blank. The tests run in order, so if two tile colours were equal the
// earlier one would win.
TileType FloorGenerator::ColorToTileType(engine::Color c) const {
    if (sameColor(c, cBlank)) return TileType::Blank;
    if (sameColor(c, cDoor)) return TileType::ClosedDoor;
    if (sameColor(c, cFloor)) return TileType::Floor;
    if (sameColor(c, cBlocker)) return TileType::FullCover;
    if (sameColor(c, cHalfCover)) return TileType::HalfCover;
    if (sameColor(c, cImpassable)) return TileType::Impassable;
    if (sameColor(c, cWall)) return TileType::Wall;
    return TileType::Blank;
}

// Positions are block coordinates, one unit a block, not tiles. A radius of 0.4 leaves a gap of
// 0.2 between neighbours. The start of the critical path is blue, the rest of it green, and side
// rooms are red.
std::vector<FloorGenerator::GizmoSphere> FloorGenerator::DrawGizmos() const {
    std::vector<GizmoSphere> spheres;
    for (size_t i = 0; i < criticalPath.size(); ++i) {
        engine::Color color = i == 0 ? engine::Color(0, 0, 1, 1) : engine::Color(0, 1, 0, 1);
        spheres.push_back({{float(criticalPath[i].x), 0, float(criticalPath[i].y)}, 0.4f, color});
    }
    for (Coordinates room : sideRooms)
        spheres.push_back({{float(room.x), 0, float(room.y)}, 0.4f, {1, 0, 0, 1}});
    return spheres;
}
