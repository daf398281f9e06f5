#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/input/GestureEvent.h"
#include "engine/math/Vector3.h"

namespace engine {
class Label;
class Sprite;
struct SwipeGesture;
}  // namespace engine
class MainMenu_Controller;
class RoomSelectMap;

// The room-select screen: one overhead map per area, slid between by swipes (codes 3 next, 2 previous),
// each room with its stars, description and reward; an area past the unlocked ones shows a locked message.
// Its deploy button deploys the chosen room as the mission map does.
class RoomSelect : public engine::Component {
public:
    static constexpr const char* kTemplatePrefix = "OverheadMaps/";
    static constexpr float kSlideSpeed = 6666;
    static constexpr float kOffscreenX = 1250;

    engine::Ref<engine::Object> roomSelectRoot;
    std::vector<std::string> mapNames;
    engine::Ref<engine::Object> mapParent;
    engine::Vector3 mapRelativePosition;
    std::vector<engine::Ref<RoomSelectMap>> maps;
    int32_t currentMap = 0;
    bool loadedMaps = false;
    engine::Ref<engine::Label> squadName, levelNameText, levelDescText, rewardText;
    std::array<engine::Ref<engine::Sprite>, 4> difficultyStars;
    engine::Ref<engine::Object> deployButton;
    bool canSwitchAreas = true;
    int32_t selectedSquad = 1;
    engine::Ref<MainMenu_Controller> mainScript;  // the menu whose load screen a deployment opens

    void Init();
    void Swiped(int32_t dir);
    std::string CurrentRoomSceneName() const;
    void ButtonPressed(const std::string& buttonId);
    RoomSelectMap* ShownMap() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowMap(int32_t index, int32_t selectedRoom);
    engine::Coroutine SlideIn();
    engine::Coroutine Transition(float s);
    void MoveRoot(float dx);
    float RootX() const;
    engine::GestureHandlerId swipeHandler_ = 0;
};
