#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "grid/GridCell.h"

namespace engine {
class MeshRenderer;
class Object;
}  // namespace engine

// The drawn leaf of one door cell. Every frame it shows the door as it is shown to the player: the state
// its door object last showed (the recorded door changes in playback, the turn-start restore, the entry
// cutscenes). Every level gives each door cell its door object; a cell without one (a level laid without
// them) shows its own state. A shut door fills the doorway as tall as a wall; an open one stands swung on
// its hinge; a broken one is gone. It only reads the battle.
class LevelDoor : public engine::Component {
public:
    GridCell* cell = nullptr;
    // The leaf: a child object turned about the hinge at the doorway's edge.
    engine::Ref<engine::Object> leaf;
    engine::Ref<engine::MeshRenderer> leafRenderer;
    // The doorway runs along x (walls left and right of it), else along z.
    bool alongX = true;

    // The state shown now.
    GridCell::doorState ShownState() const;
    bool ShownSecondary() const;
    // Puts the leaf into the pose and material of the shown state.
    void Refresh();
    // The materials of the leaf, by state.
    static const char* MaterialFor(GridCell::doorState state);

    // Builds the door object of a door cell under `parent`.
    static LevelDoor* Create(GridCell& cell, engine::Object* parent);

protected:
    void LateUpdate() override { Refresh(); }

private:
    GridCell::doorState applied_ = GridCell::doorState::Closed;
    bool appliedSecondary_ = false;
    bool appliedOnce_ = false;
};
