#pragma once
// The rooms of a benchmark building as level components: each room's rectangle and its one-cell doorways,
// all of them listed before the first one wakes (as a level's rooms are).
#include <string>
#include <vector>

#include "BuildingGrids.h"
#include "engine/core/Object.h"
#include "mission/Room.h"

namespace bench {

inline void BuildRooms(const BuildingGrid& layout) {
    std::vector<Room*> rooms;
    for (size_t i = 0; i < layout.rooms.size(); ++i) {
        const RoomRect& r = layout.rooms[i];
        engine::Object* object = engine::Object::Create("Room " + std::to_string(i));
        object->SetActive(false);
        Room* room = object->AddComponent<Room>();
        room->bottomLeftCellVec.push_back({float(r.x0), float(r.z0)});
        room->upperRightCellVec.push_back({float(r.x1), float(r.z1)});
        for (auto [x, z] : layout.roomDoorways[i]) {
            room->bottomLeftCellVec.push_back({float(x), float(z)});
            room->upperRightCellVec.push_back({float(x), float(z)});
            room->doorVecs.push_back({float(x), float(z)});
        }
        rooms.push_back(room);
        Room::setAllRooms(rooms);
        object->SetActive(true);
    }
}

}  // namespace bench
