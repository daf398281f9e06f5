/*
 * Assembles the camera objects in code and wires them together by reference. Install makes the
 * pivot first, then the anchors under it, then a rig that copies the isometric anchor's pose and
 * carries the tactical camera, so the view can change by moving the rig between anchor poses. It
 * then calls BuildCutscene for the level's insertion points, if there is a level. BuildCutscene
 * lays out its anchors and cameras in a local frame whose +z axis runs from the first stack slot
 * to the door, so the same offsets serve a door facing any way.
 */
#include "presentation/cameras/BattleCameras.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "grid/GridCell.h"
#include "mission/GameManager.h"
#include "mission/LevelManager.h"
#include "mission/PlayerSpawnPoint.h"
#include "presentation/cameras/ActionCamera.h"
#include "presentation/cameras/GameCamera.h"
#include "presentation/cutscenes/DuctTape.h"
#include "presentation/cutscenes/ZedezuCutscene.h"

using engine::Quaternion;
using engine::Vector3;

namespace BattleCameras {
namespace {

constexpr int kOverheadLayer = 11;
// The cutscene cameras draw over the background one, which only clears.
constexpr float kCutsceneDepth = 5, kBackgroundDepth = 4;

engine::Object* node(const std::string& name, engine::Object* parent, Vector3 local = {0, 0, 0},
                     Vector3 euler = {0, 0, 0}) {
    engine::Object* o = engine::Object::Create(name, parent);
    o->transform().setLocalPosition(local);
    o->transform().setLocalEulerAngles(euler);
    return o;
}

// An anchor of the rig: the camera at `distance` from the pivot, looking down at `pitch` relative to it.
engine::Object* anchor(const std::string& name, engine::Object* pivot, float pitch, float distance) {
    // Pitch 65 and distance 20 give y = 18.1 and z = -8.5, and the same 65 degrees as rotation
    // aims the camera back at the pivot. Under a pivot pitched -15 the view ends up 50 degrees
    // below the horizon.
    const float a = pitch * engine::Mathf::Deg2Rad;
    return node(name, pivot, {0, distance * std::sin(a), -distance * std::cos(a)}, {pitch, 0, 0});
}

engine::Camera* camera(const std::string& name, engine::Object* parent, bool enabled, float depth = 0) {
    engine::Object* o = engine::Object::Create(name, parent);
    auto* cam = o->AddComponent<engine::Camera>();
    cam->depth = depth;
    cam->setEnabled(enabled);
    return cam;
}

// A cutscene camera at a local point of the door's frame, looking at another.
engine::Camera* shot(const std::string& name, engine::Object* frame, Vector3 at, Vector3 lookAt,
                     float fov = 50) {
    engine::Camera* cam = camera(name, frame, false, kCutsceneDepth);
    engine::Transform& t = cam->gameObject()->transform();
    t.setLocalPosition(at);
    t.setPosition(frame->transform().TransformPoint(at));
    // LookAt takes a world point, so the local target goes through the frame first. The camera's
    // position has to be set by then, because the direction is taken from it.
    t.LookAt(frame->transform().TransformPoint(lookAt));
    cam->fieldOfView = fov;
    cam->nearClipPlane = 0.05f;
    return cam;
}

}  // namespace

GameCamera* Install(GameManager& battle) {
    engine::Object* pivot = node("Camera pivot", nullptr, {0, 0, 0}, {kPivotPitch, 0, 0});
    engine::Object* iso = anchor("Isometric anchor", pivot, kIsoAnchorPitch, kIsoAnchorDistance);
    engine::Object* over = anchor("Overhead anchor", pivot, kOverAnchorPitch, kOverAnchorDistance);
    engine::Object* rotated = node("Rotated pivot", nullptr, {0, 0, 0}, {kPivotPitch, 0, 0});
    // The rig is a sibling of the anchors, so their local poses can be copied to it without a
    // world conversion; GameCamera::transitionStep relies on this too.
    engine::Object* rig = node("Camera rig", pivot, iso->transform().localPosition());
    rig->transform().setLocalRotation(iso->transform().localRotation());
    engine::Camera* tactical = camera("Main Camera", rig, true);
    tactical->gameObject()->tag = "MainCamera";
    tactical->fieldOfView = 50;
    tactical->farClipPlane = 200;
    auto* gc = tactical->gameObject()->AddComponent<GameCamera>();
    gc->pivot = pivot;
    gc->isoTrans = iso;
    gc->overTrans = over;
    gc->rotatedPivot = rotated;
    // Negative: the level follows the finger.
    gc->worldUnitsPerMousePixel = {-0.0215f, -0.0215f};
    // Clears bit 11 and keeps the rest; GameCamera::LateUpdate uses this mask while the overhead
    // layer is hidden.
    gc->noOverheadsMask = ~(1 << kOverheadLayer);

    // Under the rig only at first: GameCamera::Start detaches it, so later rig moves leave it
    // alone. Depth 1 draws it over the tactical camera's 0.
    engine::Camera* bro = camera("Action camera", rig, false, 1);
    bro->fieldOfView = 60;
    bro->farClipPlane = 200;
    bro->gameObject()->AddComponent<ActionCamera>();
    gc->broCamera = bro;
    engine::Camera* follow = camera("Door view camera", nullptr, false, 1);
    follow->fieldOfView = 60;
    gc->followCam = follow;
    // The HUD's further camera; it draws nothing of its own.
    engine::Camera* overall = camera("Overall camera", nullptr, true, 2);
    overall->cullingMask = 0;
    overall->clearFlags = engine::CameraClearFlags::Nothing;
    gc->overall = overall;
    battle.gameCamera = gc;

    // An insertion point without a door cell yields no cutscene, and the loop carries on with the
    // next one.
    if (LevelManager* level = battle.levelManager.get())
        for (size_t i = 0; i < level->insertionPoints.size(); ++i) BuildCutscene(battle, int(i));
    return gc;
}

ZedezuCutscene* BuildCutscene(GameManager& battle, int index) {
    LevelManager* level = battle.levelManager.get();
    if (!level || index < 0 || size_t(index) >= level->insertionPoints.size()) return nullptr;
    GameManager::InsertionPoint& ip = level->insertionPoints[size_t(index)];
    GridCell* doorCell = ip.DoorGridCell();
    const PlayerSpawnPoint* first = ip.spawnPoints.empty() ? nullptr : ip.spawnPoints.front().get();
    GridCell* standCell = first ? first->MyGridCell() : nullptr;
    // Checked before the first node is created, so a door that cannot be placed leaves no stray
    // objects behind.
    if (!doorCell) return nullptr;
    const Vector3 doorPoint = doorCell->position();
    // Without a stand cell the spot is one unit before the door along z, which gives yaw 0 and a
    // distance of 1.
    const Vector3 stand = standCell ? standCell->position() : doorPoint - Vector3{0, 0, 1};
    Vector3 in = doorPoint - stand;
    in.y = 0;
    if (in.magnitude() < 1e-3f) in = {0, 0, 1};
    // x goes first because yaw is measured from +z: a door towards +x gives 90, one towards -z
    // gives 180.
    const float yaw = engine::Mathf::Atan2Deg(in.x, in.z);
    // The frame stands on the breacher's spot facing the door: +z goes through the door, 1 unit ahead.
    engine::Object* frame = node("Zedezu cutscene " + ip.name, nullptr, stand, {0, yaw, 0});
    auto* cut = frame->AddComponent<ZedezuCutscene>();
    cut->insertionIndex = index;
    cut->entryType = ip.entryType;
    // d is the floor distance to the door cell, so offsets written as d minus something stay fixed
    // relative to the door however far away the stack slot is. With d = 1 the shotgun man gets z =
    // -0.1, which is 1.1 short of the cell's position.
    const float d = in.magnitude();
    cut->regularZedezuStart = node("Regular start", frame, {0, 0, d - 0.75f});
    cut->pickLockMan = node("Pick lock man", frame, {0.25f, 0, d - 0.6f});
    cut->shotgunMan = node("Shotgun man", frame, {-0.2f, 0, d - 1.1f});
    cut->zedezuManGoto = node("Charge man goto", frame, {0.9f, 0, d - 1.2f}, {0, -30, 0});
    // An object supplied by the insertion point wins; the default node is created only when there
    // is none.
    cut->zedezuChargePoint =
        ip.zedezuChargePoint ? ip.zedezuChargePoint
                             : engine::Ref<engine::Object>(node("Charge point", frame, {0, 0.6f, d - 0.45f}));
    cut->shotgunImpactPoint = node("Shotgun impact", frame, {0.3f, 0.5f, d - 0.45f});
    cut->zedezuCamBg = camera("Cutscene background", frame, false, kBackgroundDepth);
    cut->zedezuCamBg->cullingMask = 0;
    const Vector3 doorMid{0, 0.6f, d - 0.5f};
    cut->regularZedezuCam = shot("Regular cam", frame, {1.8f, 1.4f, d - 2.6f}, doorMid);
    cut->pickLockCam = shot("Pick cam", frame, {0.9f, 0.8f, d - 1.4f}, {0.3f, 0.4f, d - 0.5f});
    cut->shotgunCam = shot("Shotgun cam", frame, {-1.5f, 1.5f, d - 2.4f}, doorMid);
    cut->zedezuCam1 = shot("Charge cam 1", frame, {0.6f, 1.1f, d - 1.3f}, {0, 0.9f, d - 0.5f});
    cut->zedezuCam2 = shot("Charge cam 2", frame, {-0.6f, 1.1f, d - 1.3f}, doorMid);
    cut->zedezuCamBehindMan = shot("Charge cam behind man", frame, {1.2f, 1.5f, d - 3.0f}, doorMid);
    cut->zedezuCam3 = shot("Charge cam 3", frame, {-2.6f, 2.4f, d - 3.6f}, doorMid, 60);
    engine::Object* target = node("Charge cam 3 target", frame, {-1.6f, 1.4f, d - 2.6f});
    target->transform().LookAt(frame->transform().TransformPoint(doorMid));
    cut->zedezuCam3Target = target;
    engine::Object* tapeObject = node("Tape", frame, {0, 1.2f, d - 0.48f});
    auto* tape = tapeObject->AddComponent<DuctTape>();
    // Both ends are children of the tape object, so moving it carries them along; they lie 0.06
    // apart on its x axis.
    tape->topPoint = node("Tape top", tapeObject, {-0.03f, 0, 0});
    tape->bottomPoint = node("Tape bottom", tapeObject, {0.03f, 0, 0});
    auto tapeMaterial = std::make_shared<engine::Material>("Unlit");
    tapeMaterial->SetColor("_Color", engine::Color(0.55f, 0.55f, 0.58f, 1));
    tape->material = tapeMaterial;
    cut->tape = tape;
    return cut;
}

}  // namespace BattleCameras
