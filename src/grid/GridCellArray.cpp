/*
 * Walks a grid's slots and checks that each cell and its lanes agree, adding one line of text for
 * the first mismatch found in a slot. It repairs nothing, and an empty slot passes while its
 * traits are 0.
 */
#include "grid/GridCellArray.h"

void GridCellArray::Validate(std::vector<std::string>& problems) const {
    for (size_t i = 0; i < entries_.size(); ++i) {
        const GridCell* cell = entries_[i];
        const std::string slot = "slot " + std::to_string(i);
        if (!cell) {
            if (lanes_.traits[i] != 0) problems.push_back(slot + " holds no cell but admits one");
        } else if (cell->lanes_ != &lanes_ || cell->slot_ != i) {
            problems.push_back(slot + ": cell " + cell->ToString() + " is bound elsewhere");
        } else if (lanes_.traits[i] != cell->traits()) {
            problems.push_back(slot + ": the traits of cell " + cell->ToString() + " differ from its values");
        }
    }
}
