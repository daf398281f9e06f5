#include "planning/TutorialManager.h"

#include <cmath>

#include "ai/orders/Tactic.h"
#include "combat/PlayerCharacter.h"
#include "engine/core/ResetRegistry.h"
#include "engine/math/Mathf.h"
#include "engine/math/Numbers.h"
#include "engine/time/Time.h"
#include "grid/GridCell.h"
#include "mission/GameManager.h"
#include "planning/ChooseTutorialPath.h"
#include "presentation/cameras/GameCamera.h"
#include "presentation/hud/Hud_TacOverlay.h"
#include "presentation/markers/OverlayManager.h"
#include "shell/LocStrings.h"
#include "shell/ZiruvOrava.h"

engine::Ref<TutorialManager> TutorialManager::i;

namespace {
const engine::ResetRegistration kReset{"Tutorial director", engine::ResetScope::Scene,
                                       [] { TutorialManager::i.reset(); }};

constexpr const char* kStartedKey = "StartedOriginalTutorial";

Hud_TacOverlay* hud() {
    return Hud_TacOverlay::tacOverlay.get();
}

// The object the tactical camera pans and turns about.
engine::Object* cameraPivot(GameCamera& camera) {
    if (engine::Object* pivot = camera.pivot.get()) return pivot;
    return camera.gameObject();
}

// The pivot's heading, read back from its rotation to a thousandth of a degree, so that a turn set to
// exactly the lesson's threshold is not pushed over it by the rotation's rounding.
float headingOf(const engine::Transform& pivot) {
    return std::round(pivot.eulerAngles().y * 1000) / 1000;
}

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
    if (Hud_TacOverlay* h = hud()) h->activeSoldierMug = 4;
    SetText("tCamera");
}

void TutorialManager::OnDestroy() {
    if (i.get() == this) i.reset();
}

void TutorialManager::Update() {
    if (state == TutorialState::MovingCamera) cameraLesson();
}

void TutorialManager::cameraLesson() {
    GameManager* battle = GameManager::m.get();
    GameCamera* camera = battle ? battle->gameCamera.get() : nullptr;
    if (!camera || engine::Time::frameCount() - startFrame < 1) return;
    const engine::Transform& pivot = cameraPivot(*camera)->transform();
    if (!cameraRecorded_) {
        // The first frame after the director's creation, when the level has placed the camera.
        initCameraPos = pivot.position();
        initRotation = headingOf(pivot);
        initZoom = camera->notFov;
        cameraRecorded_ = true;
        return;
    }
    if ((pivot.position() - initCameraPos).magnitude() > 1.5f) movedCamera = true;
    if (std::fabs(engine::Mathf::DeltaAngle(initRotation, headingOf(pivot))) > 15) rotatedCamera = true;
    if (std::fabs(camera->notFov - initZoom) > 2) zoomedCamera = true;
    if (!movedCamera || !rotatedCamera || !zoomedCamera) return;
    EndCameraLesson();
}

void TutorialManager::EndCameraLesson() {
    if (state != TutorialState::MovingCamera) return;
    timeStartedStep = engine::Time::timeSinceLevelLoad();
    if (Hud_TacOverlay* h = hud()) h->funFingerShown = true;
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
    if (Hud_TacOverlay* h = hud()) {
        h->currentlyFlashingSoldierMug = currentSoldierMan;
        h->funFingerShown = true;
    }
}

void TutorialManager::removeArrow() const {
    Hud_TacOverlay* h = hud();
    OverlayElement* arrow = h ? h->verticalFinger.get() : nullptr;
    if (!arrow) return;
    OverlayManager::Release(arrow);
    h->verticalFinger.reset();
}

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

void TutorialManager::NextTurn() {
    timeStartedStep = engine::Time::timeSinceLevelLoad();
    const int32_t played = tutorialTurn++;
    if (played == 1) SetText("tCoverIntro");
    if (played == 2) SetText("tDirection");
    if (played == 3) SetText("tAdditionalWaypoints");
    state = TutorialState::SelectingPortrait;
    currentSoldierMan = 3;
    if (GameManager* battle = GameManager::m.get()) {
        battle->state = GameManager::GameState::WaitForTutAction;
        if (!battle->playerCharacters.empty())
            battle->currentlyFocusedOnSoldier = battle->playerCharacters[0];
        for (const engine::Ref<PlayerCharacter>& pc : battle->playerCharacters)
            if (pc) pc->personalTactic.reset();
    }
    if (Hud_TacOverlay* h = hud()) h->activeSoldierMug = 4;
    flashCurrent();
}

std::string TutorialManager::timeString(float secs) {
    if (secs < 60) return engine::Numbers::Format(secs) + "s";
    const int64_t n = int64_t(engine::Mathf::RoundToInt(secs / 60));
    if (n < 60) return std::to_string(n) + "m";
    if (n < 1440) return std::to_string(n / 60) + "h";
    if (n < 10080) return std::to_string(n / 1440) + "d";
    return std::to_string(n / 10080) + "w";
}

std::string TutorialManager::timeTakenForThisStep() const {
    return timeString(engine::Time::timeSinceLevelLoad() - timeStartedStep);
}

bool TutorialManager::TutorialPortraitPressed(int32_t index) {
    GameManager* battle = GameManager::m.get();
    Hud_TacOverlay* h = hud();
    if (!battle || !h || index != currentSoldierMan || h->currentlyFlashingSoldierMug == -1) return false;
    if (battle->state != GameManager::GameState::WaitForTutAction &&
        battle->state != GameManager::GameState::ChoosingForTactic)
        return false;
    if (index < 0 || size_t(index) >= battle->playerCharacters.size() ||
        !battle->playerCharacters[size_t(index)])
        return false;
    h->funFingerShown = false;
    battle->setActiveHealthBlocks(index);
    // The soldier guided until now has finished his move: his plan is laid.
    if (PlayerCharacter* previous = battle->currentlyFocusedOnSoldier.get())
        if (Tactic* plan = previous->personalTactic.get()) plan->confirm(true);
    PlayerCharacter& pc = *battle->playerCharacters[size_t(index)];
    battle->currentlyFocusedOnSoldier = battle->playerCharacters[size_t(index)];
    if (GameCamera* camera = battle->gameCamera.get()) camera->CenterOverGuy(pc.MyGridCell());
    h->currentlyFlashingSoldierMug = -1;
    h->activeSoldierMug = index;
    std::optional<Goal> goal = goalFor(tutorialTurn, index);
    if (!goal) return true;
    if (tutorialTurn >= 3 && !goal->text.empty()) SetText(goal->text);
    battle->startChoosingForTutorialPath(goal->settings);
    const engine::Vector3 at{goal->settings.goalCell.x, 0, goal->settings.goalCell.y};
    if (OverlayManager* overlay = OverlayManager::m.get()) h->verticalFinger = overlay->SpawnTutorialArrow(at);
    if (!h->verticalFinger) {
        engine::Object* arrow = engine::Object::Create("TutorialArrow");
        arrow->transform().setPosition(at);
        h->verticalFinger = arrow->AddComponent<OverlayElement>();
        h->verticalFinger->worldPosition = at;
    }
    if (tutorialTurn == 1 && !goal->text.empty()) SetText(goal->text);
    return true;
}

bool TutorialManager::BreachPressed() {
    GameManager* battle = GameManager::m.get();
    if (!battle || state != TutorialState::WaitingToZedezu) return false;
    state = TutorialState::InAction;
    battle->startActionPhase();
    if (Hud_TacOverlay* h = hud()) {
        h->funFingerShown = false;
        h->currentlyFlashingSoldierMug = -1;
    }
    DisableText();
    return true;
}
