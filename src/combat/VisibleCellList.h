#pragma once
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <vector>

class GridCell;

// The cells a character sees, in the order the sight scan listed them, with a lookup kept in step: "is this
// cell seen" is asked for every character looked at, every tick, and a walk of the list was most of its
// cost. Every change goes through this class, so the lookup cannot fall behind the list.
class VisibleCellList {
public:
    VisibleCellList() = default;
    // Copied, never moved: a moved-from table would leave its mask behind.
    VisibleCellList(const VisibleCellList&) = default;
    VisibleCellList& operator=(const VisibleCellList&) = default;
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
    // A list that came out as it was keeps its lookup: a character looking again from where he stood, or
    // toward where he looked, often sees what he saw.
    template <class Fill>
    void refill(Fill fill) {
        cells_.swap(previous_);
        cells_.clear();
        fill(cells_);
        if (cells_ != previous_) rebuild();
    }
    void push_back(GridCell* cell);
    void clear();
    // Inline: asked for every character looked at, every tick.
    bool contains(const GridCell* cell) const {
        if (!cell || !mask_) return false;
        const GridCell* const* slots = slots_.data();
        for (size_t i = slotOf(cell, mask_);; i = (i + 1) & mask_) {
            if (slots[i] == cell) return true;
            if (!slots[i]) return false;
        }
    }

    const std::vector<GridCell*>& cells() const { return cells_; }
    std::vector<GridCell*>::const_iterator begin() const { return cells_.begin(); }
    std::vector<GridCell*>::const_iterator end() const { return cells_.end(); }
    size_t size() const { return cells_.size(); }
    bool empty() const { return cells_.empty(); }

private:
    static size_t slotOf(const GridCell* cell, size_t mask) {
        const uint64_t h = uint64_t(reinterpret_cast<uintptr_t>(cell)) * 0x9E3779B97F4A7C15ull;
        return size_t(h >> 32) & mask;
    }
    void assign(std::vector<GridCell*> cells);
    void rebuild();
    void insertKey(const GridCell* cell);

    std::vector<GridCell*> cells_;
    // The list before the last refill, its storage kept for the next one.
    std::vector<GridCell*> previous_;
    // Open addressing on the cell's address; the size is a power of two at least twice the entries.
    std::vector<const GridCell*> slots_;
    // The table's size less one; 0 before it is first laid out.
    size_t mask_ = 0;
};
