/*
 * Sets up the battle HUD and keeps its state in step with the battle. Awake builds the layout and
 * panels and links them, Start fills in the opening state and the campaign figures, and LateUpdate
 * polls the battle each frame and then has the layout show the result. Within a frame followBattle
 * runs before followTransitions, because it updates currentMan, which the second uses to mark the
 * portrait and fill the order menu.
 */
#include "presentation/hud/Hud_TacOverlay.h"

#include "campaign/RurozData.h"
#include "campaign/RurozSaveDataInventory.h"
#include "campaign/RurozSaveDataMissions.h"
#include "combat/PlayerCharacter.h"
#include "engine/audio/AudioController.h"
#include "engine/core/Messages.h"
#include "engine/core/ResetRegistry.h"
#include "engine/core/SceneManager.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/UiRoot.h"
#include "mission/GameManager.h"
#include "planning/DoorEntryManager.h"
#include "planning/TutorialManager.h"
#include "presentation/cameras/GameCamera.h"
#include "presentation/hud/CharacterInfoBar.h"
#include "presentation/hud/ChoicePanel.h"
#include "presentation/hud/HudLayout.h"
#include "presentation/hud/HudText.h"
#include "presentation/hud/OrderMenu.h"
#include "presentation/hud/SoldierPortraitBar.h"
#include "presentation/markers/PlanningMarks.h"
#include "shell/LoadScreen.h"
#include "shell/LocStrings.h"
#include "shell/PlayerValues.h"

engine::Ref<Hud_TacOverlay> Hud_TacOverlay::tacOverlay;

namespace {
// The static reference is cleared with the scene, so the next scene does not start with the
// previous HUD in it.
const engine::ResetRegistration kReset{"Tactical HUD", engine::ResetScope::Scene,
                                       [] { Hud_TacOverlay::tacOverlay.reset(); }};

// The static's initialiser runs on the first call only, so a HUD made in a later scene adds no
// second registration.
void RegisterMessages() {
    // The table keeps every registration; the panels' buttons send their names to the HUD's object.
    static const bool registered = [] {
        engine::Messages::Register<Hud_TacOverlay>("ButtonPressed", &Hud_TacOverlay::ButtonPressed);
        engine::Messages::Register<Hud_TacOverlay>("updateCommandPanelText",
                                                   &Hud_TacOverlay::updateCommandPanelText);
        return true;
    }();
    (void)registered;
}
}  // namespace

void Hud_TacOverlay::Awake() {
    tacOverlay = this;
    RegisterMessages();
    // The layout comes first: it makes the canvas the other panels build under, and the breach
    // button background and camera button handed to them below.
    HudLayout* widgets = HudLayout::Build(*gameObject());
    canvas_ = widgets->canvas;
    engine::Object& canvasObject = *widgets->canvas;
    auto* bar = gameObject()->AddComponent<SoldierPortraitBar>();
    bar->build(canvasObject, *gameObject());
    bar->zedezuButtonBackground = widgets->zedezuButtonBackground;
    auto* panel = gameObject()->AddComponent<ChoicePanel>();
    auto* menu = gameObject()->AddComponent<OrderMenu>();
    // Menu and panel refer to each other, so both are added before either link is set, and the
    // links are in place before the panel builds its widgets.
    panel->menu = menu;
    menu->panel = panel;
    menu->portraitBar = bar;
    menu->hudObject = gameObject();
    panel->build(canvasObject, *gameObject());
    auto* info = gameObject()->AddComponent<CharacterInfoBar>();
    info->build(canvasObject, *gameObject());
    info->cameraButton = widgets->cameraButton;
    info->cameraToggleCollider = widgets->cameraButton;
    if (engine::Object* finger = bar->funFinger.get()) finger->SetActive(false);
    // Puts the groups at their corners at once, without waiting for the first frame's update. The
    // canvas object has to carry a UiRoot, as the result is used untested.
    widgets->Arrange(widgets->canvas->GetComponent<engine::UiRoot>()->canvasWidth());
}

void Hud_TacOverlay::Start() {
    LocStrings::Init();
    // This may still be empty here; LateUpdate reads it again until there is a battle.
    gameManager = GameManager::m;
    // The door-selection screen lives on the HUD unless the scene brought its own.
    if (!doorEntryManager) gameObject()->AddComponent<DoorEntryManager>();
    if (OrderMenu* menu = gameObject()->GetComponent<OrderMenu>()) menu->resetCurrChoices();
    SoldierPortraitBar* bar = gameObject()->GetComponent<SoldierPortraitBar>();
    // -1 lies outside the soldier indexes 0 to 3, so no portrait starts as the active one.
    if (bar) bar->ToggleActiveSoldierMug(-1);
    // Each soldier begins without a door: his letter is hidden, and the cross and its text are up.
    for (size_t i = 0; i < 4; ++i) {
        doorLetterShown[i] = false;
        soldierXTexts[i] = HudText::Caps("doorNotAssigned");
        xTextShown[i] = xOutShown[i] = true;
    }
    tpCameraIconsShown = false;
    setCommandPanelTextChoosingDoors();
    isQuitPopupUp = isOptionsMenuUp = false;
    undoButtonShown = false;
    quitButtonText = HudText::Caps("quit");
    // Comes after the defaults above, so they cannot overwrite what the tutorial sets.
    if (TutorialManager::i) SetupTutorial();
    RurozData* data = RurozData::Instance();
    // Each figure falls back to 0 when the campaign data, or the object made from it, is missing.
    silverShown = data ? data->Silver() : 0;
    RurozSaveDataMissions* missions = data ? data->CreateMissionObject() : nullptr;
    starsShown = missions ? missions->GetTotalStars() : 0;
    PlayerValues::totalStars = starsShown;
    RurozSaveDataInventory* inventory = data ? data->CreateInventoryObject() : nullptr;
    if (bar) bar->numDefibsAvailable = inventory ? inventory->HasItem("conDefibrillator") : 0;
    // With no stored setting the default of 1 gives the isometric view; a stored value other than
    // 1 gives the top-down one.
    isometricView = engine::SettingsStore::GetInt("IsometricCamera", 1) == 1;
    // The camera has to be given the stored choice too, because LateUpdate copies the camera's
    // mode back into isometricView and would otherwise replace it.
    if (GameCamera* gc = tacticalCamera()) gc->isometricMode = isometricView;
}

void Hud_TacOverlay::LateUpdate() {
    GameManager* battle = gameManager.get();
    if (!battle) battle = (gameManager = GameManager::m).get();
    checkZedezuButtonActive();
    SoldierPortraitBar* bar = gameObject()->GetComponent<SoldierPortraitBar>();
    if (battle && bar && battle->isPlanningPhase() && !isQuitPopupUp && !isGenericPopupUp && !isOptionsMenuUp)
        bar->updateDefibIcons();
    if (bar && TutorialManager::i) bar->flashActiveSoldierMug();
    if (TutorialManager* director = TutorialManager::i.get())
        PlanningMarks::dressTutorialMarks(director->ghostRotation.get(), director->cellRadius.get());
    followBattle();
    followTransitions();
    // The view icons show the camera's view, which the R key flips too.
    if (const GameCamera* gc = tacticalCamera()) isometricView = gc->isometricMode;
    // Comes last, so the widgets show the state worked out in this same frame.
    if (HudLayout* widgets = layout()) widgets->Refresh(*this);
}

void Hud_TacOverlay::followBattle() {
    GameManager* battle = gameManager.get();
    if (!battle) return;
    using S = GameManager::GameState;
    // Stands before the early returns, so the clock keeps running during door selection and
    // replays.
    if (timeRemainingShown) setTimeRemainingText(battle->visualTimeForBombsToGoOff);
    // The door-selection caption holds through SelectingDoors and UavReveal. On the first other
    // state it is dropped, and the same call goes on to set the new caption; while it holds,
    // everything below is skipped.
    if (choosingDoorsCaption_ && battle->state != S::SelectingDoors && battle->state != S::UavReveal)
        choosingDoorsCaption_ = false;
    if (choosingDoorsCaption_) return;
    // A replay returns here, before the camera icons' flag is set, so the flag keeps its value
    // during the replay.
    if (battle->doingInstantReplay) {
        updateCommandPanelText();
        return;
    }
    // The camera icons serve the playback; a planning phase ends the behind-shoulder view.
    tpCameraIconsShown = battle->state == S::TurnPlayback;
    // The condition keeps this from running on every planning frame: once the view is off and the
    // last pressed portrait is back at -1, there is nothing left to undo.
    if (battle->isPlanningPhase() && (behindShoulderMode || lastPortraitPressedInAction != -1)) {
        if (behindShoulderMode) turnOffBehindShoulderMode();
        if (GameCamera* gc = tacticalCamera()) gc->followIndex = -1;
        lastPortraitPressedInAction = -1;
        tpCameraIconAlpha = {1, 1, 1, 1};
    }
    // If no soldier in the list is the focused one, currentMan keeps its last index.
    if (battle->isPlanningPhase() || battle->state == S::ViewingInfo ||
        battle->state == S::WaitForTutAction) {
        // The order menu serves the soldier the battle focuses.
        for (size_t i = 0; i < battle->playerCharacters.size(); ++i)
            if (battle->playerCharacters[i] &&
                battle->playerCharacters[i] == battle->currentlyFocusedOnSoldier)
                currentMan = int(i);
        if (OrderMenu* menu = gameObject()->GetComponent<OrderMenu>()) menu->currentMan = currentMan;
        updateCommandPanelText();
        return;
    }
    // States not named here, such as GameOver, leave the caption as it is.
    if (battle->state == S::PreCalculating || battle->state == S::TurnPlayback ||
        battle->state == S::ExecutingMove || battle->state == S::WaitingToEvaluate)
        setCommandPanelTextActionPhase();
}

// The battle changes state and focus without calling the HUD; what the screen does on each change is done
// here, once, when the change is seen.
void Hud_TacOverlay::followTransitions() {
    GameManager* battle = gameManager.get();
    if (!battle) return;
    using S = GameManager::GameState;
    const S now = battle->state;
    const bool planningNow = battle->isPlanningPhase() || now == S::ViewingInfo;
    auto* bar = gameObject()->GetComponent<SoldierPortraitBar>();
    auto* menu = gameObject()->GetComponent<OrderMenu>();
    auto* panel = gameObject()->GetComponent<ChoicePanel>();
    auto* info = gameObject()->GetComponent<CharacterInfoBar>();
    const S before = S(lastState_);
    if (now != before) {
        // Spelled out because isPlanningPhase() answers for the present state only. ViewingInfo
        // counts as planning on both sides, so going from FocusedOnSoldier to ViewingInfo and back
        // keeps the menu choices, while coming from WaitingToEvaluate to SelectingSoldier resets
        // them.
        const bool planningBefore = before == S::ChoosingForTactic || before == S::SelectingSoldier ||
                                    before == S::FocusedOnSoldier || before == S::ViewingInfo;
        // A new planning phase starts from fresh menu choices.
        if (planningNow && !planningBefore && menu) menu->resetCurrChoices();
        if (now == S::PreCalculating) {
            if (bar) bar->stopShowingDefibIcons();
            // Forgetting the focus makes the next planning phase treat even the same soldier as
            // new, so his portrait is marked and the order panel comes out again.
            lastFocused_.reset();
        }
        // Playback (a turn's or a replay's) folds the order panel; the camera icons come up dimmed.
        if (now == S::TurnPlayback) {
            if (panel && panel->choicesSlidOut) panel->slideInChoices();
            tpCameraIconAlpha = {0.3f, 0.3f, 0.3f, 0.3f};
        }
        // The bar slides only if it is not already where it should be, so one opened or closed
        // elsewhere is not moved twice.
        if (info && now == S::ViewingInfo && !info->isInfoBarOut) info->slideOutInfoBar();
        if (info && before == S::ViewingInfo && info->isInfoBarOut) info->slideInInfoBar();
        // Stored once the steps above are done, so they run once per change. A state that comes
        // and goes between two frames is not seen.
        lastState_ = int(now);
    }
    // The battle focused another soldier (a planning phase opened, or the planning moved on): his portrait
    // is marked, the order panel refilled for him and brought into view.
    PlayerCharacter* focused = battle->currentlyFocusedOnSoldier.get();
    // Past this point the code runs once per newly focused soldier. In a tutorial it does not run
    // at all.
    if (!planningNow || TutorialManager::i || !focused || focused == lastFocused_.get()) return;
    lastFocused_ = focused;
    // currentMan was brought up to date by followBattle earlier in the frame.
    if (bar) bar->ToggleActiveSoldierMug(currentMan);
    if (menu) {
        menu->currentMan = currentMan;
        menu->ToggleActiveTacticVariation(currentMan);
    }
    if (panel && !panel->choicesSlidOut && now != S::ViewingInfo) panel->slideOutChoices();
}

void Hud_TacOverlay::OnDestroy() {
    // Clears the reference only if it is still this HUD, since another one's Awake may already
    // have taken it over.
    if (tacOverlay.get() == this) tacOverlay.reset();
}

// Null until Awake has built the canvas, so callers have to test the result.
HudLayout* Hud_TacOverlay::layout() const {
    return canvas_ ? canvas_->GetComponent<HudLayout>() : nullptr;
}

bool Hud_TacOverlay::ableToSelectTactic() const {
    // Falls back to the static battle for calls made before Start has stored one. SelectingSoldier
    // does not count as able to choose a tactic, although it is a planning state.
    const GameManager* battle = gameManager ? gameManager.get() : GameManager::m.get();
    return battle && (battle->state == GameManager::GameState::ChoosingForTactic ||
                      battle->state == GameManager::GameState::FocusedOnSoldier);
}

void Hud_TacOverlay::playButtonSound() {
    engine::AudioController::Play("UI_Click", 0.7f, 0.1f);
}

void Hud_TacOverlay::leaveToMenu() {
    // The destination is written to LoadScreen's static fields before the scene change is asked
    // for, as they outlive the objects of this scene.
    LoadScreen::missionLocation.clear();
    LoadScreen::levelToLoad = LoadScreen::menuLevel;
    engine::SceneManager::LoadScene("LoadingLand");
}
