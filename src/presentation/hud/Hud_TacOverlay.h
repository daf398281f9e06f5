#pragma once
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "presentation/markers/OverlayElement.h"

class DoorEntryManager;
class GameCamera;
class GameManager;
class HudLayout;
class PlayerCharacter;

// The tactical HUD of the battle, reached as Hud_TacOverlay::tacOverlay. The battle reads which of its
// menus and popups are up and sets what its banner, buttons and bomb timer show; the HUD builds its widgets
// on creation (HudLayout), keeps them in step with that state after every frame, and receives the press of
// every battle-screen button as its object name in ButtonPressed.
class Hud_TacOverlay : public engine::Component {
public:
    static engine::Ref<Hud_TacOverlay> tacOverlay;

    // The move chosen for a soldier in the order menu.
    enum class MoveType { move = 0, halfspeed = 1, hold = 2 };
    // A yes/no choice of the generic popup; the method names become the ids its two buttons send.
    struct PopupChoiceInfo {
        std::string noText, noMethodName, yesText, yesMethodName;
    };

    engine::Ref<GameManager> gameManager;
    bool isOptionsMenuUp = false;
    bool isGenericPopupUp = false;
    bool isQuitPopupUp = false;
    // The banner over the battle and whether it shows.
    std::string nextTurnIndicatorText;
    bool nextTurnIndicatorShown = false;
    // The pre-calculating indicator, up from a turn's preparation until its simulation has run.
    bool preCalculatingShown = false;
    bool replayButtonShown = false, replayButtonRecShown = false, replayUploadShown = false;
    // The popup after a turn's action and the holder of the mission's end text.
    bool postActionPopupShown = false, missionCompleteShown = false;
    bool timeRemainingShown = false;
    float timeRemainingText = 0;
    // The full-screen flash of the bombs going off, over everything but the popups.
    bool whiteFlashShown = false;
    engine::Color whiteFlashColor{1, 1, 1, 0};
    // The undo button of the path tools.
    bool undoButtonShown = false;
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
    // The battle's generic popup: the first one shows. A yes/no popup names its buttons' ids. A new popup
    // replaces the one shown, except a question (the permadeath revive offer): a tip that follows it waits
    // behind it and shows once it is answered, so the offer is never lost to the tip.
    struct PopUp {
        std::string title, text, yesButtonId, noButtonId;
        std::string yesText = "YES", noText = "NO";
        bool asks() const { return !yesButtonId.empty() || !noButtonId.empty(); }
    };
    std::vector<PopUp> popUps;
    void makePopUp(std::string title, std::string text, std::string yesButtonId = {},
                   std::string noButtonId = {}) {
        showPopUp({std::move(title), std::move(text), std::move(yesButtonId), std::move(noButtonId)});
    }
    void showPopUp(PopUp popUp) {
        if (popUps.empty() || !popUps.front().asks()) {
            popUps.assign(1, std::move(popUp));
        } else {
            popUps.resize(1);  // the question stays up; the newest popup waits behind it
            popUps.push_back(std::move(popUp));
        }
        isGenericPopupUp = true;
    }
    void makePopUp(std::string title, std::string text, const PopupChoiceInfo& choice);
    // The shown popup's button: it goes and the next one, if any, shows.
    void closePopUp() {
        if (!popUps.empty()) popUps.erase(popUps.begin());
        isGenericPopupUp = !popUps.empty();
    }

    // --- Frame and dispatch
    // The soldier (0 to 3) the order menu serves; the focused soldier while planning.
    int currentMan = 0;
    // The playback's behind-shoulder view: on, and the soldier it follows (-1 none).
    bool behindShoulderMode = false;
    int lastPortraitPressedInAction = -1;
    // The alpha of each portrait's behind-shoulder camera icon (dimmed to 0.3, the followed one 1).
    std::array<float, 4> tpCameraIconAlpha{1, 1, 1, 1};
    bool tpCameraIconsShown = false;
    // Set by the replay buttons; nothing reads it.
    bool recordReplay = false;
    // The view-switch button's marks: the isometric view, else the top-down one.
    bool isometricView = true;
    // The time scale kept while the options popup stops the game.
    float oldTimeScale = 1;
    // The campaign figures shown in the corner.
    int silverShown = 0, starsShown = 0;

    // The press of a battle-screen button, by its object name: routed by the open popup, the battle's state
    // and the focused soldier. An id that matches nothing is ignored.
    void ButtonPressed(const std::string& buttonId);
    void OnMouseOver(const std::string&) {}
    void OnMouseOut(const std::string&) {}
    // The planning states in which an order may be chosen (ChoosingForTactic and FocusedOnSoldier).
    bool ableToSelectTactic() const;
    // The button click: "UI_Click" at 0.7 after 0.1 s.
    static void playButtonSound();
    // Leaves the battle for the menu through the loading scene.
    static void leaveToMenu();

    // --- Command panel, door letters, breach button, undo, bomb timer and popups
    std::string commandPanelText;
    // Per portrait: the door letter, the state caption and the cross-out (and whether each shows).
    std::array<std::string, 4> soldierDoorLetters, soldierXTexts;
    std::array<bool, 4> doorLetterShown{}, xTextShown{}, xOutShown{};
    // The breach button: ready (orange) or not (grey), and its marked-up label.
    bool zedezuReady = false;
    std::string zedezuButtonText;
    // The bomb timer's digits and colons (with colour markup) and whether it has turned red.
    std::string timeMinutes = "00", timeSeconds = "00", timeCentisecs = "00", colon1 = ":", colon2 = ":";
    bool timeRemainingRed = false;
    // The quit popup's question and the captions of its two buttons.
    std::string questionText, yesDescription, noDescription;

    void setCommandPanelTextChoosingDoors();
    void setCommandPanelTextActionPhase();
    void updateCommandPanelText();
    void updateDoorLetters();
    void hideDoorLetters();
    // The breach button of door selection: ends it once every soldier has a door.
    void endDoorSelection();
    void checkZedezuButtonActive();
    void undoButtonPressed();
    void setTimeRemainingText(float timeLeftInSecs);
    void makeTimeRemainingRed();
    void quitPopupActivate();
    void optionsMenuActivate();
    void resumeGameFromOptions();

    // --- Tutorial
    void SetupTutorial();
    void TutorialPortraitPressed(int index);

    // --- Behind-shoulder view
    void turnOnBehindShoulderMode();
    void turnOffBehindShoulderMode();
    // Switches the view behind soldier i on (the action camera draws, following him) or off again.
    void followBehindShoulder(int index);
    void endBehindShoulderView();

    // The widgets (none before creation).
    HudLayout* layout() const;

protected:
    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void portraitPressed(int index);
    void zedezuPressed();
    void thirdPersonCamPressed(int index);
    void backFromDoorView();
    bool dispatchPopups(const std::string& id);
    // Keeps the captions that follow the battle's state in step (command panel, focused soldier).
    void followBattle();
    void followTransitions();
    // The battle's tactical camera (none before the battle's cameras are installed, and in bare tests).
    GameCamera* tacticalCamera() const;

    engine::Ref<engine::Object> canvas_;
    bool choosingDoorsCaption_ = true;
    // The battle state last seen (a GameManager::GameState), door selection at the start.
    int lastState_ = 7;
    engine::Ref<PlayerCharacter> lastFocused_;
};
