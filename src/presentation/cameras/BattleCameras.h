#pragma once

class GameCamera;
class GameManager;
class ZedezuCutscene;
namespace engine {
class Object;
}

// Builds the battle scene's camera rig (pivot, rig, the isometric and overhead anchors, the tactical
// camera, the action camera with the kill camera, the door view's camera) and one door-entry cutscene set
// (cameras and anchors) at each entry door of the level, and hands the tactical camera to the battle.
namespace BattleCameras {

GameCamera* Install(GameManager& battle);
// The cutscene set of one entry door, placed from its door cell and its first stack slot.
ZedezuCutscene* BuildCutscene(GameManager& battle, int insertionIndex);

// The camera rig's anchors: the view's pitch below the horizon and the distance to the pivot. The overhead
// one stays short of 90 degrees: past it the rig's rotation reads back as turned 180 degrees about the
// vertical, and a pan with a turned rig swaps its axes.
inline constexpr float kIsoAnchorPitch = 65, kIsoAnchorDistance = 20;
inline constexpr float kOverAnchorPitch = 89, kOverAnchorDistance = 24;
// The pivot's pitch; both views keep it (the top-down view forces it, the isometric one clamps it).
inline constexpr float kPivotPitch = -15;

}  // namespace BattleCameras
