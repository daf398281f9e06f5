#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

class GridCell;

// The cell markers a planning tool shows (the cells a waypoint may take, the cells a view preview sees):
// the cells, and the marker the battle's view drew for each. Setting other cells hides the markers of the
// old ones; clear() hides them all, and so does the end of the tool. A copy starts with none shown.
class CellMarkers {
public:
    // The marker kinds, as the view's cell markers number them.
    enum Type : int32_t { AllowedMove = 0, AllowedView = 4 };
    // Markers float this far above a cell's point.
    static constexpr float allowedCellYOffset = 0.1f;

    explicit CellMarkers(Type type) : type_(type) {}
    CellMarkers(const CellMarkers& other) : type_(other.type_) {}
    CellMarkers& operator=(const CellMarkers&) = delete;
    ~CellMarkers() { clear(); }

    CellMarkers& operator=(const std::vector<GridCell*>& cells);
    void push_back(GridCell* cell);
    void clear();

    bool empty() const { return cells_.empty(); }
    size_t size() const { return cells_.size(); }
    const std::vector<GridCell*>& cells() const { return cells_; }

private:
    Type type_;
    std::vector<GridCell*> cells_;
    std::vector<int32_t> indices_;
};
