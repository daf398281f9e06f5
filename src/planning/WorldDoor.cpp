/*
 * Ties a door object to its grid cell and carries its state from simulation to screen in two
 * separate steps. Creation adds the door to the shared list, binds it to the cell under its centre
 * and takes over that cell's state. After that, SetState changes and records the simulation's
 * copy, while SetStateVisual poses the leaf without touching that copy. A state chosen ahead of
 * time waits in a single queued slot until ApplyQueuedState hands it to both the cell and the
 * door.
 */
#include "planning/WorldDoor.h"

#include <cmath>
#include <memory>

#include "engine/audio/AudioController.h"
#include "engine/core/Object.h"
#include "engine/core/ResetRegistry.h"
#include "engine/log/Log.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tween.h"
#include "grid/GridManager.h"
#include "mission/BattleView.h"
#include "mission/GameRecording.h"
#include "mission/RecEventDoorStateChange.h"

std::optional<std::vector<engine::Ref<WorldDoor>>> WorldDoor::worldDoors;

namespace {
constexpr float kSwingSeconds = 0.3f;

bool isShut(GridCell::doorState s) {
    return s == GridCell::doorState::Locked || s == GridCell::doorState::Closed ||
           s == GridCell::doorState::Wedged;
}

// The door list belongs to the level's scene.
const engine::ResetRegistration kReset{"World doors", engine::ResetScope::Scene,
                                       [] { WorldDoor::worldDoors.reset(); }};
}  // namespace

void WorldDoor::Awake() {
    if (!worldDoors) worldDoors.emplace();
    worldDoors->emplace_back(this);
    if (!centerTransform) centerTransform = gameObject();
    engine::Vector3 c = centre();
    // Cells are centred on whole coordinates, so the nearest integer picks the cell: a centre at x
    // 4.6 falls in column 5.
    int32_t x = int32_t(std::lround(c.x));
    int32_t z = int32_t(std::lround(c.z));
    GridManager* grids = GridManager::current();
    if (grids && grids->hasGrid() && grids->grid().contains(x, z)) {
        myGridCell = grids->grid().get(x, z);
        if (myGridCell) {
            myGridCell->worldDoor = this;
            // The door starts as its cell: an open or locked doorway is open or locked from the first turn.
            myDoorState = shownState = myGridCell->myDoorState;
        }
    } else if (grids && grids->hasGrid()) {
        // Reached only when a grid exists; without one the door stays unbound and no warning is
        // logged.
        engine::Log::Warning("door " + name() + " stands outside the grid; it is bound to no cell");
    }
    // Must be read before anything swings or shifts the leaf, because Reset returns to exactly
    // this pose.
    initialPosition = transform().localPosition();
    initialRotation = transform().localEulerAngles();
}

engine::Vector3 WorldDoor::centre() const {
    engine::Object* c = centerTransform ? centerTransform.get() : gameObject();
    return c ? c->transform().position() : engine::Vector3::zero();
}

void WorldDoor::setHighlighter(bool shown) {
    if (doorHighlighter) doorHighlighter->SetActive(shown);
}

// Goes by the simulation's state, not the shown one. Enabling lights the shut doors and leaves the
// others as they are; disabling clears every door. References whose door is gone are skipped, as
// the list keeps their entries.
void WorldDoor::ToggleHighlighters(bool enable) {
    if (!worldDoors) return;
    for (const engine::Ref<WorldDoor>& ref : *worldDoors) {
        WorldDoor* door = ref.get();
        if (!door) continue;
        if (!enable)
            door->setHighlighter(false);
        else if (isShut(door->myDoorState))
            door->setHighlighter(true);
    }
}

// Leaves the grid cell alone, so a caller that needs both to agree must set the cell too, as
// ApplyQueuedState does.
void WorldDoor::SetState(GridCell::doorState doorState, bool isSecondary) {
    secondary = isSecondary;
    myDoorState = doorState;
    GameRecording::AddEvent(std::make_unique<RecEventDoorStateChange>(*this, doorState, isSecondary));
}

// There is one slot: a second call before the state is applied replaces the first.
void WorldDoor::QueueSetState(GridCell::doorState doorState, bool isSecondary) {
    queuedState = doorState;
    queuedIsSecondary = isSecondary;
    stateQueued = true;
}

bool WorldDoor::ApplyQueuedState() {
    if (!stateQueued) return false;
    // Clearing the flag makes the queued state apply once; a further call returns false until
    // something is queued again.
    stateQueued = false;
    if (myGridCell) myGridCell->setDoorState(queuedState);
    SetState(queuedState, queuedIsSecondary);
    return true;
}

void WorldDoor::SetStateVisual(GridCell::doorState doorState, bool isSecondary) {
    shownState = doorState;
    shownSecondary = isSecondary;
    switch (doorState) {
        case GridCell::doorState::Locked:
        case GridCell::doorState::Closed:
        case GridCell::doorState::Wedged:
            // A shut door snaps to its closed pose without a swing, which also ends an opening
            // still under way.
            Reset();
            setHighlighter(true);
            if (doorState == GridCell::doorState::Wedged) BattleView::Get().showWedgeIcon(*this);
            return;
        case GridCell::doorState::Open:
        case GridCell::doorState::Broken:
            Open(isSecondary);
            setHighlighter(false);
            if (wedge) engine::Object::Destroy(wedge.get());
            wedge.reset();
            BattleView::Get().releaseWedgeIcon(*this);
            return;
    }
    // Only a value outside the five handled above gets here. It has already been stored as the
    // shown state, but the pose is unchanged.
    engine::Log::Warning("door " + name() + ": no door state " + std::to_string(int(doorState)) + " to show");
}

void WorldDoor::Reset() {
    // A swing still running would go on turning the leaf after the pose is restored, so it is
    // stopped first.
    engine::Tween::Stop(*gameObject());
    transform().setLocalEulerAngles(initialRotation);
    transform().setLocalPosition(initialPosition);
}

// The position jumps to the chosen side at once and only the rotation is eased. With the default
// angles the leaf turns to -75 degrees about z, or to 75 for the secondary side.
void WorldDoor::Open(bool isSecondary) {
    engine::Tween::Stop(*gameObject());
    transform().setLocalPosition(isSecondary ? secondLocalPos : firstLocalPos);
    engine::Tween::RotateTo(*gameObject(), isSecondary ? secondaryOpenEulerAngles : openEulerAngles,
                            {.time = kSwingSeconds, .ease = engine::Ease::EaseOutQuint, .isLocal = true});
    // Sounds only when the simulation still has the door shut (an entry cutscene opening it first): a door
    // the turn ended open swings silently.
    bool visible = !doorRenderer || doorRenderer->enabled();
    if (visible && myDoorState != GridCell::doorState::Open && myDoorState != GridCell::doorState::Broken)
        engine::AudioController::Play("OpenDoor");
}

// Sets the simulation's copy and the shown copy together, so the two agree without a recorded
// event. The grid cell is not written here.
void WorldDoor::startOpen(bool isSecondary) {
    myDoorState = GridCell::doorState::Open;
    secondary = isSecondary;
    shownState = myDoorState;
    shownSecondary = isSecondary;
    engine::Tween::Stop(*gameObject());
    transform().setLocalPosition(isSecondary ? secondLocalPos : firstLocalPos);
    transform().setLocalEulerAngles(isSecondary ? secondaryOpenEulerAngles : openEulerAngles);
    setHighlighter(false);
}

// Turns only the leaf: its position, the shown state and the highlighter stay as they are. The
// target is closedEulerAngles, whereas Reset uses the rotation captured on creation.
void WorldDoor::Close() {
    engine::Tween::Stop(*gameObject());
    engine::Tween::RotateTo(*gameObject(), closedEulerAngles,
                            {.time = kSwingSeconds, .ease = engine::Ease::EaseOutQuint, .isLocal = true});
}
