#pragma once
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "grid/GridCell.h"
#include "grid/GridCellLanes.h"

// The cells of one grid, row by row, and the lanes their search values live in. Cells made here live side
// by side in one block; a cell made elsewhere can also be put in a slot. A slot may hold no cell: its lanes
// admit nothing.
class GridCellArray {
public:
    explicit GridCellArray(size_t count)
        : block_(std::make_unique<GridCell[]>(count)), entries_(count, nullptr), lanes_(count) {}
    GridCellArray(const GridCellArray&) = delete;
    GridCellArray& operator=(const GridCellArray&) = delete;

    size_t size() const { return entries_.size(); }
    GridCell* operator[](size_t i) const { return entries_[i]; }
    GridCell* const* data() const { return entries_.data(); }
    GridCell* back() const { return entries_.back(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

    // A fresh default cell in slot i, in place of whatever the slot held.
    GridCell* create(size_t i) {
        if (entries_[i] == &block_[i])
            entries_[i] = nullptr;  // rebuilt below: nothing of it needs keeping
        else
            release(i);
        std::destroy_at(&block_[i]);
        std::construct_at(&block_[i]);
        entries_[i] = &block_[i];
        block_[i].bindLanes(&lanes_, i);
        return entries_[i];
    }
    // Puts a cell made elsewhere (or none) in slot i.
    void set(size_t i, std::unique_ptr<GridCell> cell) {
        release(i);
        entries_[i] = cell.get();
        if (!cell) return;
        cell->bindLanes(&lanes_, i);
        extra_.push_back(std::move(cell));
    }
    // Appends a line for each slot whose cell is not bound to it or whose admission traits in the lanes
    // differ from the cell's own values.
    void Validate(std::vector<std::string>& problems) const;

    GridCellLanes& lanes() { return lanes_; }
    const GridCellLanes& lanes() const { return lanes_; }

private:
    // Empties slot i; a cell leaving it takes its values into lanes of its own.
    void release(size_t i) {
        GridCell* old = entries_[i];
        if (!old) return;
        old->bindLanes(nullptr, 0);
        entries_[i] = nullptr;
        lanes_.reset(i);
    }

    std::unique_ptr<GridCell[]> block_;
    std::vector<GridCell*> entries_;
    std::vector<std::unique_ptr<GridCell>> extra_;
    GridCellLanes lanes_;
};
