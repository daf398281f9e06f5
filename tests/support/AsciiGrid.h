#pragma once
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "grid/GridManager.h"

class Room;

// Builds a level grid for a test from rows of the level grid codes (see content/Levels/README.md), top row
// (highest z) first, and registers it as the level's grid. Digits and '@' stand for floor cells that the test
// wants to name: marker('1') is the cell where '1' stands.
//
//   AsciiGrid grid({"#####",
//                   "#1.h#",
//                   "#####"});
//   GridCell& viewer = grid.marker('1');   // (1, 1)
class AsciiGrid {
public:
    struct Rect {
        int x0, z0, x1, z1;
    };

    explicit AsciiGrid(const std::vector<std::string>& rows);

    GridManager& manager() const { return *manager_; }
    GridCell& at(int x, int z) const;
    GridCell& marker(char name) const;
    int width() const { return manager_->grid().cellsWide; }
    int length() const { return manager_->grid().cellsLong; }

    // A room over the rectangles (both corners included) with the given door cells; the level's room list
    // becomes every room added so far, in order.
    Room& addRoom(const std::vector<Rect>& rects, const std::vector<std::pair<int, int>>& doors = {});

private:
    GridManager* manager_ = nullptr;
    std::map<char, std::pair<int, int>> markers_;
    std::vector<Room*> rooms_;
};
