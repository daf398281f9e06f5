#pragma once
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "grid/GridCell.h"

class OverlayElement;
namespace engine {
class Object;
class Renderer;
}  // namespace engine

// The door object of a door cell. It keeps the simulation's copy of the cell's door state (changed and
// recorded through SetState) apart from what it shows (the leaf's pose, the highlighter, the wedge icon),
// which changes only through SetStateVisual: in playback, in the turn-start restore and in the entry
// cutscenes. The leaf is this object's transform.
class WorldDoor : public engine::Component {
public:
    // The wedge icon shown over the door while it is shown wedged; none otherwise.
    engine::Ref<OverlayElement> wedgeIcon;
    engine::Ref<engine::Object> doorHighlighter;
    // The opening sound plays only while the leaf's renderer is enabled (none counts as enabled).
    engine::Ref<engine::Renderer> doorRenderer;
    engine::Ref<engine::Object> centerTransform;
    engine::Vector3 closedEulerAngles{0, 0, 0};
    engine::Vector3 openEulerAngles{0, 0, -75};
    engine::Vector3 secondaryOpenEulerAngles{0, 0, 75};
    engine::Vector3 firstLocalPos{0, 0, 0};
    engine::Vector3 secondLocalPos{0, 0, 0};
    // The closed pose, captured on creation.
    engine::Vector3 initialPosition{0, 0, 0};
    engine::Vector3 initialRotation{0, 0, 0};
    GridCell::doorState myDoorState = GridCell::doorState::Closed;
    bool secondary = false;
    // What the door shows now (set by SetStateVisual and startOpen), which trails the simulation's copy
    // through playback; the drawn leaf reads it.
    GridCell::doorState shownState = GridCell::doorState::Closed;
    bool shownSecondary = false;
    // The side the door swings to when it is breached in the entry cutscene.
    bool zedezuIsSecondary = false;
    engine::Ref<engine::Object> wedge;
    bool stateQueued = false;
    GridCell::doorState queuedState = GridCell::doorState::Closed;
    bool queuedIsSecondary = false;
    GridCell* myGridCell = nullptr;
    bool isMetal = false;

    // Every door of the level in creation order; the turn recording keeps door start states in this order.
    // None until the first door is created.
    static std::optional<std::vector<engine::Ref<WorldDoor>>> worldDoors;
    // The orange-brown in which the presentation draws the wedge icon.
    static constexpr engine::Color kWedgeIconColor{0.82421875f, 0.390625f, 0.11328125f, 1.0f};

    template <class S, class V>
    static void VisitFields(S& s, V& visit) {
        visit("closedEulerAngles", s.closedEulerAngles);
        visit("openEulerAngles", s.openEulerAngles);
        visit("secondaryOpenEulerAngles", s.secondaryOpenEulerAngles);
        visit("firstLocalPos", s.firstLocalPos);
        visit("secondLocalPos", s.secondLocalPos);
        visit("zedezuIsSecondary", s.zedezuIsSecondary);
        visit("isMetal", s.isMetal);
    }

    static void ToggleHighlighters(bool enable);
    // Simulation side: keeps the new state and records it for playback; nothing shown changes.
    void SetState(GridCell::doorState doorState, bool isSecondary);
    // Remembers a state that the next simulated turn applies before its first tick.
    void QueueSetState(GridCell::doorState doorState, bool isSecondary);
    // Applies a queued state to the cell and the door (recorded at the turn's first frame); false when none.
    bool ApplyQueuedState();
    // Shows a state: the closed pose (highlighter, wedge icon) or the open one.
    void SetStateVisual(GridCell::doorState doorState, bool isSecondary);
    void Reset();
    void Open(bool isSecondary);
    // Opens at once into the open pose at level start; nothing is recorded and nothing sounds.
    void startOpen(bool isSecondary);
    void Close();
    void Zedezu() {}
    // The middle of the doorway, where its markers stand.
    engine::Vector3 centre() const;

protected:
    void Awake() override;

private:
    void setHighlighter(bool shown);
};
