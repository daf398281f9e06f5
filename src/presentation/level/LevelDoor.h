#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "grid/GridCell.h"

namespace engine {
class MeshRenderer;
class Object;
}  // namespace engine

// The drawn leaf of one door cell. Every frame it shows the door as it is shown to the player: the state
// the door object last showed (playback's and the turn restore's). A door cell without a door object
// records no changes for playback, so its leaf follows the cell: at once outside playback, and in playback
// (the simulation has already run the whole turn) only once a character is shown within reach of the
// doorway, starting again from the turn's first state in a replay. A shut door fills the doorway as tall
// as a wall; an open one stands swung on its hinge; a broken one is gone. It only reads the battle.
class LevelDoor : public engine::Component {
public:
    GridCell* cell = nullptr;
    // The leaf: a child object turned about the hinge at the doorway's edge.
    engine::Ref<engine::Object> leaf;
    engine::Ref<engine::MeshRenderer> leafRenderer;
    // The doorway runs along x (walls left and right of it), else along z.
    bool alongX = true;

    // Within this distance (in cells) of a character, a door changed during the turn shows its change.
    static constexpr float kReach = 1.5f;

    // The state shown now.
    GridCell::doorState ShownState() const;
    bool ShownSecondary() const;
    // Follows the battle one frame, then puts the leaf into the pose and material of the shown state.
    void Refresh();
    // The materials of the leaf, by state.
    static const char* MaterialFor(GridCell::doorState state);

    // Builds the door object of a door cell under `parent`.
    static LevelDoor* Create(GridCell& cell, engine::Object* parent);

protected:
    void LateUpdate() override { Refresh(); }

private:
    // The cell's state as playback has reached it (doors without a door object).
    void followCell();
    bool characterWithinReach() const;

    GridCell::doorState cellShown_ = GridCell::doorState::Closed;
    GridCell::doorState turnStart_ = GridCell::doorState::Closed;
    bool wasInPlayback_ = false;
    bool followedOnce_ = false;
    GridCell::doorState applied_ = GridCell::doorState::Closed;
    bool appliedSecondary_ = false;
    bool appliedOnce_ = false;
};
