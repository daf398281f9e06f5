#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"

namespace engine {
class Sprite;
}
class RoomSelect;

// One area's overhead map on the room-select screen: its rooms with a star or a lock, tap areas that choose
// a room ("fart," and the room's number), and the locked message shown when the area is not open yet.
class RoomSelectMap : public engine::Component {
public:
    struct SelectionRoom {
        std::string nameEditor = "ROOM";
        std::vector<engine::Ref<engine::Sprite>> greyoutBoxes;
        engine::Ref<engine::Sprite> starIcon, lockIcon;
        int32_t difficulty = 0;  // clamped to 1..4 when the map is set up
        int32_t reward = 420;
        std::string descriptionId;
        bool isLocked = false;
        std::string sceneId = "SCN_OFF_RM01";
    };
    static constexpr const char* kBoxPrefix = "fart,";

    engine::Ref<RoomSelect> boss;
    std::string upperDescriptionId;
    engine::Ref<engine::Object> levelLocked;
    // The looks of locked and open rooms' tap areas.
    engine::Color greyBlock{0.35f, 0.37f, 0.4f, 1}, amberBlock{0.85f, 0.6f, 0.15f, 1};
    std::vector<SelectionRoom> rooms;
    int32_t selectedRoom = 0;

    void Init(RoomSelect* myBoss, int32_t selectedRoom);
    void SelectRoom(int32_t rm);
    void SetIconColors();
    void ButtonPressed(const std::string& buttonId);

protected:
    void OnCloned(const engine::CloneMap& map) override;
};
