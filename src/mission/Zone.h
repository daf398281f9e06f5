#pragma once
#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "grid/GridManager.h"

class Character;
class GridCell;

// A set of axis-aligned rectangles of grid cells, both corner cells included. The stored form is the two
// coordinate arrays; the corner cells and the bounds are derived when the level starts.
class Zone : public engine::Component {
public:
    int32_t quads = 0;
    std::vector<GridCell*> bottomLeftCell;
    std::vector<GridCell*> upperRightCell;
    engine::Vector3 centerPosition;
    int32_t gridWidth = 0;
    int32_t gridHeight = 0;
    std::vector<engine::Vector2> bottomLeftCellVec;
    std::vector<engine::Vector2> upperRightCellVec;

    template <class S, class V>
    static void VisitFields(S& s, V& visit) {
        visit("bottomLeftCellVec", s.bottomLeftCellVec);
        visit("upperRightCellVec", s.upperRightCellVec);
    }

    // The level's first grid (the scene's grid manager before one has registered); none without a grid.
    const GridManager::Grid* MyGrid() const;
    GridCell* getBottomLeft(size_t index) const;
    GridCell* getUpperRight(size_t index) const;
    bool IsCellWithinZone(int32_t x, int32_t z);
    bool IsCellWithinZone(const GridCell& cell) {
        return IsCellWithinZone(cell.xCoordinate, cell.zCoordinate);
    }
    bool IsCharacterInZone(const Character& character);
    std::vector<GridCell*> allCellsInZone();

    // Authoring: rebuild every zone's stored coordinates from its corner cells, or the cells from the stored
    // coordinates.
    static void SaveInternalZoneData();
    static void LoadInternalZoneData();

    // Stored cell coordinates beyond this (or not numbers) are refused: far outside any grid, they would
    // overflow the integer cell arithmetic.
    static constexpr float kMaxCellCoordinate = 1000000.0f;
    static bool IsCellCoordinate(engine::Vector2 stored);

    // Counts every change of any zone's rectangles or of the room list, so cell-to-room caches know to
    // rebuild.
    static uint64_t layoutVersion() { return layoutVersion_; }
    static void layoutChanged() { ++layoutVersion_; }

    // Calls fn(x, z) for every cell of every rectangle that lies inside a grid of the given size: rectangle
    // by rectangle, x outside, z inside. A cell in two rectangles comes twice.
    template <class Fn>
    void forEachCell(int32_t cellsWide, int32_t cellsLong, Fn fn) const;

protected:
    void Start() override;
    // Resolves the corner cells and the bounds (the zone start).
    void resolve();

private:
    struct Rect {
        int32_t x0, z0, x1, z1;
    };
    // The rectangle of two stored corners; an empty one outside every grid when a corner is refused.
    static Rect rectOf(engine::Vector2 low, engine::Vector2 high);
    // Drops the rectangles with a refused corner, logging each.
    void refuseOutOfRangeCorners();
    bool rectsResolved() const { return resolved_ && rects_.size() == bottomLeftCellVec.size(); }
    void resolveRects();

    std::vector<Rect> rects_;
    bool resolved_ = false;
    static inline uint64_t layoutVersion_ = 1;
};

template <class Fn>
void Zone::forEachCell(int32_t cellsWide, int32_t cellsLong, Fn fn) const {
    size_t count = std::min(bottomLeftCellVec.size(), upperRightCellVec.size());
    for (size_t i = 0; i < count; ++i) {
        Rect r = rectOf(bottomLeftCellVec[i], upperRightCellVec[i]);
        for (int32_t x = std::max(r.x0, 0); x <= r.x1 && x < cellsWide; ++x)
            for (int32_t z = std::max(r.z0, 0); z <= r.z1 && z < cellsLong; ++z) fn(x, z);
    }
}
