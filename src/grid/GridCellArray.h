#pragma once
#include <cstddef>
#include <memory>
#include <vector>

#include "grid/GridCell.h"

// The cells of one grid, row by row. Cells made here live side by side in one block, so that the grid
// searches walk memory in order; a cell made elsewhere can also be put in a slot. A slot may hold no cell.
class GridCellArray {
public:
    explicit GridCellArray(size_t count)
        : block_(std::make_unique<GridCell[]>(count)), entries_(count, nullptr) {}

    size_t size() const { return entries_.size(); }
    GridCell* operator[](size_t i) const { return entries_[i]; }
    GridCell* const* data() const { return entries_.data(); }
    GridCell* back() const { return entries_.back(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

    // A fresh default cell in slot i, in place of whatever the slot held.
    GridCell* create(size_t i) {
        block_[i] = GridCell{};
        if (entries_[i] != &block_[i]) {
            entries_[i] = &block_[i];
            ++inBlock_;
        }
        return entries_[i];
    }
    // Puts a cell made elsewhere (or none) in slot i.
    void set(size_t i, std::unique_ptr<GridCell> cell) {
        if (entries_[i] == &block_[i]) --inBlock_;
        entries_[i] = cell.get();
        if (cell) extra_.push_back(std::move(cell));
    }
    // Whether every slot holds its own cell of the block: then slot i is block()[i], with no look-up.
    bool dense() const { return inBlock_ == entries_.size(); }
    GridCell* block() const { return block_.get(); }

private:
    size_t inBlock_ = 0;
    std::unique_ptr<GridCell[]> block_;
    std::vector<GridCell*> entries_;
    std::vector<std::unique_ptr<GridCell>> extra_;
};
