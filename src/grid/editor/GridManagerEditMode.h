#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "grid/Coordinates.h"

namespace engine {
class Material;
class Object;
}  // namespace engine

// The grid the level editor edits: one tile colour per cell, shown as one block per cell over a floor quad.
// A block's material and height show its cell's kind (open floor sinks below the floor, half cover rests
// low, penetrable cover at half height, full cover and doors stand high); highlighted cells float at half
// height in the selection material. Blocks move to their heights at `dropSpeed`, so every change animates.
class GridManagerEditMode : public engine::Component {
public:
    static constexpr const char* kBlocksParent = "BlocksParent";
    static constexpr const char* kFloor = "Floor";
    static constexpr int kFloorLayer = 8;  // the pointer's ray sees this layer only

    std::vector<engine::Ref<engine::Object>> decoBlocks;  // index x + z * width
    std::vector<engine::Color> colors;
    int32_t width = 0, height = 0;
    float dropSpeed = 45;
    engine::Ref<engine::Object> floorMesh;
    engine::Ref<engine::Object> decoBlocksParent;
    std::shared_ptr<engine::Material> fullCover, halfCover, doorMat, penetratable, selected;
    std::vector<Coordinates> currentlySelectedCells;

    template <class S, class V>
    static void VisitFields(S& s, V& visit) {
        visit("dropSpeed", s.dropSpeed);
    }

    // Builds the grid from one colour per cell; a colour that is no tile colour is open floor. Call once per
    // scene: opening another level reloads the scene.
    void GenerateGridFromTexture2D(const std::vector<engine::Color>& _colors, int32_t mWidth, int32_t mHeight,
                                   const std::string& mName);
    // Sets a cell's colour from a tile code 0, 1, 2, 3, 4 or 6; any other code, and a cell off the grid,
    // change nothing. The block's material follows at the next SetBlockColor(s).
    void SetCoordinateToValue(Coordinates c, int32_t val);
    // The tile code of a cell, or -1 off the grid.
    int32_t ValueAt(Coordinates c) const;
    void SetBlockColor(int32_t i);
    void SetBlockColors();
    std::string GetLevelString() const;
    void ToggleRenderers();
    int32_t IFromXZ(int32_t x, int32_t z) const { return x == -1 && z == -1 ? -1 : x + z * width; }
    void XZFromI(int32_t i, int32_t& x, int32_t& z) const {
        x = i % width;
        z += i / width;
    }
    bool blocksShown() const;
    // The height a block moves to for its colour, unhighlighted.
    static float HeightOf(engine::Color c);

protected:
    void Awake() override;
    void Update() override;

private:
    void makeMaterials();
    engine::Object* makeFloor();
};
