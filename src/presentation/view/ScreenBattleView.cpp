/*
 * Carries the battle's presentation calls to the objects that show them: the HUD and the
 * components beside it, the tactical and action cameras, the marker overlay, the object pools and
 * the figures. Targets are looked up afresh through static handles and tested, so a command whose
 * target is absent is dropped and a query falls back to a default or to BattleView's answer.
 * Register installs the view, BuildScene creates the HUD object that the HUD calls search, and
 * BuildBattle passes the battle to its cameras. What is on show is remembered in those targets, or
 * in handles held by the battle's own objects such as a door.
 */
#include "presentation/view/ScreenBattleView.h"

#include <cmath>

#include "combat/Character.h"
#include "combat/PlayerCharacter.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Object.h"
#include "engine/random/Random.h"
#include "engine/render/Camera.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiRoot.h"
#include "grid/GridCell.h"
#include "grid/PathMarkers.h"
#include "mission/Bomb.h"
#include "mission/GameManager.h"
#include "planning/DoorEntryManager.h"
#include "planning/WorldDoor.h"
#include "presentation/cameras/ActionCamera.h"
#include "presentation/cameras/BattleCameras.h"
#include "presentation/cameras/CameraTypes.h"
#include "presentation/cameras/GameCamera.h"
#include "presentation/cutscenes/ZedezuCutscene.h"
#include "presentation/figures/FigurePresenter.h"
#include "presentation/figures/GridMeshView.h"
#include "presentation/figures/SleevePatches.h"
#include "presentation/hud/CharacterInfoBar.h"
#include "presentation/hud/ChoicePanel.h"
#include "presentation/hud/HudLayout.h"
#include "presentation/hud/Hud_TacOverlay.h"
#include "presentation/hud/OrderMenu.h"
#include "presentation/hud/SoldierPortraitBar.h"
#include "presentation/level/LevelView.h"
#include "presentation/markers/HealthBlocks.h"
#include "presentation/markers/OverlayElement.h"
#include "presentation/markers/OverlayManager.h"
#include "presentation/markers/PlanningMarks.h"
#include "presentation/markers/TimeTextObject.h"
#include "presentation/markers/UIGridParticles.h"
#include "presentation/playback/BattlePresentation.h"
#include "presentation/playback/TracerBullet.h"
#include "shell/PoolManager.h"
#include "shell/PooledObject.h"

namespace {
// Null whenever the shared handle is empty, so callers test the result before using it.
Hud_TacOverlay* hud() {
    return Hud_TacOverlay::tacOverlay.get();
}

// The order menu sits on the same object as the HUD and is found as a component beside it. Null
// when either one is absent.
OrderMenu* orderMenu() {
    return hud() ? hud()->gameObject()->GetComponent<OrderMenu>() : nullptr;
}

// Reached through the current battle, so it is null both with no battle and with a battle that has
// no camera attached.
GameCamera* tacticalCamera() {
    GameManager* battle = GameManager::m.get();
    return battle ? battle->gameCamera.get() : nullptr;
}

// The action camera hangs off the tactical one and cannot be found without it.
ActionCamera* killCamera() {
    GameCamera* gc = tacticalCamera();
    return gc ? gc->actionCam.get() : nullptr;
}

// The pivot's heading, read back from its rotation to a thousandth of a degree, so that a turn set to
// exactly a threshold is not pushed over it by the rotation's rounding.
float headingOf(const engine::Transform& pivot) {
    // Scales to thousandths, rounds to a whole number and scales back: 89.99999 becomes 89999.99,
    // rounds to 90000 and comes out as 90.
    return std::round(pivot.eulerAngles().y * 1000) / 1000;
}

// Reuses the view the object already carries and adds one only when there is none, so followMesh
// and showMesh on the same object work through a single component.
GridMeshView& meshViewOn(engine::Object& object) {
    auto* view = object.GetComponent<GridMeshView>();
    return view ? *view : *object.AddComponent<GridMeshView>();
}
}  // namespace

void ScreenBattleView::Register() {
    engine::ComponentRegistry::Register<Hud_TacOverlay>("Hud_TacOverlay");
    // The pooled time labels of the planned paths, so their templates can be copied into the pools.
    engine::ComponentRegistry::Register<TimeTextObject>("TimeTextObject");
    CameraTypes::Register();
    // Handed over as a unique_ptr, so nothing here keeps a pointer to the installed view.
    BattleView::Install(std::make_unique<ScreenBattleView>());
}

void ScreenBattleView::BuildScene() {
    // The order menu, portrait bar, choice panel and information bar are later searched for on
    // this same object.
    engine::Object::Create("HUD")->AddComponent<Hud_TacOverlay>();
    // Markers, rings, enemy looks and the drawing of playback: only what shows.
    BattlePresentation::Install();
    LevelView::Install();
    // Bodies, dressing and the down and death visuals of the characters.
    engine::Object* figures = engine::Object::Create(FigurePresenter::kObjectName);
    figures->AddComponent<FigurePresenter>();
    // The soldiers' sleeve patches come from these pools, as the menus' figures' do.
    SleevePatches::MakePools(figures);
}

void ScreenBattleView::BuildBattle(GameManager& battle) {
    BattleCameras::Install(battle);
}

// Once the handle is empty, hud() gives null: HUD commands do nothing and HUD queries give their
// fallback until the handle is set again.
void ScreenBattleView::clearStaticVariables() {
    Hud_TacOverlay::tacOverlay.reset();
}

// --- HUD queries

bool ScreenBattleView::isOptionsMenuUp() const {
    // No HUD counts as no menu. The two popup queries that follow answer false in the same way.
    return hud() && hud()->isOptionsMenuUp;
}

bool ScreenBattleView::isGenericPopupUp() const {
    return hud() && hud()->isGenericPopupUp;
}

bool ScreenBattleView::isQuitPopupUp() const {
    return hud() && hud()->isQuitPopupUp;
}

// The portrait bar keeps the count. Zero is given while the HUD or its bar is absent.
int ScreenBattleView::numDefibsUsed() const {
    const SoldierPortraitBar* bar = hud() ? hud()->gameObject()->GetComponent<SoldierPortraitBar>() : nullptr;
    return bar ? bar->numDefibsUsed : 0;
}

// Zero is a door like the rest; only a negative HUD value counts as unset. A HUD value of 2 gives
// 2, while -1 asks BattleView.
int ScreenBattleView::cutsceneDoor() const {
    // The HUD's door once door selection or the tutorial has set it, as the cutscene takes it.
    return hud() && hud()->cutsceneDoor >= 0 ? hud()->cutsceneDoor : BattleView::cutsceneDoor();
}

// BattleView's own door is left untouched, so setting a negative door makes cutsceneDoor give the
// base answer again.
void ScreenBattleView::setCutsceneDoor(int door) {
    if (Hud_TacOverlay* h = hud()) h->cutsceneDoor = door;
}

// The base answer is used only when there is no HUD. A HUD on which no screen is registered gives
// null.
DoorEntryManager* ScreenBattleView::doorEntryManager() const {
    return hud() ? hud()->doorEntryManager.get() : BattleView::doorEntryManager();
}

void ScreenBattleView::registerDoorEntryManager(DoorEntryManager& screen) {
    if (Hud_TacOverlay* h = hud()) h->doorEntryManager = &screen;
}

// Clears the handle only if it still points at the screen that is leaving. A screen that goes
// after its successor has registered therefore does not wipe out the successor.
void ScreenBattleView::unregisterDoorEntryManager(DoorEntryManager& screen) {
    Hud_TacOverlay* h = hud();
    if (h && h->doorEntryManager.get() == &screen) h->doorEntryManager.reset();
}

// The menu's choices are indexed 0 to 3, and the answer is that of the menu's current man. The
// character passed in matters only to the fallback, taken when there is no menu or when currentMan
// is outside that range.
int ScreenBattleView::soldierCurrInv(const Character& planned) const {
    const OrderMenu* menu = orderMenu();
    if (!menu || menu->currentMan < 0 || menu->currentMan > 3) return BattleView::soldierCurrInv(planned);
    return menu->soldierCurrInv[size_t(menu->currentMan)];
}

// Writes by the index given, not by the menu's current man: a choice stored for soldier 2 is what
// soldierCurrInv reads once currentMan is 2. An index outside 0 to 3 is ignored, which keeps the
// write inside the four slots.
void ScreenBattleView::setSoldierCurrInv(int soldierIndex, int choice) {
    OrderMenu* menu = orderMenu();
    if (menu && soldierIndex >= 0 && soldierIndex <= 3) menu->soldierCurrInv[size_t(soldierIndex)] = choice;
}

// --- HUD commands

void ScreenBattleView::setBattle(GameManager& battle) {
    if (Hud_TacOverlay* h = hud()) h->gameManager = &battle;
}

void ScreenBattleView::showIndicator(const std::string& text) {
    if (Hud_TacOverlay* h = hud()) h->showIndicator(text);
}

void ScreenBattleView::hideIndicator() {
    if (Hud_TacOverlay* h = hud()) h->hideIndicator();
}

void ScreenBattleView::setPreCalculatingShown(bool shown) {
    if (Hud_TacOverlay* h = hud()) h->preCalculatingShown = shown;
}

void ScreenBattleView::showReplayButton() {
    if (Hud_TacOverlay* h = hud()) h->replayButtonShown = true;
}

// Lowers all three replay flags, although showReplayButton raises only the first, so a button
// raised elsewhere goes as well.
void ScreenBattleView::hideReplayButtons() {
    if (Hud_TacOverlay* h = hud())
        h->replayButtonShown = h->replayButtonRecShown = h->replayUploadShown = false;
}

void ScreenBattleView::showTimeRemaining(float secs) {
    if (Hud_TacOverlay* h = hud()) {
        h->timeRemainingText = secs;
        h->timeRemainingShown = true;
    }
}

// The last time stays stored behind the lowered flag; the next showTimeRemaining overwrites it
// before it is seen again.
void ScreenBattleView::hideTimeRemaining() {
    if (Hud_TacOverlay* h = hud()) h->timeRemainingShown = false;
}

// The mission-complete flag moves together with the popup, while the query below reads the popup
// flag alone.
void ScreenBattleView::setPostActionPopupShown(bool shown) {
    if (Hud_TacOverlay* h = hud()) h->postActionPopupShown = h->missionCompleteShown = shown;
}

bool ScreenBattleView::postActionPopupShown() const {
    return hud() && hud()->postActionPopupShown;
}

void ScreenBattleView::setUndoButtonShown(bool shown) {
    if (Hud_TacOverlay* h = hud()) h->undoButtonShown = shown;
}

bool ScreenBattleView::undoButtonShown() const {
    return hud() && hud()->undoButtonShown;
}

void ScreenBattleView::setQuitButtonText(const std::string& text) {
    if (Hud_TacOverlay* h = hud()) h->quitButtonText = text;
}

void ScreenBattleView::pressHudButton(const std::string& id) {
    if (Hud_TacOverlay* h = hud()) h->ButtonPressed(id);
}

// A static call, so it needs no HUD to be looked up first.
void ScreenBattleView::playButtonSound() {
    Hud_TacOverlay::playButtonSound();
}

// The HUD takes presses as text, so the index is joined to the id after a comma: index 2 is sent
// as PortraitHolder,2.
void ScreenBattleView::pressPortrait(int32_t index) {
    if (Hud_TacOverlay* overlay = hud()) overlay->ButtonPressed("PortraitHolder," + std::to_string(index));
}

void ScreenBattleView::slideInChoices() {
    ChoicePanel* panel = hud() ? hud()->gameObject()->GetComponent<ChoicePanel>() : nullptr;
    if (panel) panel->slideInChoices();
}

void ScreenBattleView::makePopUp(const std::string& title, const std::string& text,
                                 const std::string& yesButtonId, const std::string& noButtonId) {
    if (Hud_TacOverlay* h = hud()) h->makePopUp(title, text, yesButtonId, noButtonId);
}

// --- The portrait bar

namespace {
// Searched for again on each call, so the commands below are quietly dropped while the HUD or its
// bar is absent.
SoldierPortraitBar* portraitBar() {
    return hud() ? hud()->gameObject()->GetComponent<SoldierPortraitBar>() : nullptr;
}
}  // namespace

void ScreenBattleView::loadSoldierPortraits() {
    if (SoldierPortraitBar* bar = portraitBar()) bar->loadSoldierPortraits();
}

void ScreenBattleView::UpdateSoldierHealthOverlays() {
    if (SoldierPortraitBar* bar = portraitBar()) bar->UpdateSoldierHealthOverlays();
}

void ScreenBattleView::UpdateManBarTactics() {
    if (SoldierPortraitBar* bar = portraitBar()) bar->UpdateManBarTactics();
}

void ScreenBattleView::repositionSoldierBoxes() {
    if (SoldierPortraitBar* bar = portraitBar()) bar->repositionSoldierBoxes();
}

void ScreenBattleView::ToggleActiveSoldierMug(int index) {
    if (SoldierPortraitBar* bar = portraitBar()) bar->ToggleActiveSoldierMug(index);
}

void ScreenBattleView::hideAppropriateBombStuff() {
    if (SoldierPortraitBar* bar = portraitBar()) bar->hideAppropriateBombStuff();
}

// The single test on the holder covers three absences at once: no HUD, no portrait bar and no bomb
// holder on the bar.
void ScreenBattleView::hideBombBars() {
    SoldierPortraitBar* bar = portraitBar();
    if (engine::Object* bars = bar ? bar->bombHealthStuff.get() : nullptr) bars->SetActive(false);
}

void ScreenBattleView::UpdateBombHealthOverlays() {
    if (SoldierPortraitBar* bar = portraitBar()) bar->UpdateBombHealthOverlays();
}

// --- The tutorial's marks

void ScreenBattleView::setActiveSoldierMug(int index) {
    if (Hud_TacOverlay* h = hud()) h->activeSoldierMug = index;
}

void ScreenBattleView::setFunFingerShown(bool shown) {
    if (Hud_TacOverlay* h = hud()) h->funFingerShown = shown;
}

void ScreenBattleView::setFlashingSoldierMug(int index) {
    if (Hud_TacOverlay* h = hud()) h->currentlyFlashingSoldierMug = index;
}

// Without a HUD the answer is -1, which no portrait's index can equal.
int ScreenBattleView::flashingSoldierMug() const {
    return hud() ? hud()->currentlyFlashingSoldierMug : -1;
}

// Asks the marker overlay for an arrow first. The HUD's verticalFinger handle keeps the result,
// and the two methods below work through it.
void ScreenBattleView::showTutorialArrow(engine::Vector3 at) {
    Hud_TacOverlay* h = hud();
    if (!h) return;
    if (OverlayManager* overlay = OverlayManager::m.get())
        h->verticalFinger = overlay->SpawnTutorialArrow(at);
    // With no arrow in the handle, a bare object is made to carry one, so that moving and removing
    // it work the same without the overlay.
    if (!h->verticalFinger) {
        engine::Object* arrow = engine::Object::Create("TutorialArrow");
        arrow->transform().setPosition(at);
        h->verticalFinger = arrow->AddComponent<OverlayElement>();
        // Set besides the transform because this is the field that moveTutorialArrow changes
        // later.
        h->verticalFinger->worldPosition = at;
    }
}

void ScreenBattleView::removeTutorialArrow() {
    Hud_TacOverlay* h = hud();
    OverlayElement* arrow = h ? h->verticalFinger.get() : nullptr;
    if (!arrow) return;
    OverlayManager::Release(arrow);
    // With the handle empty, a second removal or a late move finds nothing and returns.
    h->verticalFinger.reset();
}

// The movement type changes on every call that finds an arrow, but the point is taken up only for
// Hover. With another type the arrow keeps its earlier worldPosition.
void ScreenBattleView::moveTutorialArrow(int movementType, engine::Vector3 at) {
    Hud_TacOverlay* h = hud();
    OverlayElement* finger = h ? h->verticalFinger.get() : nullptr;
    if (!finger) return;
    finger->movementType = movementType;
    if (movementType == OverlayElement::Hover) finger->worldPosition = at;
}

// --- Cameras

void ScreenBattleView::markFocusedRing(int index) {
    GameManager* battle = GameManager::m.get();
    if (!battle) return;
    for (size_t i = 0; i < battle->playerCharacters.size(); ++i) {
        const PlayerCharacter* pc = battle->playerCharacters[i].get();
        // A null handle goes through dynamic_cast as null, so the one test below covers a missing
        // character, a missing ring and a marker of another type.
        auto* ring = pc ? dynamic_cast<HealthBlocks*>(pc->look.myHealthBlocks.get()) : nullptr;
        if (!ring) continue;
        ring->selectedMan = int(i) == index;
        // Cleared on the focused ring and the others alike.
        ring->isUnselectedColor = false;
    }
}

void ScreenBattleView::centerOver(GridCell* cell) {
    if (GameCamera* gc = tacticalCamera()) gc->CenterOverGuy(cell);
}

bool ScreenBattleView::actionCamTweening() const {
    const GameCamera* gc = tacticalCamera();
    return gc && gc->actionCamTweening;
}

void ScreenBattleView::setOverheadLayerHidden(bool hidden) {
    if (GameCamera* gc = tacticalCamera()) gc->overheadLayerHidden = hidden;
}

// The GameCamera component and the engine camera that draws for it are switched separately, and
// both must come back on. The broCamera goes off in between, so it does not draw alongside the
// tactical one.
void ScreenBattleView::backToTacticalCamera() {
    GameCamera* gc = tacticalCamera();
    if (!gc) return;
    gc->setEnabled(true);
    if (engine::Camera* bro = gc->broCamera.get()) bro->setEnabled(false);
    if (engine::Camera* own = gc->ownCamera()) own->setEnabled(true);
}

// Switches off the engine camera on the action camera's object but leaves the ActionCamera
// component itself alone. Unlike backToTacticalCamera, it does not touch the GameCamera
// component's own switch, so that must already be as wanted.
void ScreenBattleView::afterInstantReplay() {
    GameCamera* gc = tacticalCamera();
    if (!gc) return;
    if (ActionCamera* killCam = gc->actionCam.get())
        if (engine::Camera* cam = killCam->gameObject()->GetComponent<engine::Camera>())
            cam->setEnabled(false);
    if (engine::Camera* own = gc->ownCamera()) own->setEnabled(true);
    if (engine::Camera* overall = gc->overall.get()) overall->setEnabled(true);
}

// The two directions are not mirror images: turning it off brings back the camera button and the
// tactical camera, but leaves broCamera as it is.
void ScreenBattleView::showExtractionEnding(bool on) {
    // The ending's close-up has the screen to itself: the camera button goes until it ends, and the squad's
    // tabs for good.
    if (HudLayout* widgets = hud() ? hud()->layout() : nullptr)
        if (engine::Object* button = widgets->cameraButton.get()) button->SetActive(!on);
    if (on) showSquadTabs(false);
    GameCamera* gc = tacticalCamera();
    if (!gc) return;
    if (engine::Camera* own = gc->ownCamera()) own->setEnabled(!on);
    if (on)
        if (engine::Camera* bro = gc->broCamera.get()) bro->setEnabled(false);
}

void ScreenBattleView::restartKillCamClock() {
    if (ActionCamera* killCam = killCamera()) killCam->tickingTime = 0;
}

void ScreenBattleView::startEndMission() {
    if (ActionCamera* killCam = killCamera()) killCam->StartEndMission();
}

engine::Camera* ScreenBattleView::pointerCamera() const {
    GameCamera* gc = tacticalCamera();
    return gc ? gc->gameObject()->GetComponent<engine::Camera>() : nullptr;
}

// Heading of the camera's own object, unrounded, whereas tacticalCameraPose reports the pivot's.
// Zero without a camera.
float ScreenBattleView::cameraYaw() const {
    GameCamera* gc = tacticalCamera();
    return gc ? gc->gameObject()->transform().eulerAngles().y : 0.0f;
}

bool ScreenBattleView::cameraMoving() const {
    const GameCamera* gc = tacticalCamera();
    return gc && gc->isCameraMoving;
}

// Reads the switch of the GameCamera component, not of the engine camera that draws. A missing
// camera does not count as switched off.
bool ScreenBattleView::cameraSwitchedOff() const {
    const GameCamera* gc = tacticalCamera();
    return gc && !gc->enabled();
}

void ScreenBattleView::claimCameraMovement(bool claimed) {
    if (GameCamera* gc = tacticalCamera()) gc->movementClaimed = claimed;
}

bool ScreenBattleView::cameraMovementClaimed() const {
    const GameCamera* gc = tacticalCamera();
    return gc && gc->movementClaimed;
}

void ScreenBattleView::allowCameraMovement(bool allowed) {
    if (GameCamera* gc = tacticalCamera()) gc->allowCameraMovement = allowed;
}

// Drops any claim first, so one left over from planning input does not outlast this call.
// allowCameraMove is the camera's own method, distinct from the allowCameraMovement flag set
// above.
void ScreenBattleView::releaseCameraForAction() {
    GameCamera* gc = tacticalCamera();
    if (!gc) return;
    gc->movementClaimed = false;
    gc->allowCameraMove();
}

// An empty result tells the caller there is no camera, which a pose of zeros could not.
std::optional<BattleView::CameraPose> ScreenBattleView::tacticalCameraPose() const {
    GameCamera* gc = tacticalCamera();
    if (!gc) return std::nullopt;
    // The object the tactical camera pans and turns about.
    engine::Object* pivot = gc->pivot.get() ? gc->pivot.get() : gc->gameObject();
    // Position and heading come from the same object so that they fit together; notFov belongs to
    // the camera component instead.
    return CameraPose{pivot->transform().position(), headingOf(pivot->transform()), gc->notFov};
}

// --- Cutscenes

bool ScreenBattleView::startDoorEntry(GameManager& battle) {
    return ZedezuCutscene::StartDoorEntry(battle);
}

void ScreenBattleView::doorEntryEnded(GameManager& battle) {
    ZedezuCutscene::DoorEntryEnded(battle);
}

// --- Markers and figures

void ScreenBattleView::setNameMarkerShown(Character& c, bool shown) {
    if (OverlayElement* name = c.look.myName.get()) name->isActive = shown;
}

void ScreenBattleView::showWedgeIcon(WorldDoor& door) {
    // One icon however often the wedged state is shown again (replays, turn-start restores).
    if (door.wedgeIcon) return;
    if (OverlayManager* overlay = OverlayManager::m.get())
        door.wedgeIcon = overlay->SpawnDoorWedgeIcon(door.centre(), engine::Color::white());
    // A bare element at the door's centre fills the handle when the overlay is absent or gives
    // nothing. A filled handle is also what makes the early return above work on the next call.
    if (!door.wedgeIcon) {
        engine::Object* icon = engine::Object::Create("DoorWedgeIcon");
        icon->transform().setPosition(door.centre());
        door.wedgeIcon = icon->AddComponent<OverlayElement>();
    }
}

// Emptying the door's handle is what lets showWedgeIcon make an icon again.
void ScreenBattleView::releaseWedgeIcon(WorldDoor& door) {
    OverlayManager::Release(door.wedgeIcon.get());
    door.wedgeIcon.reset();
}

// Marks the icon inactive without passing it to OverlayManager::Release, then lets go of it, so
// the door can be given a new one.
void ScreenBattleView::deactivateWedgeIcon(WorldDoor& door) {
    if (OverlayElement* icon = door.wedgeIcon.get()) icon->isActive = false;
    door.wedgeIcon.reset();
}

// Prefers a label from the TimeTickText pool and builds one otherwise, so the result is never
// null. A reused label may still carry its last placing and number, which is why everything is set
// again below, whatever its source.
engine::Component* ScreenBattleView::spawnTimeLabel(engine::Object& tickMark, float number) {
    const engine::Vector3 at = tickMark.transform().position();
    TimeTextObject* label = nullptr;
    PoolManager* pools = PoolManager::p.get();
    if (pools && pools->pooledObjects.count("TimeTickText"))
        label =
            dynamic_cast<TimeTextObject*>(pools->SpawnPooledObject("TimeTickText", at, engine::Vector3{}));
    // Reached with no pool manager, with no pool of that name, or when what the pool gave is not a
    // TimeTextObject.
    if (!label) {
        engine::Object* object = engine::Object::Create("TimeTickText");
        object->transform().setPosition(at);
        label = object->AddComponent<TimeTextObject>();
    }
    engine::Object* labelObject = label->gameObject();
    // Parenting comes before the local values: they are measured from the parent, so setting them
    // earlier would place the label relative to something else.
    labelObject->SetParent(&tickMark);
    labelObject->transform().setLocalEulerAngles({90, 0, 0});
    // Counted in the tick mark's own space: on a mark scaled to 2 along x, with no other scaling
    // above it, the label sits 1.4 world units away.
    labelObject->transform().setLocalPosition({0.7f, 0, 0});
    labelObject->transform().setLocalScale({0.1f, 0.2f, 1});
    label->setNumber(number);
    return label;
}

// Callers hold the label as a plain component, so it is cast back here. A component of another
// type is ignored.
void ScreenBattleView::setTimeLabelActive(engine::Component& label, bool active) {
    if (auto* text = dynamic_cast<TimeTextObject*>(&label)) text->SetActive(active);
}

void ScreenBattleView::returnTimeLabel(engine::Component& label) {
    auto* text = dynamic_cast<TimeTextObject*>(&label);
    if (!text) return;
    // Taken off the tick mark before it is given back, so a waiting label does not hang under a
    // mark that may be removed.
    text->gameObject()->SetParent(nullptr);
    PathMarkers::GiveBack(text);
}

void ScreenBattleView::followMesh(engine::Object& object, const GridMeshData& data,
                                  engine::Component& owner) {
    meshViewOn(object).Follow(data, owner);
}

void ScreenBattleView::showMesh(engine::Object& object, const GridMeshData& data) {
    meshViewOn(object).Show(data);
}

// PlanningMarks may have no instance; this call and the two after it then do nothing.
void ScreenBattleView::spawnPlanningIcons() {
    if (PlanningMarks* marks = PlanningMarks::Instance()) marks->spawnIcons();
}

void ScreenBattleView::showPlanningMark(PlanningMark mark, std::optional<engine::Vector3> at, int index,
                                        float size) {
    if (PlanningMarks* marks = PlanningMarks::Instance()) marks->show(mark, at, index, size);
}

void ScreenBattleView::showWedgeOffers(const std::vector<engine::Vector3>& doors, int chosen) {
    if (PlanningMarks* marks = PlanningMarks::Instance()) marks->showWedgeOffers(doors, chosen);
}

// The returned pointer is dropped because asking for the instance is the whole purpose.
// setCellMarker relies on the same call giving one and uses it untested.
void ScreenBattleView::makeCellMarkers() {
    UIGridParticles::Instance();
}

// The type must be the number of a UICellType value, since it is cast as it stands.
int32_t ScreenBattleView::setCellMarker(int32_t type, engine::Vector3 at) {
    return UIGridParticles::Instance()->Set(UIGridParticles::UICellType(type), at);
}

// Goes by the bare mInstance handle and not by Instance(), so hiding does not ask for a marker set
// where there is none.
void ScreenBattleView::hideCellMarker(int32_t index) {
    // A marker of a scene already gone has nothing left to hide.
    if (UIGridParticles* markers = UIGridParticles::mInstance.get()) markers->Hide(index);
}

// --- The door view and door selection's end

void ScreenBattleView::toggleOutsideDoor(const CameraPlace* from, bool enable) {
    GameCamera* gc = tacticalCamera();
    if (!gc) return;
    if (!enable || !from) return gc->ToggleOutsideDoor(nullptr, false);
    // One named point is found again and moved for each door, so repeated calls do not pile up
    // objects in the scene.
    engine::Object* point = engine::Object::Find("DoorCameraPoint");
    if (!point) point = engine::Object::Create("DoorCameraPoint");
    point->transform().setPosition(from->position);
    point->transform().setEulerAngles(from->eulerAngles);
    // Called last, once the point already has its final position and angles.
    gc->ToggleOutsideDoor(point, true);
}

// Leaves the door view first, then gives back panning, turning, the overlay and the squad tabs.
// Those are only switched on again, whereas the holder of the door buttons is destroyed.
void ScreenBattleView::endDoorSelection() {
    toggleOutsideDoor(nullptr, false);
    if (GameCamera* gc = tacticalCamera()) gc->allowCameraMovement = gc->allowRotation = true;
    showOverlayCamera(true);
    showSquadTabs(true);
    // The door buttons over the level go with door selection.
    if (HudLayout* widgets = hud() ? hud()->layout() : nullptr)
        if (engine::Object* holder = widgets->doorButtonsOverLevel.get()) engine::Object::Destroy(holder);
}

void ScreenBattleView::showOverlayCamera(bool on) {
    // The overlay's canvas stops drawing; its markers keep following the battle meanwhile.
    if (OverlayManager* overlay = OverlayManager::m.get())
        if (auto* canvas = overlay->gameObject()->GetComponent<engine::UiRoot>()) canvas->setEnabled(on);
    // The camera button belongs to the HUD layout and not to the overlay, so it has to be switched
    // along with it here.
    if (HudLayout* widgets = hud() ? hud()->layout() : nullptr)
        if (engine::Object* button = widgets->cameraButton.get()) button->SetActive(on);
}

// Switches the tabs' holder and leaves the rest of the portrait bar alone. showExtractionEnding
// hides the tabs through here and endDoorSelection brings them back.
void ScreenBattleView::showSquadTabs(bool shown) {
    SoldierPortraitBar* bar = hud() ? hud()->gameObject()->GetComponent<SoldierPortraitBar>() : nullptr;
    if (engine::Object* tabs = bar ? bar->squadTabHolder.get() : nullptr) tabs->SetActive(shown);
}

// Null without a HUD layout, so the result needs a test.
engine::Object* ScreenBattleView::breachPortrait(int soldier) {
    HudLayout* widgets = hud() ? hud()->layout() : nullptr;
    return widgets ? widgets->breachRow.portrait(soldier) : nullptr;
}

void ScreenBattleView::slideCameraButton(bool up) {
    // A narrow screen has no room for the camera button beside the information bar.
    const engine::Camera* camera = pointerCamera();
    // The limit lies just above 4:3: that shape gives about 1.333 and slides the button, while
    // 16:9 gives about 1.778 and returns here.
    if (!camera || camera->aspect() >= 1.35f) return;
    CharacterInfoBar* info = hud() ? hud()->gameObject()->GetComponent<CharacterInfoBar>() : nullptr;
    if (!info) return;
    if (up)
        info->slideCameraButtonUp();
    else
        info->slideCameraButtonDown();
}

// --- Markers

engine::Object* ScreenBattleView::spawnBombPin(Bomb& bomb) {
    OverlayManager* overlay = OverlayManager::m.get();
    OverlayElement* pin = overlay ? overlay->SpawnBombNumberPin(bomb) : nullptr;
    // Null means only that no pin was spawned. A pin without a label is still returned, and so is
    // one that has been made inactive.
    if (!pin) return nullptr;
    if (auto* number = pin->gameObject()->GetComponentInChildren<engine::Label>(true))
        number->text = bomb.myPinNumber;
    // The pins stay hidden in this game.
    pin->gameObject()->SetActive(false);
    return pin->gameObject();
}

// Skipped without a word when there is no pool manager, when the pool gives nothing, or when the
// pooled object has no TracerBullet.
void ScreenBattleView::spawnFakeTracer(engine::Vector3 from, engine::Vector3 direction) {
    PoolManager* pools = PoolManager::p.get();
    PooledObject* pooled = pools ? pools->SpawnPooledObject("tracerBullet") : nullptr;
    auto* tracer = pooled ? pooled->GetComponent<TracerBullet>() : nullptr;
    if (!tracer) return;
    // A little scatter about the facing, drawn from the cosmetic stream: the preview only shows.
    engine::Random& cosmetic = engine::Random::Cosmetic();
    // Values in braces are evaluated left to right, so the draws go to x, y and z in that order
    // with any compiler.
    const engine::Vector3 scatter{cosmetic.Range(-1.f, 1.f), cosmetic.Range(-1.f, 1.f),
                                  cosmetic.Range(-1.f, 1.f)};
    // Each axis shifts by at most 0.2 before normalising: facing (0, 0, 1) with scatter (1, 0, 0)
    // gives (0.2, 0, 1), which becomes about (0.196, 0, 0.981). The direction should have a length
    // near 1, since a longer one would shrink the scatter's share.
    tracer->InitializeBullet(from, (direction + scatter * 0.2f).normalized(), 2, false);
}
