#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/input/GestureEvent.h"
#include "menus/legacy/MainMenu_Submenu.h"

namespace engine {
class Label;
struct SwipeGesture;
}  // namespace engine
class MainMenu_Controller;

// The legacy menu's mission map (menu code 1): missions flipped through by buttons or swipes, each with its
// map and rooms; a room's check box shows its rewards, and deploying spends fuel and loads its level.
class MainMenu_MapGroup : public MainMenu_Submenu {
public:
    struct roomData {
        enum class difficulty : int32_t { veryEasy = 0, easy = 1, medium = 2, hard = 3, veryHard = 4 };
        std::string roomName;
        std::string levelToLoad;  // empty: the room cannot be deployed
        difficulty baseDifficulty = difficulty::veryEasy;
    };
    struct missionData {
        std::string missionName;
        std::vector<roomData> rooms;
        engine::Ref<engine::Object> myMap;
    };
    static constexpr int32_t kFuelPerDeploy = 4;

    std::vector<missionData> missions;
    engine::Ref<engine::Label> roomNameText, missionNameText, missionNumberText;
    int32_t curMission = 0;
    int32_t curRoom = 0;
    int32_t lastMission = 0;
    engine::Ref<engine::Label> rewardSilver, rewardXP;
    engine::Ref<MainMenu_Controller> mainScript;
    std::array<int32_t, 5> silverRewards{}, xpRewards{};

    void ButtonPressed(const std::string& buttonName);
    void handleSwipe(engine::SwipeGesture& swipe);
    void SwitchMissionRight();
    void SwitchMissionLeft();
    void setMission();
    void ChoiceSelected(int32_t number);
    // Back to the first room; the room asked for is not used.
    void setCurrentRoom(int32_t room);
    void additionalInit() override;

    // A deployment of `level` at `difficulty` (1 to 5): records the catalogue mission it plays (or clears
    // the record when none), spends the fuel, names the level and opens the controller's load screen.
    static void DeployLevel(const std::string& level, int32_t difficulty, MainMenu_Controller* controller);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Next();
    void Previous();
    void Switch(float outX, float inX);
    void Deploy();
    // Ticks the shown mission's box of the chosen room and shows that room's name and reward.
    void ShowChosenRoom();
    const roomData* Room(int32_t mission, int32_t room) const;
    engine::GestureHandlerId swipeHandler_ = 0;
};
