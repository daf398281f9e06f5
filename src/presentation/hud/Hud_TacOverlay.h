#pragma once
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "presentation/markers/OverlayElement.h"

class DoorEntryManager;
class GameManager;

// The tactical HUD of the battle, reached as Hud_TacOverlay::tacOverlay. The battle reads which of its
// menus and popups are up and sets what its banner, buttons and bomb timer show; drawing them is the
// HUD's own business.
class Hud_TacOverlay : public engine::Component {
public:
    static engine::Ref<Hud_TacOverlay> tacOverlay;

    engine::Ref<GameManager> gameManager;
    bool isOptionsMenuUp = false;
    bool genericPopupShown = false;
    bool quitPopupShown = false;
    // The banner over the battle and whether it shows.
    std::string nextTurnIndicatorText;
    bool nextTurnIndicatorShown = false;
    bool replayButtonShown = false, replayButtonRecShown = false, replayUploadShown = false;
    // The popup after a turn's action and the holder of the mission's end text.
    bool postActionPopupShown = false, missionCompleteShown = false;
    bool timeRemainingShown = false;
    float timeRemainingText = 0;
    // The undo button of the path tools.
    bool undoButtonShown = false;
    // The entry door whose cutscene plays.
    int cutsceneDoor = -1;
    // The tutorial: the portrait it flashes (0 to 3, 5 the breach button, -1 none), whether its pointing
    // hand shows, and the arrow over the goal cell.
    int currentlyFlashingSoldierMug = -1;
    bool funFingerShown = false;
    engine::Ref<OverlayElement> verticalFinger;
    // The row the active-portrait marker stands at (-1 hidden; 4 marks no soldier).
    int activeSoldierMug = -1;

    void showIndicator(std::string text) {
        nextTurnIndicatorText = std::move(text);
        nextTurnIndicatorShown = true;
    }
    void hideIndicator() { nextTurnIndicatorShown = false; }

    // The door-selection screen the HUD hosts (it registers itself here).
    engine::Ref<DoorEntryManager> doorEntryManager;
    // The quit button's caption ("BACK" while a door's panel is open).
    std::string quitButtonText;
    // The battle's tip popups, oldest first; the first one shows. A yes/no popup names its buttons' ids.
    struct PopUp {
        std::string title, text, yesButtonId, noButtonId;
    };
    std::vector<PopUp> popUps;
    void makePopUp(std::string title, std::string text, std::string yesButtonId = {}, std::string noButtonId = {}) {
        popUps.push_back({std::move(title), std::move(text), std::move(yesButtonId), std::move(noButtonId)});
        genericPopupShown = true;
    }
    // The shown popup's button: it goes and the next one, if any, shows.
    void closePopUp() {
        if (!popUps.empty()) popUps.erase(popUps.begin());
        genericPopupShown = !popUps.empty();
    }

protected:
    void Awake() override;
    void OnDestroy() override;
};
