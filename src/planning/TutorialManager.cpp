/*
 * Runs the training level as a state machine. The camera lesson, polled from Update(), hands over
 * to portrait selection; DoneChoosing() then walks the squad from soldier 3 down to 0,
 * BreachPressed() starts the action, and NextTurn() goes back to portrait selection.
 * currentSoldierMan is the cursor they share: flashCurrent() sends it to the HUD and
 * TutorialPortraitPressed() compares a press with it, so it must be set before flashing.
 */
#include "planning/TutorialManager.h"

#include <cmath>

#include "ai/orders/Tactic.h"
#include "combat/PlayerCharacter.h"
#include "engine/core/ResetRegistry.h"
#include "engine/math/Mathf.h"
#include "engine/math/Numbers.h"
#include "engine/time/Time.h"
#include "grid/GridCell.h"
#include "mission/BattleView.h"
#include "mission/GameManager.h"
#include "planning/ChooseTutorialPath.h"
#include "shell/LocStrings.h"
#include "shell/ZiruvOrava.h"

engine::Ref<TutorialManager> TutorialManager::i;

namespace {
// Empties the static reference on a scene-scope reset, so that it doesn't carry a director over
// into the next level.
const engine::ResetRegistration kReset{"Tutorial director", engine::ResetScope::Scene,
                                       [] { TutorialManager::i.reset(); }};

constexpr const char* kStartedKey = "StartedOriginalTutorial";

BattleView& view() {
    return BattleView::Get();
}

// The fallback is made both for an empty name and for a name that finds nothing. Found or made,
// the object is moved to the hidden marker, so its placing in the level is not kept.
engine::Object* findOrMake(const std::string& name, const char* fallbackName) {
    engine::Object* found = name.empty() ? nullptr : engine::Object::FindIncludingInactive(name);
    if (!found) found = engine::Object::Create(fallbackName);
    found->transform().setPosition(ChooseTutorialPath::hiddenMarker);
    return found;
}
}  // namespace

void TutorialManager::Awake() {
    i = this;
    startFrame = engine::Time::frameCount();
    timeStartedStep = engine::Time::timeSinceLevelLoad();
    // The key is written the first time a director wakes, so firstTutorialStart is true just for
    // the run that finds it absent. Renaming the key would make a returning player count as new.
    if (!ZiruvOrava::HasKey(kStartedKey)) {
        ZiruvOrava::SetInt(kStartedKey, 1);
        firstTutorialStart = true;
    }
}

void TutorialManager::Start() {
    ghostRotation = findOrMake(ghostRotationName, "TutorialGhost");
    cellRadius = findOrMake(cellRadiusName, "TutorialCellRing");
    if (!messageBoxName.empty()) messageBox = engine::Object::FindIncludingInactive(messageBoxName);
    // The HUD's tutorial set-up: no portrait is marked, and the camera lesson's text shows.
    view().setActiveSoldierMug(4);
    SetText("tCamera");
}

void TutorialManager::OnDestroy() {
    // Another director may have put itself into `i` in its Awake() before this one is destroyed;
    // clearing without the test would lose it.
    if (i.get() == this) i.reset();
}

void TutorialManager::Update() {
    if (state == TutorialState::MovingCamera) cameraLesson();
}

void TutorialManager::cameraLesson() {
    const std::optional<BattleView::CameraPose> camera = view().tacticalCameraPose();
    // Without a camera the lesson never advances from here; EndCameraLesson() must then be called
    // from outside.
    if (!camera || engine::Time::frameCount() - startFrame < 1) return;
    if (!cameraRecorded_) {
        // The first frame after the director's creation, when the level has placed the camera.
        initCameraPos = camera->position;
        initRotation = camera->heading;
        initZoom = camera->zoom;
        cameraRecorded_ = true;
        return;
    }
    // The three flags latch: once set they stay set, so the player may pan, return, and then turn
    // and zoom. Each is measured from the recorded starting pose, not from the previous frame.
    if ((camera->position - initCameraPos).magnitude() > 1.5f) movedCamera = true;
    // DeltaAngle measures the short way round: from 350 to 10 degrees is a turn of 20, which
    // counts, not one of 340.
    if (std::fabs(engine::Mathf::DeltaAngle(initRotation, camera->heading)) > 15) rotatedCamera = true;
    if (std::fabs(camera->zoom - initZoom) > 2) zoomedCamera = true;
    if (!movedCamera || !rotatedCamera || !zoomedCamera) return;
    EndCameraLesson();
}

void TutorialManager::EndCameraLesson() {
    // A second call, or one that comes after the lesson, must not throw a running turn back to its
    // first portrait.
    if (state != TutorialState::MovingCamera) return;
    timeStartedStep = engine::Time::timeSinceLevelLoad();
    view().setFunFingerShown(true);
    state = TutorialState::SelectingPortrait;
    SetText("tSquadStacked");
    currentSoldierMan = 3;
    flashCurrent();
}

void TutorialManager::SetText(const std::string& locString) {
    if (engine::Object* box = messageBox.get()) box->SetActive(true);
    shownKey = locString;
    tutorialText = LocStrings::strings[locString];
    textShown = true;
}

void TutorialManager::DisableText() {
    if (engine::Object* box = messageBox.get()) box->SetActive(false);
    textShown = false;
}

void TutorialManager::flashCurrent() const {
    view().setFlashingSoldierMug(currentSoldierMan);
    view().setFunFingerShown(true);
}

void TutorialManager::removeArrow() const {
    view().removeTutorialArrow();
}

// Moves the cursor on from the soldier who has just finished, p. In turn 2, finishing 3 shows
// "tHalfCover" and flashes 2, finishing 2 shows "tFullCover" and flashes 1, and finishing 0 makes
// the breach due with "tZedezu2". In turn 4 the text changes only after soldier 0. The arrow goes
// even when the guard below stops the rest.
void TutorialManager::DoneChoosing() {
    removeArrow();
    if (tutorialTurn < 1 || tutorialTurn > 4 || state != TutorialState::SelectingPortrait) return;
    const int32_t p = currentSoldierMan;
    currentSoldierMan = p - 1;
    if (p != 0) {
        if (tutorialTurn == 1 || tutorialTurn == 3)
            SetText("tContinue");
        else if (tutorialTurn == 2)
            SetText(p == 2 ? "tFullCover" : "tHalfCover");
    } else {
        currentSoldierMan = breachButton;
        state = TutorialState::WaitingToZedezu;
        SetText(tutorialTurn == 1 ? "tZedezu" : "tZedezu2");
    }
    flashCurrent();
}

void TutorialManager::NextTurn(GameManager& battle) {
    timeStartedStep = engine::Time::timeSinceLevelLoad();
    // `played` holds the turn just finished while tutorialTurn already names the next: after turn
    // 1 it is 1, and the text that introduces turn 2 is shown.
    const int32_t played = tutorialTurn++;
    if (played == 1) SetText("tCoverIntro");
    if (played == 2) SetText("tDirection");
    if (played == 3) SetText("tAdditionalWaypoints");
    state = TutorialState::SelectingPortrait;
    currentSoldierMan = 3;
    battle.state = GameManager::GameState::WaitForTutAction;
    if (!battle.playerCharacters.empty()) battle.currentlyFocusedOnSoldier = battle.playerCharacters[0];
    // With last turn's plans dropped, the first portrait press of the new turn finds no old plan
    // on the focused soldier to confirm.
    for (const engine::Ref<PlayerCharacter>& pc : battle.playerCharacters)
        if (pc) pc->orders.personalTactic.reset();
    view().setActiveSoldierMug(4);
    flashCurrent();
}

// Seconds are printed unrounded below 60. Above that the time is rounded to whole minutes, and the
// larger units are cut down from those: 100 seconds give "2m", while 7100 seconds are 118 minutes
// and give "1h".
std::string TutorialManager::timeString(float secs) {
    if (secs < 60) return engine::Numbers::Format(secs) + "s";
    const int64_t n = int64_t(engine::Mathf::RoundToInt(secs / 60));
    if (n < 60) return std::to_string(n) + "m";
    if (n < 1440) return std::to_string(n / 60) + "h";
    if (n < 10080) return std::to_string(n / 1440) + "d";
    return std::to_string(n / 10080) + "w";
}

// The clock restarts when the camera lesson ends and at each new turn, not at each portrait, so a
// step here is the whole lesson or a whole turn.
std::string TutorialManager::timeTakenForThisStep() const {
    return timeString(engine::Time::timeSinceLevelLoad() - timeStartedStep);
}

bool TutorialManager::TutorialPortraitPressed(GameManager& battle, int32_t index) {
    // Only the portrait the HUD flashes answers (none flashes without a HUD).
    if (index != currentSoldierMan || view().flashingSoldierMug() == -1) return false;
    if (battle.state != GameManager::GameState::WaitForTutAction &&
        battle.state != GameManager::GameState::ChoosingForTactic)
        return false;
    if (index < 0 || size_t(index) >= battle.playerCharacters.size() ||
        !battle.playerCharacters[size_t(index)])
        return false;
    // The refusals all come before this point, so a press answered with false has changed nothing
    // in the battle or the HUD.
    view().setFunFingerShown(false);
    battle.setActiveHealthBlocks(index);
    // The soldier guided until now has finished his move: his plan is laid.
    if (PlayerCharacter* previous = battle.currentlyFocusedOnSoldier.get())
        if (Tactic* plan = previous->orders.personalTactic.get()) plan->confirm(true);
    PlayerCharacter& pc = *battle.playerCharacters[size_t(index)];
    battle.markFocusedSoldier(pc);
    battle.currentlyFocusedOnSoldier = battle.playerCharacters[size_t(index)];
    view().centerOver(pc.MyGridCell());
    // With nothing flashing, the check at the top refuses further presses until flashCurrent()
    // runs again.
    view().setFlashingSoldierMug(-1);
    view().setActiveSoldierMug(index);
    std::optional<Goal> goal = goalFor(tutorialTurn, index);
    // Outside the guided turns the press still counts, but it only moves the focus and the view.
    if (!goal) return true;
    // Turn 2 has no press text, so the message set by NextTurn() or DoneChoosing() stays up.
    if (tutorialTurn >= 3 && !goal->text.empty()) SetText(goal->text);
    battle.startChoosingForTutorialPath(goal->settings);
    // The goal's y is the grid's z: cell (23, 10) becomes (23, 0, 10).
    const engine::Vector3 at{goal->settings.goalCell.x, 0, goal->settings.goalCell.y};
    view().showTutorialArrow(at);
    if (tutorialTurn == 1 && !goal->text.empty()) SetText(goal->text);
    return true;
}

bool TutorialManager::BreachPressed(GameManager& battle) {
    if (state != TutorialState::WaitingToZedezu) return false;
    // The state changes before the action phase starts, so a repeated press is refused by the
    // guard above.
    state = TutorialState::InAction;
    battle.startActionPhase();
    view().setFunFingerShown(false);
    view().setFlashingSoldierMug(-1);
    DisableText();
    return true;
}
