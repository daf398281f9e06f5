/*
 * Turns rows of text into a parsed level grid, registers it as the current one, and then hands out
 * cells by coordinates or marker and adds rooms. Lookups throw instead of returning null, so a
 * wrong position or marker in a test stops it at once.
 */
#include "support/AsciiGrid.h"

#include <stdexcept>

#include "engine/core/Object.h"
#include "grid/GridText.h"
#include "mission/Room.h"

namespace {
bool isMarker(char c) {
    return (c >= '0' && c <= '9') || c == '@';
}
}  // namespace

AsciiGrid::AsciiGrid(const std::vector<std::string>& rows) {
    std::string text = "rows:\n";
    for (size_t r = 0; r < rows.size(); ++r) {
        std::string row = rows[r];
        for (size_t x = 0; x < row.size(); ++x) {
            if (!isMarker(row[x])) continue;
            // Rows come top first while z grows upwards, so the row index is flipped: with three
            // rows, r = 0 gives z = 2. A repeated marker keeps the place read last.
            markers_[row[x]] = {int(x), int(rows.size() - 1 - r)};
            row[x] = GridText::kFloor;
        }
        text += row + "\n";
    }
    std::string error;
    auto grid = GridText::Parse(text, error);
    if (!grid) throw std::invalid_argument("bad test grid: " + error);
    engine::Object* object = engine::Object::Create("Grid");
    manager_ = object->AddComponent<GridManager>();
    manager_->grids = {std::move(*grid)};
    GridManager::gridManager = manager_;
}

GridCell& AsciiGrid::at(int x, int z) const {
    GridCell* cell = manager_->getCell(x, z);
    if (!cell)
        throw std::out_of_range("no test grid cell at (" + std::to_string(x) + "," + std::to_string(z) + ")");
    return *cell;
}

GridCell& AsciiGrid::marker(char name) const {
    auto it = markers_.find(name);
    if (it == markers_.end()) throw std::out_of_range(std::string("no marker ") + name + " in the test grid");
    return at(it->second.first, it->second.second);
}

Room& AsciiGrid::addRoom(const std::vector<Rect>& rects, const std::vector<std::pair<int, int>>& doors) {
    engine::Object* object = engine::Object::Create("Room " + std::to_string(rooms_.size()));
    // The object stays inactive until the corners, doors and room list are filled in, so
    // activation finds the room complete.
    object->SetActive(false);
    Room* room = object->AddComponent<Room>();
    for (const Rect& r : rects) {
        room->bottomLeftCellVec.push_back({float(r.x0), float(r.z0)});
        room->upperRightCellVec.push_back({float(r.x1), float(r.z1)});
    }
    for (auto [x, z] : doors) room->doorVecs.push_back({float(x), float(z)});
    rooms_.push_back(room);
    Room::setAllRooms(rooms_);
    object->SetActive(true);
    return *room;
}
