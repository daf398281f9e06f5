/*
 * Keeps a route as a list of placements in walking order, with the end of the list as the mover's
 * goal. Routes grow at the back through AddPlace and AddCellsFromPath and are cut back with
 * removeLastCell. The inline accessors read the list directly, without checking its length, so
 * callers test Length() first.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "grid/CharacterPlacement.h"

class GridCell;

// A move described cell by cell: placements in walking order and the indices whose facing is fixed (frame
// points, sorted, no duplicates). Every change of shape or frame points recomputes the facings. A copy shares
// the two lists with its original.
class CharacterPlacementPath {
public:
    using Placements = std::vector<std::shared_ptr<CharacterPlacement>>;

    CharacterPlacementPath();

    std::shared_ptr<Placements> placements;
    std::shared_ptr<std::vector<int32_t>> framePoints;
    GridCell* claimedCell = nullptr;

    std::shared_ptr<CharacterPlacementPath> Copy() const;
    // Keeps everything as it is.
    void Clear() {}
    void AddPlace(std::shared_ptr<CharacterPlacement> placement);
    void AddCellsFromPath(const CharacterPlacementPath& otherPath);
    void AddCellsFromPath(const CharacterPlacementPath& otherPath, float direction);
    void AddAtBeginning(std::shared_ptr<CharacterPlacement> placement);

    // Needs at least one placement, because back() on an empty vector is undefined; lastPlacement
    // has the same precondition.
    GridCell* lastCell() const { return placements->back()->cell; }
    const std::shared_ptr<CharacterPlacement>& lastPlacement() const { return placements->back(); }
    // Needs two placements or more. With one, size() - 2 wraps round to a huge unsigned index and
    // the read runs far outside the list.
    GridCell* secondLastCell() const { return (*placements)[placements->size() - 2]->cell; }
    const std::shared_ptr<CharacterPlacement>& secondLastPlacement() const {
        return (*placements)[placements->size() - 2];
    }
    int32_t Length() const { return int32_t(placements->size()); }
    float physicalLength() const;
    void removeLastCell(bool showActive = false);
    void removeFirstCell();
    // Valid indices run from 0 to Length() - 1. A negative result of indexOfCellInPath means the
    // cell is not on the path and must not be passed on here, since the cast would turn it into a
    // huge index.
    GridCell* getCell(int32_t index) const { return (*placements)[size_t(index)]->cell; }
    const std::shared_ptr<CharacterPlacement>& getPlacement(int32_t index) const {
        return (*placements)[size_t(index)];
    }
    std::shared_ptr<CharacterPlacement> getPlacement(const GridCell* cell) const;
    bool isCellOnPath(const GridCell* cell) const { return indexOfCellInPath(cell) >= 0; }
    int32_t indexOfCellInPath(const GridCell* cell) const;
    bool isSecondToLastCell(const GridCell* cell) const;

    void makeFramePoint(int32_t index, bool showNode);
    void makeFramePoint(const CharacterPlacement& placement, bool showNode);
    void makeFramePoint(int32_t index, float rotation);
    void removeFramePoint(int32_t index);
    void removeFramePoint(const CharacterPlacement& placement);
    void recalculateRotations();
    float rateSimilarity(const CharacterPlacementPath& otherPath) const;
    void claimLastCell();

private:
    bool isFramePoint(int32_t index) const;
    void addFramePoint(int32_t index);
};
