/*
 * Drives the tactical view through nested transforms: the pivot for place and turn, the rig for
 * the chosen view, and the camera's local z for zoom. Start places the pivot from the level data
 * and begins the first glide. After that SwitchView and CenterOverGuy go through startTransition,
 * whose tween calls transitionStep and ends in transitionDone. The state field links these to
 * Update, which holds back the zoom step while a glide runs. Update also steers the action camera
 * behind a followed soldier, and LateUpdate applies the zoom and culling masks.
 */
#include "presentation/cameras/GameCamera.h"

#include <algorithm>
#include <cmath>

#include "combat/PlayerCharacter.h"
#include "engine/audio/AudioController.h"
#include "engine/core/World.h"
#include "engine/input/GestureRecognizer.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/store/SettingsStore.h"
#include "engine/tween/Tween.h"
#include "grid/GridCell.h"
#include "mission/GameManager.h"
#include "mission/LevelManager.h"
#include "presentation/cameras/ActionCamera.h"
#include "presentation/cameras/LevelFlyby.h"
#include "shell/VykTimer.h"

using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;

namespace {
constexpr float kTransitionSeconds = 0.5f;
constexpr float kFlybySeconds = 0.9f;
// A level zoom limit equal to this value means the level sets none, and Start keeps the camera's
// own limit.
constexpr float kNoLevelValue = -1337;
constexpr float kEmptyDirection = 10000;

GameManager* battle() {
    return GameManager::m.get();
}
}  // namespace

engine::Camera* GameCamera::ownCamera() const {
    return gameObject()->GetComponent<engine::Camera>();
}

engine::Camera* GameCamera::ActiveCamera() const {
    engine::Camera* bro = broCamera.get();
    if (bro && bro->isActiveAndEnabled()) return bro;
    return ownCamera();
}

engine::Transform* GameCamera::rig() const {
    engine::Object* parent = gameObject()->parent();
    return parent ? &parent->transform() : nullptr;
}

// Checks the tween system as well as the id, so an id whose tween is no longer running does not
// count as a glide.
bool GameCamera::transitionRunning() const {
    return transition_ != 0 && engine::Tween::IsRunning(transition_);
}

void GameCamera::OnEnable() {
    engine::GestureRecognizer& gestures = engine::GestureRecognizer::Instance();
    dragId_ = gestures.onDrag.Subscribe(this, [this](engine::DragGesture& d) { OnDragging(d); });
    mfDragId_ =
        gestures.onMultiFingerDrag.Subscribe(this, [this](engine::DragGesture& d) { OnMFDragging(d); });
    pinchId_ = gestures.onPinch.Subscribe(this, [this](engine::PinchGesture& p) { OnPinch(p); });
    rotateId_ = gestures.onRotate.Subscribe(this, [this](engine::RotateGesture& r) { OnRotation(r); });
}

void GameCamera::OnDisable() {
    // Existing can return null, unlike the Instance call in OnEnable, so there may be nothing to
    // unsubscribe from. The ids are zeroed either way.
    if (engine::GestureRecognizer* gestures = engine::GestureRecognizer::Existing()) {
        gestures->onDrag.Unsubscribe(dragId_);
        gestures->onMultiFingerDrag.Unsubscribe(mfDragId_);
        gestures->onPinch.Unsubscribe(pinchId_);
        gestures->onRotate.Unsubscribe(rotateId_);
    }
    dragId_ = mfDragId_ = pinchId_ = rotateId_ = 0;
}

void GameCamera::Start() {
    // The setup below runs once; a repeated Start must not throw the view back to the level's
    // opening position.
    if (!firstEnable_) return;
    firstEnable_ = false;
    for (Vector2& d : lastDirections) d = {kEmptyDirection, kEmptyDirection};
    if (engine::Camera* bro = broCamera.get()) {
        actionCam = bro->gameObject()->GetComponent<ActionCamera>();
        if (ActionCamera* ac = actionCam.get()) ac->gameCamera = this;
        // Detached so that the rig's glides do not drag the action camera along;
        // followBehindShoulder moves it in world space.
        bro->gameObject()->SetParent(nullptr);
    }
    if (!broCameraGoto) broCameraGoto = engine::Object::Create("brocameragoto");
    GameManager* gm = battle();
    // During the UAV reveal the pivot keeps its present place and yaw instead of taking the
    // level's initial ones.
    const bool uav = gm && gm->state == GameManager::GameState::UavReveal;
    LevelManager* level = gm ? gm->levelManager.get() : nullptr;
    if (!level) level = engine::World::FindObjectOfType<LevelManager>();
    engine::Object* p = pivot.get();
    if (p && level && !uav) {
        Vector3 at = p->transform().localPosition();
        p->transform().setLocalPosition(
            {level->initialCameraPosition.x, at.y, level->initialCameraPosition.z});
    }
    if (engine::Transform* r = rig()) {
        // Puts the rig 40 units above the pivot, looking straight down. The CenterOverGuy call at
        // the end records this as the start pose, so the battle opens with a glide from here to
        // the chosen anchor.
        r->setLocalPosition({0, 40, 0});
        r->setLocalRotation(Quaternion::Euler(90, 0, 0));
    }
    if (p && level && !uav && level->useInitialCamRotation) {
        Vector3 e = p->transform().localEulerAngles();
        p->transform().setLocalEulerAngles({e.x, level->initialCameraRotation.y, e.z});
    }
    if (engine::Object* fade = fadeThing.get()) fade->SendMessage("FadeIn");
    if (level) {
        clampX = level->GetClampX();
        clampZ = level->GetClampZ();
        if (level->zoomMax != kNoLevelValue) zoomMax = level->zoomMax;
        if (level->zoomMin != kNoLevelValue) zoomMin = level->zoomMin;
    }
    CenterOverGuy(nullptr);
}

void GameCamera::Update() {
    followBehindShoulder();
    keyboardPan();
    if (engine::Input::GetKeyDown(engine::KeyCode::R)) SwitchView();
    if (state == CameraState::OverFreeMovement || state == CameraState::OverLocked) zoomStep();
    // The speed fades by a share of itself on real time: at a frame of 0.02 s it keeps 92 percent.
    zoomSpeed *= 1 - 4 * VykTimer::deltaTime();
    if (allowRotation) yawAndPitch();
}

void GameCamera::LateUpdate() {
    Vector3 local = gameObject()->transform().localPosition();
    // Zoom code changes notFov and this line alone carries it to the transform, so a z written
    // there directly lasts only until the next LateUpdate. The masks below are overwritten in the
    // same way.
    gameObject()->transform().setLocalPosition({local.x, local.y, notFov});
    if (engine::Camera* cam = ownCamera())
        cam->cullingMask = overheadLayerHidden ? noOverheadsMask : standardMask;
    if (engine::Camera* bro = broCamera.get())
        bro->cullingMask = overheadLayerHidden ? noOverheadsMask : standardMask;
}

void GameCamera::SwitchView() {
    // The HUD's button click.
    engine::AudioController::Play("UI_Click", 0.7f, 0.1f);
    isometricMode = !isometricMode;
    engine::SettingsStore::SetInt("IsometricCamera", isometricMode ? 1 : 0);
    if (transition_) engine::Tween::Stop(transition_);
    transition_ = 0;
    TransitionCameraView();
}

// --- Centring and view transitions

void GameCamera::CenterOverGuy(GridCell* guyCell) {
    centreTarget = guyCell;
    startTransition(guyCell);
}

void GameCamera::TransitionCameraView() {
    startTransition(nullptr);
}

// Shared by centring and view changes; a null cell changes the view without moving the pivot. The
// rig's current pose becomes the start of the blend, so a glide interrupted halfway continues from
// where it stands.
void GameCamera::startTransition(GridCell* cell) {
    state = CameraState::TransToOver;
    isCameraMoving = false;
    cellFocusedOn = cell;
    if (engine::Transform* r = rig()) {
        posOnTransitionStart = r->localPosition();
        rotOnTransitionStart = r->localRotation();
    }
    if (rotatedPivot && pivot) {
        // The target keeps its own pitch, takes the pivot's yaw and drops any roll. A pivot at
        // pitch -30 and yaw 40 with a target pitch of -15 therefore glides to (-15, 40, 0), facing
        // the same way.
        Vector3 own = rotatedPivot->transform().eulerAngles();
        rotatedPivot->transform().setEulerAngles({own.x, pivot->transform().eulerAngles().y, 0});
    }
    // An older glide must end first, or two tweens would write the rig and pivot in the same
    // frame.
    if (transition_) engine::Tween::Stop(transition_);
    transition_ = engine::Tween::ValueTo(*gameObject(), 0, 1,
                                         {.time = kTransitionSeconds,
                                          .ease = engine::Ease::EaseOutQuad,
                                          .ignoreTimeScale = true,
                                          .onComplete = [this] { transitionDone(); }},
                                         [this](float v) { transitionStep(v); });
}

void GameCamera::transitionStep(float v) {
    engine::Object* p = pivot.get();
    // This blends from the pivot's current rotation, not from a stored start, so the steps
    // compound and the turn runs ahead of v; at v = 1 it lands exactly on the target. The rig
    // below blends from its recorded start.
    if (p && rotatedPivot)
        p->transform().setRotation(
            Quaternion::Lerp(p->transform().rotation(), rotatedPivot->transform().rotation(), v));
    engine::Object* anchor = isometricMode ? isoTrans.get() : overTrans.get();
    if (engine::Transform* r = rig(); r && anchor) {
        r->setLocalPosition(Vector3::Lerp(posOnTransitionStart, anchor->transform().localPosition(), v));
        r->setLocalRotation(Quaternion::Lerp(rotOnTransitionStart, anchor->transform().localRotation(), v));
    }
    if (p && cellFocusedOn) {
        Vector3 goal = cellFocusedOn->position();
        // Keeping the pivot's own height means centring on a cell moves it only across the floor.
        goal.y = p->transform().position().y;
        engine::Tween::MoveUpdate(*p, goal, {.time = 1.0f, .ignoreTimeScale = true});
    }
}

void GameCamera::transitionDone() {
    transition_ = 0;
    GameManager* gm = battle();
    // Both views end in an Over state, so isometricMode, not state, tells which view is showing.
    // OverLocked is for the tactic choice.
    state = gm && gm->state == GameManager::GameState::ChoosingForTactic ? CameraState::OverLocked
                                                                         : CameraState::OverFreeMovement;
    // Drops a yaw step left over from before the glide, so the view does not turn once it has
    // settled.
    orbitSpeed = {0, 0};
}

// --- Door view and fly-by

void GameCamera::ToggleOutsideDoor(engine::Object* doorPos, bool enable) {
    engine::Camera* follow = followCam.get();
    engine::Camera* own = ownCamera();
    GameManager* gm = battle();
    if (enable) {
        allowCameraMovement = allowRotation = false;
        // Without a door position the door camera is still switched on, at the pose it last had.
        if (follow && doorPos) {
            follow->gameObject()->transform().setPosition(doorPos->transform().position());
            follow->gameObject()->transform().setRotation(doorPos->transform().rotation());
        }
        // Without a door camera the tactical one keeps drawing (held still), or nothing would show.
        if (follow) follow->setEnabled(true);
        if (own && follow) own->setEnabled(false);
        if (gm) gm->showOverShoulderObjects();
        return;
    }
    if (follow) follow->setEnabled(false);
    if (own) own->setEnabled(true);
    // Both permissions come back as true whatever they were before the door view, so a caller that
    // had turned one off must do so again.
    allowCameraMovement = allowRotation = true;
    if (gm) gm->hideOverShoulderObjects();
}

void GameCamera::TweenFlybyCam() {
    LevelFlyby* flyby = flybyCam.get();
    engine::Camera* flyCam = flyby ? flyby->cam.get() : nullptr;
    engine::Camera* own = ownCamera();
    if (!flyCam || !own) return;
    // The blend starts at the last node of the fly-by path, or at the fly-by camera itself when
    // the path is empty.
    engine::Object* last = flyby->nodes.empty() ? nullptr : flyby->nodes.back().get();
    const Vector3 fromPos =
        last ? last->transform().position() : flyCam->gameObject()->transform().position();
    const Quaternion fromRot =
        last ? last->transform().rotation() : flyCam->gameObject()->transform().rotation();
    // The callbacks run over later frames, when either camera may be gone, so they capture handles
    // and test them rather than raw pointers.
    engine::Ref<engine::Camera> flyRef = flyCam, ownRef = own;
    engine::Tween::ValueTo(*gameObject(), 0, 1,
                           {.time = kFlybySeconds,
                            .ignoreTimeScale = true,
                            .onComplete =
                                [flyRef, ownRef] {
                                    if (flyRef) flyRef->setEnabled(false);
                                    if (ownRef) ownRef->setEnabled(true);
                                }},
                           [flyRef, ownRef, fromPos, fromRot](float v) {
                               if (!flyRef || !ownRef) return;
                               engine::Transform& t = flyRef->gameObject()->transform();
                               // The goal is read anew at each step, so the flight still meets the
                               // tactical camera if that moves meanwhile. Pose and field of view
                               // match at v = 1, when the completion callback swaps the two
                               // cameras.
                               const engine::Transform& goal = ownRef->gameObject()->transform();
                               t.setPosition(Vector3::Lerp(fromPos, goal.position(), v));
                               t.setRotation(Quaternion::Slerp(fromRot, goal.rotation(), v));
                               flyRef->fieldOfView = engine::Mathf::Lerp(60, ownRef->fieldOfView, v);
                               flyRef->nearClipPlane = engine::Mathf::Lerp(0.1f, 20, v);
                           });
}

// --- Behind-shoulder follow

void GameCamera::followBehindShoulder() {
    GameManager* gm = battle();
    // The negative test has to come before the cast to size_t below, which would turn -1 into a
    // huge index.
    if (!gm || followIndex < 0) return;
    // While the action camera runs its own tween it owns its pose, and following here would fight
    // it.
    if (ActionCamera* ac = actionCam.get(); ac && ac->tweening) return;
    const size_t index = size_t(followIndex);
    PlayerCharacter* pc = index < gm->playerCharacters.size() ? gm->playerCharacters[index].get() : nullptr;
    engine::Object* camPivot = pc ? pc->look.internalCameraPivot.get() : nullptr;
    engine::Object* go = broCameraGoto.get();
    engine::Camera* bro = broCamera.get();
    if (!camPivot || !go || !bro) return;
    // The holder is turned first because the goto object copies the world pose of the pivot under
    // it. A leaning soldier uses the move direction, others the view direction.
    if (engine::Object* holder = camPivot->parent())
        holder->transform().setRotation(Quaternion::Euler(
            0, pc->body.isLeaning ? pc->sight.directionOfMove : pc->sight.directionOfView, 0));
    go->SetParent(camPivot);
    go->transform().setPosition(camPivot->transform().position());
    go->transform().setRotation(camPivot->transform().rotation());
    if (pc->body.isLeaning) {
        go->transform().Translate({pc->body.isLeaningLeft ? -0.15f : 0.15f, 0, 0});
        go->transform().Translate({0, 0.15f, 0});
    }
    // Adds to the lean offset: a soldier who leans and crouches ends up at 0.15 - 0.65 = -0.5 in
    // y.
    if (pc->body.isCrouching) go->transform().Translate({0, -0.65f, 0});
    engine::RaycastHit hit;
    const Vector3 back = go->transform().forward() * -1.0f;
    float distance = 0.5f;
    // The camera sits 0.5 behind the soldier unless the sphere meets something sooner: a hit at
    // 0.3 places it 0.3 back, which keeps it in front of the obstacle.
    if (engine::Physics::SphereCast(go->transform().position(), 0.15f, back, 0.5f, 0x3200, hit))
        distance = hit.distance;
    go->transform().setPosition(go->transform().position() + back * distance);
    engine::Transform& bt = bro->gameObject()->transform();
    // Position chases the goto object at 4 units per second, 0.08 in a frame of 0.02 s, while
    // rotation is taken over at once. Switching soldiers therefore slides the camera across but
    // turns it immediately.
    bt.setPosition(
        Vector3::MoveTowards(bt.position(), go->transform().position(), VykTimer::deltaTime() * 4));
    bt.setRotation(go->transform().rotation());
}
