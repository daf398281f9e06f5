/*
 * Splits a grid into rooms and yard by flood fill, then ties each door to the regions beside it.
 * Find first labels every floor and cover cell in regionOf_, and only then scans the doors,
 * because a door can border a region that the row scan reaches later. Rooms and doors refer to
 * each other by index into the two public lists, so reordering either list breaks the links.
 */
#include "mission/LevelBuilderRooms.h"

#include <algorithm>
#include <array>

namespace {
// Both are negative, so one test for r >= 0 tells a room index from everything else.
constexpr int32_t kNone = -1, kYard = -2;
constexpr std::array<LevelCell, 4> kSides{{{0, 1}, {0, -1}, {1, 0}, {-1, 0}}};

// The cells of one region from `start` (4-neighbours), and whether it reaches the grid's edge.
std::vector<LevelCell> flood(const LevelBuilderGrid& grid, LevelCell start, std::vector<int32_t>& mark,
                             int32_t id, bool& touchesEdge) {
    std::vector<LevelCell> cells{start};
    mark[size_t(start.z) * size_t(grid.width()) + size_t(start.x)] = id;
    touchesEdge = false;
    // The result list doubles as the queue. The loop goes by index because push_back may move the
    // elements.
    for (size_t i = 0; i < cells.size(); ++i) {
        for (LevelCell d : kSides) {
            const LevelCell n{cells[i].x + d.x, cells[i].z + d.z};
            const char code = grid.at(n);
            // A '_' cell counts as the edge too, so a hole inside the grid makes the region around
            // it yard.
            if (!grid.inside(n) || code == '_') {
                touchesEdge = true;
                continue;
            }
            int32_t& m = mark[size_t(n.z) * size_t(grid.width()) + size_t(n.x)];
            if (m != kNone || !LevelBuilderGrid::IsRoomCell(code)) continue;
            m = id;
            cells.push_back(n);
        }
    }
    // rectsOf needs this order: it finds runs by comparing neighbours in the list.
    std::sort(cells.begin(), cells.end(),
              [](LevelCell a, LevelCell b) { return a.z != b.z ? a.z < b.z : a.x < b.x; });
    return cells;
}

// Row runs of sorted cells, merged upwards where a run repeats the one of the row below.
std::vector<LevelBuilderRooms::Rect> rectsOf(const std::vector<LevelCell>& cells) {
    std::vector<LevelBuilderRooms::Rect> runs;
    for (size_t i = 0; i < cells.size();) {
        size_t j = i;
        while (j + 1 < cells.size() && cells[j + 1].z == cells[i].z && cells[j + 1].x == cells[j].x + 1) ++j;
        runs.push_back({cells[i], cells[j]});
        i = j + 1;
    }
    std::vector<LevelBuilderRooms::Rect> merged;
    // Cells x 1 to 3 on rows 0 and 1 and x 1 to 2 on row 2 give (1,0)-(3,1) and (1,2)-(2,2). A
    // rectangle grows only from the row directly below, so a gap of one row starts a new one.
    for (const auto& run : runs) {
        auto open = std::find_if(merged.begin(), merged.end(), [&](const LevelBuilderRooms::Rect& r) {
            return r.upperRight.z == run.bottomLeft.z - 1 && r.bottomLeft.x == run.bottomLeft.x &&
                   r.upperRight.x == run.upperRight.x;
        });
        if (open != merged.end())
            open->upperRight.z = run.upperRight.z;
        else
            merged.push_back(run);
    }
    return merged;
}
}  // namespace

LevelBuilderRooms LevelBuilderRooms::Find(const LevelBuilderGrid& grid) {
    LevelBuilderRooms out;
    out.width_ = grid.width();
    out.regionOf_.assign(size_t(grid.width()) * size_t(grid.height()), kNone);
    std::vector<int32_t> mark(out.regionOf_.size(), kNone);
    int32_t next = 0;
    for (int32_t z = 0; z < grid.height(); ++z)
        for (int32_t x = 0; x < grid.width(); ++x) {
            if (mark[size_t(z) * size_t(grid.width()) + size_t(x)] != kNone) continue;
            if (!LevelBuilderGrid::IsRoomCell(grid.at(x, z))) continue;
            bool edge = false;
            std::vector<LevelCell> cells = flood(grid, {x, z}, mark, next++, edge);
            if (edge) {
                for (LevelCell c : cells)
                    out.regionOf_[size_t(c.z) * size_t(out.width_) + size_t(c.x)] = kYard;
                out.yard.insert(out.yard.end(), cells.begin(), cells.end());
                continue;
            }
            const int32_t index = int32_t(out.rooms.size());
            for (LevelCell c : cells) out.regionOf_[size_t(c.z) * size_t(out.width_) + size_t(c.x)] = index;
            Room room;
            room.name = "Room " + std::to_string(index + 1);
            // Must come before the cells are moved away on the next line.
            room.rects = rectsOf(cells);
            room.cells = std::move(cells);
            out.rooms.push_back(std::move(room));
        }
    // Several separate regions may have been appended, so the joined list needs its own sort.
    std::sort(out.yard.begin(), out.yard.end(),
              [](LevelCell a, LevelCell b) { return a.z != b.z ? a.z < b.z : a.x < b.x; });

    for (int32_t z = 0; z < grid.height(); ++z)
        for (int32_t x = 0; x < grid.width(); ++x) {
            if (!LevelBuilderGrid::IsDoor(grid.at(x, z))) continue;
            Door door;
            door.cell = {x, z};
            for (LevelCell d : kSides) {
                const LevelCell n{x + d.x, z + d.z};
                if (!grid.inside(n)) continue;
                const int32_t room = out.roomOf(n);
                if (room >= 0 &&
                    std::find(door.rooms.begin(), door.rooms.end(), size_t(room)) == door.rooms.end())
                    door.rooms.push_back(size_t(room));
                // Only floor counts here: a door whose yard neighbours are all cover is not an
                // outer door. The order of kSides decides which side comes first.
                if (out.isYard(n) && grid.isFloor(n)) door.yardSides.push_back(n);
            }
            std::sort(door.rooms.begin(), door.rooms.end());
            // The door is not in the list yet, so the list's size is the index it is about to get.
            for (size_t room : door.rooms) out.rooms[room].doors.push_back(out.doors.size());
            out.doors.push_back(door);
        }
    return out;
}

int32_t LevelBuilderRooms::roomOf(LevelCell c) const {
    // x needs its own upper check, since x == width_ would otherwise read the first cell of the
    // next row. The index check covers z.
    if (c.x < 0 || c.z < 0 || c.x >= width_ || size_t(c.z) * size_t(width_) + size_t(c.x) >= regionOf_.size())
        return kNone;
    const int32_t r = regionOf_[size_t(c.z) * size_t(width_) + size_t(c.x)];
    return r >= 0 ? r : kNone;
}

bool LevelBuilderRooms::isYard(LevelCell c) const {
    if (c.x < 0 || c.z < 0 || c.x >= width_ || size_t(c.z) * size_t(width_) + size_t(c.x) >= regionOf_.size())
        return false;
    return regionOf_[size_t(c.z) * size_t(width_) + size_t(c.x)] == kYard;
}
