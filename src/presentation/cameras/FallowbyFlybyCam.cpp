/*
 * Moves a separate camera from this object's pose to the end point's pose. StartPlaying enables
 * that camera and snaps it to the start, Update glides it while it is enabled, and arrival
 * disables it again, so the camera's enabled flag doubles as the playing state.
 */
#include "presentation/cameras/FallowbyFlybyCam.h"

#include "engine/core/ResetRegistry.h"
#include "engine/input/Input.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "mission/GameManager.h"
#include "shell/VykTimer.h"

namespace {
// The flag is static and outlives any single component, so it is put back to false by the
// process-scope reset.
const engine::ResetRegistration kReset{"FallowbyFlybyCam editor mode", engine::ResetScope::Process,
                                       [] { FallowbyFlybyCam::editorMode = false; }};
}

void FallowbyFlybyCam::Start() {
    if (!editorMode) setEnabled(false);
}

void FallowbyFlybyCam::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::G)) StartPlaying();
    engine::Camera* cam = myCamera.get();
    engine::Object* goal = endPoint.get();
    if (!cam || !goal || !cam->enabled()) return;
    engine::Transform& t = cam->gameObject()->transform();
    const float dt = VykTimer::deltaTime();
    t.setPosition(engine::Vector3::MoveTowards(t.position(), goal->transform().position(), moveSpeed * dt));
    t.setRotation(
        engine::Quaternion::RotateTowards(t.rotation(), goal->transform().rotation(), rotateSpeed * dt));
    // Only distance ends the flight, so a slow rotateSpeed can leave the turn unfinished at that
    // point.
    if (engine::Vector3::Distance(t.position(), goal->transform().position()) < 0.2f) cam->setEnabled(false);
}

void FallowbyFlybyCam::StartPlaying() {
    engine::Camera* cam = myCamera.get();
    if (!cam) return;
    cam->setEnabled(true);
    cam->gameObject()->transform().setPosition(gameObject()->transform().position());
    cam->gameObject()->transform().setRotation(gameObject()->transform().rotation());
}

void FallowbyFlybyCam::Suckit() {
    if (GameManager* gm = GameManager::m.get()) gm->hideOverShoulderObjects();
}
