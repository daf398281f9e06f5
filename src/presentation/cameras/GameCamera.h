#pragma once
#include <array>
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/input/GestureEvent.h"
#include "engine/input/GestureTypes.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/tween/TweenOptions.h"

class ActionCamera;
class GridCell;
class LevelFlyby;
namespace engine {
class Camera;
}

// The tactical camera of the battle, on the object of the camera that draws it. Its parent (the rig) takes
// its local pose from one of two anchors, the isometric or the overhead one, and the rig's parent (the
// pivot) is the point of the level looked at, carrying the view's yaw and pitch. Everything here runs on the
// real-time clock, so the camera moves while planning holds the game's time nearly still.
class GameCamera : public engine::Component {
public:
    enum class CameraState {
        IsoFreeMovement = 0,
        IsoCentering = 1,
        IsoRotating = 2,
        IsoLocked = 3,
        OverFreeMovement = 4,
        OverLocked = 5,
        TransToOver = 6,
        TransToIso = 7,
        FollowSquad = 8,
        FollowSquadBTS = 9,
        ActionCam = 10,
    };

    bool isometricMode = true;
    // A planning tool follows the pointer: the drag is the plan's, not the camera's.
    bool movementClaimed = false;
    bool allowRotation = true;
    engine::Ref<LevelFlyby> flybyCam;
    // The door view's camera, the action camera (behind-shoulder view and kill camera) and the further
    // camera the HUD switches off while the behind-shoulder view shows.
    engine::Ref<engine::Camera> followCam, broCamera, overall;
    engine::Ref<engine::Object> broCameraGoto;
    engine::Ref<ActionCamera> actionCam;
    // Receives "FadeIn" when the camera first runs (none: no fade).
    engine::Ref<engine::Object> fadeThing;
    CameraState state = CameraState::IsoCentering;
    engine::Ref<engine::Object> pivot, isoTrans, overTrans, rotatedPivot;
    // Only the y components count: the pivot's lowest and highest local height.
    engine::Vector3 minimumPosition{0, 0, 0}, maximumPosition{0, 0, 0};
    engine::Vector2 worldUnitsPerMousePixel{0.02f, 0.02f};
    float cameraZoomSpeed = 2;
    bool allowCameraMovement = true;
    // Never set: the planning tools' "ignore presses while the view moves" guard never blocks.
    bool isCameraMoving = false;
    // The cell the running centring glides to (none for a pure view change) and the last cell asked for.
    GridCell* cellFocusedOn = nullptr;
    GridCell* centreTarget = nullptr;
    engine::Vector2 clampX{-1000, 1000}, clampZ{-1000, 1000};
    float zoomSpeed = 0;
    engine::Vector2 dragInfoMoveDir{0, 0};
    // x: pitch step (always 0), y: yaw step in degrees for this frame.
    engine::Vector2 orbitSpeed{0, 0};
    float rotYSpeedModifier = 0.25f;
    float zoomMin = 9, zoomMax = 25;
    int32_t standardMask = -1, noOverheadsMask = -1;
    // The zoom: the camera's local z along the rig; larger is closer.
    float notFov = 0;
    engine::Vector3 posOnTransitionStart{0, 0, 0};
    engine::Quaternion rotOnTransitionStart = engine::Quaternion::identity();
    // The close-up views hide the overhead layer (the battle controller sets it through ToggleOverheadLayer).
    bool overheadLayerHidden = false;
    // The kill camera holds the battle: mirrors ActionCamera::tweening for the battle controller.
    bool actionCamTweening = false;
    // The soldier (0 to 3) the behind-shoulder view follows during playback, -1 none: the HUD's portrait
    // camera buttons set it, the kill camera and a planning phase clear it.
    int followIndex = -1;
    // The last three drag directions (x 10000 marks an empty entry).
    std::array<engine::Vector2, 3> lastDirections{};

    // The camera that draws the battle now: the action camera while it is on, else this one.
    engine::Camera* ActiveCamera() const;
    engine::Camera* ownCamera() const;
    void CenterOverGuy(GridCell* guyCell);
    void TransitionCameraView();
    void ToggleOutsideDoor(engine::Object* doorPos, bool enable);
    void allowCameraMove() { allowCameraMovement = true; }
    void ToggleOverheadLayer(bool enable) { overheadLayerHidden = enable; }
    void TweenFlybyCam();
    // The view switch of the R key and the HUD's buttons: flips the view, stores it and glides there.
    void SwitchView();
    // A transition (centring or view change) is gliding.
    bool transitionRunning() const;

    // Gesture handlers (the recogniser delivers them while the camera is enabled; tests call them).
    void OnDragging(engine::DragGesture& drag);
    void OnMFDragging(engine::DragGesture& drag);
    void OnPinch(engine::PinchGesture& pinch);
    void OnRotation(engine::RotateGesture& rotation);

    // Operations kept for scene controls; the battle does not call them.
    void IsoFocus(engine::Vector3 position) { IsoFocus(position, notFov); }
    void IsoFocus(engine::Vector3 position, float zoomLevel);
    void fitZoomMaxToGrid();
    engine::Vector2 RotatedMouseDelta(engine::Vector2 rawMouseDelta) const;
    void AddLastDirection(engine::Vector2 last);
    engine::Vector2 GetAverageLastDirection() const;

    // The pan factor of a drag for the screen and the zoom (pixels to world units before the per-axis scale).
    float dragFactor() const;
    // Clamps the pivot's local position into the level's bounds and the height range.
    void clampPivot();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;

private:
    void startTransition(GridCell* cell);
    void transitionStep(float v);
    void transitionDone();
    void followBehindShoulder();
    void keyboardPan();
    void zoomStep();
    void yawAndPitch();
    void panPivot(float dx, float dy);
    engine::Transform* rig() const;

    engine::TweenId transition_ = 0;
    engine::GestureHandlerId dragId_ = 0, mfDragId_ = 0, pinchId_ = 0, rotateId_ = 0;
    bool firstEnable_ = true;
};
