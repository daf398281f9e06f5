/*
 * Routes a pressed button's id to the part of the battle or HUD that acts on it. ButtonPressed
 * first lets dispatchPopups take the press while a popup is open, then walks a chain of id tests
 * in which the first match wins, and hands the larger cases to zedezuPressed, portraitPressed and
 * backFromDoorView. What a press does depends mostly on the battle's state, so the same button can
 * end door selection, start the action or do nothing. The sibling components on the HUD's object
 * are looked up per press, and the code tests them for null before use.
 */
#include <cstdlib>

#include "combat/PlayerCharacter.h"
#include "engine/core/Player.h"
#include "engine/core/SceneManager.h"
#include "engine/store/SettingsStore.h"
#include "engine/time/Time.h"
#include "mission/BattleView.h"
#include "mission/GameManager.h"
#include "planning/DoorEntryManager.h"
#include "planning/TutorialManager.h"
#include "planning/ZedezuingReorderer.h"
#include "presentation/cameras/GameCamera.h"
#include "presentation/hud/CharacterInfoBar.h"
#include "presentation/hud/ChoicePanel.h"
#include "presentation/hud/HudText.h"
#include "presentation/hud/Hud_TacOverlay.h"
#include "presentation/hud/OrderMenu.h"
#include "presentation/hud/SoldierPortraitBar.h"
#include "shell/LoadScreen.h"
#include "shell/PlayerValues.h"

namespace {

using State = GameManager::GameState;

// The soldier index after the comma of a portrait or camera id; -1 without one.
int indexAfterComma(const std::string& id) {
    // "SoldierMugButton,2" gives 2, while "SoldierMugButton," and "SoldierMugButton,x" give -1.
    // The number is not range-checked here; portraitPressed compares it with the squad's size.
    const size_t comma = id.find(',');
    if (comma == std::string::npos || comma + 1 >= id.size()) return -1;
    char* end = nullptr;
    const long v = std::strtol(id.c_str() + comma + 1, &end, 10);
    return end == id.c_str() + comma + 1 ? -1 : int(v);
}

bool contains(const std::string& id, const char* part) {
    return id.find(part) != std::string::npos;
}

bool tutorialRunning() {
    // Either sign is enough: a live tutorial director or the stored tutorial flag.
    return TutorialManager::i.get() != nullptr || PlayerValues::tutorialMode;
}

}  // namespace

void Hud_TacOverlay::ButtonPressed(const std::string& id) {
    // A press while the breach order is being dragged into place is dropped, not queued.
    if (ZedezuingReorderer::resolving) return;
    // Stands before the battle lookup so that popups can still be answered when there is no
    // battle.
    if (dispatchPopups(id)) return;
    GameManager* battle = gameManager ? gameManager.get() : GameManager::m.get();
    if (!battle) return;
    const State state = battle->state;
    auto* info = gameObject()->GetComponent<CharacterInfoBar>();
    auto* panel = gameObject()->GetComponent<ChoicePanel>();
    auto* menu = gameObject()->GetComponent<OrderMenu>();

    if (id == "ReplayButton" || id == "ReplayRecordButton") {
        recordReplay = id == "ReplayRecordButton";
        battle->instantReplay();
        playButtonSound();
    } else if (id == "ReplayUpload") {
        return;
    } else if (id == "ChoiceButtonSitRep") {
        // The information view belongs to planning: entered from anywhere else it would leave the battle
        // stuck in it.
        if (state == State::ViewingInfo) {
            // This id also begins with "ChoiceButton", so its test has to stay above the prefix
            // test further down, which would pass it to the order menu instead.
            playButtonSound();
            battle->turnOffInfoModeRestartCurrentTactic();
        } else if (battle->isPlanningPhase()) {
            playButtonSound();
            battle->turnOnInfoMode();
        }
    } else if (id == "InfoXButton") {
        // Unlike the toggle above, this button can only close the information view, so a press in
        // another state does nothing, not even click.
        if (state != State::ViewingInfo) return;
        playButtonSound();
        battle->turnOffInfoModeRestartCurrentTactic();
    } else if (id == "InfoDetailXButton" || id == "InfoRightButton" || id == "InfoLeftButton" ||
               id == "InfoDetailButton") {
        playButtonSound();
        if (info) info->ButtonPressed(id);
    } else if (id == "ZedezuButton" || id == "ZedezuButtonPC") {
        zedezuPressed();
    } else if (id == "QuitButton") {
        // One button has two jobs. While doors are being selected, a caption other than the quit
        // text means a door's view is open, and the press goes back from it instead of asking to
        // quit.
        if (state == State::SelectingDoors && quitButtonText != HudText::Caps("quit")) {
            backFromDoorView();
            return;
        }
        quitPopupActivate();
        playButtonSound();
    } else if (id == "UndoButton") {
        undoButtonPressed();
        playButtonSound();
    } else if (id == "ChoicesSlideButton") {
        // The click sounds only if the panel reports that the toggle took effect.
        if (panel && panel->togglePressed()) playButtonSound();
    } else if (id.rfind("ChoiceButton", 0) == 0) {
        // The move, class-order and item rows and their sliders are the order menu's; it clicks where
        // the press acts.
        if (menu) menu->ButtonPressed(id);
    } else if (id == "PrePoport") {
        // Time may be running at another scale, as the options popup sets one, so normal speed is
        // restored before the scene changes.
        engine::Time::setTimeScale(1);
        // The level being left is saved before either branch below overwrites levelToLoad. A
        // tutorial goes on to the menu level, other missions to the after-action report, both by
        // way of the loading scene.
        LoadScreen::levelComingFrom = LoadScreen::levelToLoad;
        if (tutorialRunning()) {
            LoadScreen::missionLocation.clear();
            LoadScreen::levelToLoad = LoadScreen::menuLevel;
        } else {
            LoadScreen::levelToLoad = "AfterActionReportUI";
        }
        engine::SceneManager::LoadScene("LoadingLand");
    } else if (id == "IsoSwitchButton" || id == "AltSwitchButton") {
        // The camera flips the view, stores it, clicks and glides there; the icons follow it after the frame.
        if (GameCamera* gc = tacticalCamera()) {
            gc->SwitchView();
            isometricView = gc->isometricMode;
        } else {
            // With no tactical camera the HUD does the camera's part itself: it clicks, flips its
            // own mark and stores 1 for the isometric view or 0 for the top-down one.
            playButtonSound();
            isometricView = !isometricView;
            engine::SettingsStore::SetInt("IsometricCamera", isometricView ? 1 : 0);
        }
    } else if (contains(id, "ThirdPersonCamButton,")) {
        // The id is searched for the text rather than compared from its start, so a name with
        // something in front of it matches too.
        thirdPersonCamPressed(indexAfterComma(id));
    } else if (contains(id, "SoldierMugButton,") || contains(id, "PortraitHolder,")) {
        portraitPressed(indexAfterComma(id));
    } else if (id.rfind("DoorButton,", 0) == 0 || id == "NextDoorButton" || id == "ZedezuOpenButton" ||
               id == "RegularOpenButton" || id == "PickOpenButton" || id == "ShotgunOpenButton") {
        // The door bar of door selection is the door-selection screen's own; it clicks when it acts.
        if (state != State::SelectingDoors || !doorEntryManager) return;
        doorEntryManager->ButtonPressed(id);
    }
}

// The three popups rank before everything else: quit, then options, then the generic one. True when a
// popup is open (the press is then its, acted on or dropped).
bool Hud_TacOverlay::dispatchPopups(const std::string& id) {
    GameManager* battle = gameManager ? gameManager.get() : GameManager::m.get();
    auto* bar = gameObject()->GetComponent<SoldierPortraitBar>();
    // This popup serves two questions: leaving the battle, and the defibrillator offer that
    // portraitPressed opens. choosingToDefib on the portrait bar tells them apart when Yes is
    // pressed.
    if (isQuitPopupUp) {
        if (id == "QuitNoButton") {
            isQuitPopupUp = false;
            // Runs on each No, whichever question was shown, so that a pending defibrillator offer
            // does not turn a later Yes into a revival.
            if (bar) bar->declineDefib();
            // quitPopupActivate hid the end-of-mission panels to make room for the question;
            // staying brings them back.
            if (battle && battle->state == State::GameOver)
                postActionPopupShown = missionCompleteShown = true;
            playButtonSound();
        } else if (id == "QuitYesButton") {
            if (bar && bar->choosingToDefib) {
                bar->defibGuy();
                isQuitPopupUp = false;
            } else {
                leaveToMenu();
            }
            playButtonSound();
        }
        // Other ids are swallowed without a sound, which keeps the battle behind the popup from
        // reacting.
        return true;
    }
    if (isOptionsMenuUp) {
        if (id == "ResumeGameButton")
            resumeGameFromOptions();
        else if (id == "ReturnToMainMenuButton")
            leaveToMenu();
        else if (id == "ExitToDesktopButton")
            engine::Player::Quit();
        // Here the click sounds for whatever id arrives, including those that match none of the
        // three buttons.
        playButtonSound();
        return true;
    }
    if (isGenericPopupUp) {
        if (id != "OkButton" && id != "PermadeathNoButton" && id != "PermadeathYesButton") return true;
        // Yes revives each permanently dead soldier in the squad, not just one. The portrait bar
        // does it when present; otherwise the soldier is revived directly with the same amount,
        // 999.
        if (id == "PermadeathYesButton" && battle)
            for (const engine::Ref<PlayerCharacter>& pc : battle->playerCharacters)
                if (pc && pc->isPermadead()) {
                    if (auto* bar = GetComponent<SoldierPortraitBar>())
                        bar->reviveGuy(*pc, 999);
                    else
                        pc->instantRevive(999);
                }
        // Comes last, after the revival: closing removes the front popup, and a tip that waited
        // behind the question shows next.
        closePopUp();
        playButtonSound();
        return true;
    }
    return false;
}

void Hud_TacOverlay::zedezuPressed() {
    GameManager* battle = gameManager.get();
    if (!battle) return;
    auto* panel = gameObject()->GetComponent<ChoicePanel>();
    // During door selection the button never starts the action. It can only end the selection, on
    // the first turn with the whole squad assigned, and the press stops here either way.
    if (battle->state == State::SelectingDoors) {
        if (battle->allSoldiersAssigned() && battle->isFirstTurn) endDoorSelection();
        return;
    }
    TutorialManager* director = TutorialManager::i.get();
    // The tutorial's breach step is tested before the planning checks below, so it goes ahead even
    // where they would refuse the press.
    if (director && director->state == TutorialManager::TutorialState::WaitingToZedezu) {
        setCommandPanelTextActionPhase();
        director->BreachPressed(*battle);
        if (panel) panel->slideInChoices();
        lastPortraitPressedInAction = -1;
        return;
    }
    if (!ableToSelectTactic() || !battle->allSoldiersAssigned()) return;
    playButtonSound();
    if (battle->isFirstTurn) {
        // The door-entry cutscene shows the action caption when it ends.
        battle->startActionPhase();
        return;
    }
    // On later turns no cutscene sets the caption, so it is set here, the order panel is slid in
    // and the last portrait pressed is forgotten.
    setCommandPanelTextActionPhase();
    battle->startActionPhase();
    if (panel) panel->slideInChoices();
    lastPortraitPressedInAction = -1;
}

void Hud_TacOverlay::portraitPressed(int i) {
    GameManager* battle = gameManager.get();
    if (!battle || i < 0 || size_t(i) >= battle->playerCharacters.size()) return;
    PlayerCharacter* pc = battle->playerCharacters[size_t(i)].get();
    if (!pc) return;
    const State state = battle->state;
    // Viewing information counts as planning here, so portraits stay usable in that view.
    const bool planning = battle->isPlanningPhase() || state == State::ViewingInfo;
    // Must precede the out-of-the-game test below, so that a soldier who can be revived gets the
    // offer before that test can drop the press. Such a press ends in this block, offered or not.
    if (pc->canBeRevived()) {
        // The defibrillator is a planning decision: during playback, a replay or after the mission's end
        // the question is not offered.
        auto* bar = gameObject()->GetComponent<SoldierPortraitBar>();
        // The order of the tests matters: the portrait bar hears of the press only in planning and
        // outside a replay, and choosingToDefib is read after the bar has handled it.
        if (planning && !battle->doingInstantReplay && bar && bar->portraitPressed(i) &&
            bar->choosingToDefib) {
            // Borrows the quit popup with the bar's own texts; dispatchPopups then sends Yes to
            // defibGuy.
            isQuitPopupUp = true;
            questionText = bar->defibQuestionText;
            yesDescription = bar->defibYesText;
            noDescription = bar->defibNoText;
        }
        return;
    }
    if (pc->isOutOfTheGame() || state == State::TurnPlayback) return;
    if (state == State::WaitForTutAction || (state == State::ChoosingForTactic && TutorialManager::i)) {
        TutorialPortraitPressed(i);
        return;
    }
    auto* panel = gameObject()->GetComponent<ChoicePanel>();
    if (planning) {
        // Pressing the soldier already served only slides his order panel out; if it is out
        // already, nothing happens and open rows stay open.
        if (i == currentMan) {
            if (panel && panel->choicesSlidOut) return;
            playButtonSound();
            if (panel) panel->slideOutChoices();
        } else {
            playButtonSound();
            battle->setActiveHealthBlocks(i);
            // In the information view the soldier is focused without starting his tactic, so the
            // view is not left.
            if (state == State::ViewingInfo)
                battle->FocusOnSoldierDontStartTactic(*pc);
            else
                battle->FocusOnSoldier(*pc);
            // The index is kept in both the HUD and the order menu and must change in both. It is
            // set before updateCommandPanelText, which reads it to name the soldier.
            currentMan = i;
            if (auto* bar = gameObject()->GetComponent<SoldierPortraitBar>()) bar->ToggleActiveSoldierMug(i);
            if (auto* menu = gameObject()->GetComponent<OrderMenu>()) {
                menu->currentMan = i;
                menu->ToggleActiveTacticVariation(i);
            }
            updateCommandPanelText();
        }
        if (panel) panel->quickHideOpenRows();
        return;
    }
    if (state == State::SelectingDoors && doorEntryManager) {
        playButtonSound();
        // In door selection a portrait press moves that soldier to another door; the letters are
        // refreshed afterwards from the changed assignments.
        doorEntryManager->cycleSoldierDoor(i);
        updateDoorLetters();
    }
}

void Hud_TacOverlay::backFromDoorView() {
    BattleView::Get().showOverlayCamera(true);
    playButtonSound();
    if (GameCamera* gc = tacticalCamera()) gc->ToggleOutsideDoor(nullptr, false);
    if (doorEntryManager) doorEntryManager->Hide();
    updateDoorLetters();
    // With the quit caption back, the next press of the same button asks to quit instead of coming
    // here again.
    quitButtonText = HudText::Caps("quit");
}
