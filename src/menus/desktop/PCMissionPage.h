#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "menus/desktop/PCMenu.h"
#include "menus/desktop/PCMenuListManager.h"

namespace engine {
class Label;
class Object;
class Sprite;
class UiTexture;
}  // namespace engine
class PCMenuMissionCard;
class PCPopupList;
class PCScrollBar;
class RurozListDataMission;

// The desktop page from which a mission of one catalogue group (`dataString`, such as "ZMissionsKabul")
// is chosen and launched: its cards, the chosen mission's name, briefing, picture, best time and stars
// at the difficulty chosen, the star locks, the UAV when the mission allows one and the inventory holds
// one. The first launch ever offers the tutorial instead.
class PCMissionPage : public PCMenu {
public:
    static constexpr const char* kDifficulties[5] = {"EASY", "NORMAL", "HARD", "ELITE", "INSANE"};
    static constexpr const char* kUseUav = "USE UAV";

    std::string dataString;
    std::array<float, 3> operationOrangeBgSize{};
    std::array<engine::Ref<engine::Sprite>, 3> behindOperationFlats;
    engine::Ref<engine::UiTexture> missionImage;
    engine::Ref<engine::Label> missionLabel, briefingLabel;
    engine::Ref<PCPopupList> difficultyPopup, uavPopup;
    engine::Ref<PCMenuMissionCard> firstMissionCard;
    std::vector<engine::Ref<PCMenuMissionCard>> missionCards;
    std::vector<engine::Ref<engine::Sprite>> ratingStars;
    engine::Ref<engine::Label> bestTimeLabel, currentStarsLabel;
    engine::Ref<engine::Label> launchLabel;
    engine::Ref<engine::Sprite> launchBackground;
    engine::Ref<engine::Object> launchButton;
    engine::Ref<engine::Object> viewingParent;
    engine::Ref<PCScrollBar> viewingScrolly;
    engine::Ref<engine::Object> scrollBackground;
    bool UAVsAllowed = false;
    engine::Ref<engine::Object> lockedGroup;
    engine::Ref<engine::Label> lockedStarCount;
    engine::Ref<PCMenuMissionCard> activeCard;
    bool missionsLocked = false;
    // The side-menu entry that opened the page; the tree owns it.
    PCMenuListManager::MenuNode* currNode = nullptr;
    std::vector<engine::Ref<engine::Object>> junk;
    bool isInitialized = false;

    void activateMenu(int num) override;
    void initialize();
    void setDifficultyPopup();
    void checkUAVs();
    void checkUAVs(RurozListDataMission* missionData);
    void hideScrollbar();
    void showScrollbar(bool enableViewingScrolly);
    void makeCardActive(int cardIndex);
    void makeCardActive(PCMenuMissionCard* card);
    void onDifficultyChange();
    void startMission();
    void startTutorialFromPopup();

    // The difficulty 1..5 of the popup's choice; "EASY" for none or any other.
    int ChosenDifficulty() const;
    // The name shown for a mission's text: the piece after its first ":", trimmed; the whole text when it
    // has no ":".
    static std::string MissionName(const std::string& localized);
    // The briefing: the second ":"-piece without its first character when there is a ":", with curly
    // apostrophes made plain.
    static std::string Briefing(const std::string& localized);
    // "83.46" for 83.456: hundredths, no trailing zeros.
    static std::string TimeText(float seconds);

    static void Register();

protected:
    void Update() override;

private:
    void ShowLaunch(bool locked);
};
