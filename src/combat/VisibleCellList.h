#pragma once
#include <cstddef>
#include <initializer_list>
#include <vector>

class GridCell;

// The cells a character sees, in the order the sight scan listed them, with a lookup kept in step: "is this
// cell seen" is asked for every character looked at, every tick, and a walk of the list was most of its
// cost. Every change goes through this class, so the lookup cannot fall behind the list.
class VisibleCellList {
public:
    VisibleCellList() = default;
    VisibleCellList(std::vector<GridCell*> cells) { assign(std::move(cells)); }
    VisibleCellList(std::initializer_list<GridCell*> cells) { assign(std::vector<GridCell*>(cells)); }
    VisibleCellList& operator=(std::vector<GridCell*> cells) {
        assign(std::move(cells));
        return *this;
    }
    VisibleCellList& operator=(std::initializer_list<GridCell*> cells) {
        assign(std::vector<GridCell*>(cells));
        return *this;
    }

    // Refills the list in place, keeping its storage: fill(cells) gets the emptied list and leaves in it
    // distinct cells, in order.
    template <class Fill>
    void refill(Fill fill) {
        cells_.clear();
        fill(cells_);
        rebuild();
    }
    void push_back(GridCell* cell);
    void clear();
    bool contains(const GridCell* cell) const;

    const std::vector<GridCell*>& cells() const { return cells_; }
    std::vector<GridCell*>::const_iterator begin() const { return cells_.begin(); }
    std::vector<GridCell*>::const_iterator end() const { return cells_.end(); }
    size_t size() const { return cells_.size(); }
    bool empty() const { return cells_.empty(); }

private:
    void assign(std::vector<GridCell*> cells);
    void rebuild();
    void insertKey(const GridCell* cell);

    std::vector<GridCell*> cells_;
    // Open addressing on the cell's address; the size is a power of two at least twice the entries.
    std::vector<const GridCell*> slots_;
};
