/*
 * Keeps a hash table of cell addresses in step with the ordered list, adding a single key where
 * there is room and laying the table out anew when it must grow or the list is replaced.
 */
#include "combat/VisibleCellList.h"

void VisibleCellList::assign(std::vector<GridCell*> cells) {
    if (cells == cells_) return;  // the lookup stands
    cells_ = std::move(cells);
    rebuild();
}

void VisibleCellList::push_back(GridCell* cell) {
    cells_.push_back(cell);
    // Keeps the table at most half full: with 16 slots the ninth cell gives 18 > 16, and the table
    // grows to 32.
    if (cells_.size() * 2 > slots_.size())
        rebuild();
    else
        insertKey(cell);
}

void VisibleCellList::clear() {
    cells_.clear();
    // The size stays the same, so mask_ still fits.
    slots_.assign(slots_.size(), nullptr);
}

void VisibleCellList::rebuild() {
    size_t capacity = 16;
    while (capacity < cells_.size() * 2) capacity *= 2;
    slots_.assign(capacity, nullptr);
    mask_ = capacity - 1;
    for (const GridCell* cell : cells_) insertKey(cell);
}

void VisibleCellList::insertKey(const GridCell* cell) {
    if (!cell) return;  // a null entry is never looked up
    // The probe ends because the table keeps free slots.
    for (size_t i = slotOf(cell, mask_);; i = (i + 1) & mask_) {
        if (slots_[i] == cell) return;
        if (!slots_[i]) {
            slots_[i] = cell;
            return;
        }
    }
}
