/*
 * Swaps the picture from the tactical camera to a close shot of a death, and back again.
 * LateUpdate picks up the event that playback leaves in PlaybackShow::killcam, and Init chooses
 * the shot by damage type. The shot method works out the end pose, then startIntro runs a very
 * short tween that puts the camera there and clears `tweening`. While that flag is clear,
 * LateUpdate runs Tick, which steers the shot, counts its time once the action is over and finally
 * starts the end of the mission. The end pose and endFov must be set before startIntro, because
 * its callbacks read them.
 */
#include "presentation/cameras/ActionCamera.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "combat/PlayerCharacter.h"
#include "engine/core/Object.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "grid/GridCell.h"
#include "mission/Bomb.h"
#include "mission/GameManager.h"
#include "mission/PlaybackShow.h"
#include "presentation/cameras/BattleRings.h"
#include "presentation/cameras/GameCamera.h"
#include "presentation/hud/Hud_TacOverlay.h"
#include "presentation/playback/GridRay.h"
#include "shell/VykTimer.h"

using engine::Quaternion;
using engine::Vector3;

namespace {
constexpr int32_t kShoulderCastMask = 0x3200;   // layers 9, 12 and 13
constexpr int32_t kCollisionLineMask = 0x1100;  // layers 8 and 12

// Local offsets for the camera pivot at two model scales. Each `small` offset is 2.5 times its
// `big` one (0.4 against 1.0), so a figure at scale 0.4 gets the same reach in the world as one at
// scale 1.
struct PivotPlacement {
    Vector3 big, small;
};
const PivotPlacement kLeanLeft{{-0.248f, 0.748f, -0.336f}, {-0.62f, 1.87f, -0.84f}};
const PivotPlacement kLeanRight{{0.4f, 0.68f, -0.28f}, {1.0f, 1.7f, -0.7f}};
const PivotPlacement kCrouch{{0.124f, 0.72f, -0.54f}, {0.31f, 1.8f, -1.35f}};
// Where a standing figure's camera pivot sits, in his frame: over the right shoulder, behind him.
const Vector3 kShoulder{0.35f, 1.5f, -0.9f};

// The pivot's placement for the character's model scale (his local x scale).
Vector3 placement(const Character& c, const PivotPlacement& p) {
    return c.gameObject()->transform().localScale().x > 0.5f ? p.big : p.small;
}

// The node's world position, or a point `fallbackHeight` above the figure's origin when he has no
// such node, so that a shot can still aim at a head (1.6) or a torso (1.1).
Vector3 pointOf(const engine::Ref<engine::Object>& node, const Character& c, float fallbackHeight) {
    if (node) return node->transform().position();
    return c.gameObject()->transform().position() + Vector3{0, fallbackHeight, 0};
}

// Leaves the rotation as it is when the point lies practically on the camera, since no direction
// can be derived from it.
void lookAt(engine::Transform& t, Vector3 point) {
    if (Vector3::Distance(t.position(), point) > 1e-4f) t.LookAt(point);
}
}  // namespace

engine::Camera* ActionCamera::camera() const {
    return gameObject()->GetComponent<engine::Camera>();
}

// Keeps the tactical camera's copy of the flag in step with this one; setting `tweening` directly
// would let the two differ.
void ActionCamera::setTweening(bool on) {
    tweening = on;
    if (GameCamera* gc = gameCamera.get()) gc->actionCamTweening = on;
}

// CenterOverGuy comes after Init, because Init takes the shot's start pose from the tactical
// camera and should read it before that camera is sent to the cell.
void ActionCamera::PlayKillcam(const DeathAction& death, GridCell* centreCell) {
    GameManager* gm = GameManager::m.get();
    if (gm) gm->showOverShoulderObjects();
    GameCamera* gc = gameCamera.get();
    if (engine::Camera* own = gc ? gc->ownCamera() : nullptr) own->setEnabled(false);
    if (engine::Camera* cam = camera()) cam->setEnabled(true);
    Init(death);
    if (gc) gc->CenterOverGuy(centreCell);
}

void ActionCamera::Init(const DeathAction& death) {
    funCamStartTime = VykTimer::time;
    // A shot that is already running is not replaced: the mode goes back to Idle only when Tick
    // hands over to the tactical camera.
    if (actionCamMode != ActionCamMode::Idle) return;
    GameManager* gm = GameManager::m.get();
    if (gm)
        for (const engine::Ref<PlayerCharacter>& pc : gm->playerCharacters) {
            if (!pc) continue;
            if (engine::Component* ekg = pc->look.fakeEkg.get()) engine::Object::Destroy(ekg->gameObject());
            pc->look.fakeEkg.reset();
        }
    // The rings stay hidden for the length of the shot; endMissionCoroutine shows them again.
    BattleRings::Show(false);
    // The behind-shoulder view ends: the kill camera takes the action camera over.
    if (GameCamera* gc = gameCamera.get()) gc->followIndex = -1;
    if (Hud_TacOverlay* hud = Hud_TacOverlay::tacOverlay.get()) {
        hud->behindShoulderMode = false;
        hud->lastPortraitPressedInAction = -1;
    }
    Character* dead = death.victim.get();
    Character* by = death.shooter.get();
    using D = Character::damageType;
    // Each case checks what its shot needs before it sets `tweening`, so a death without a victim
    // or bomb leaves the flag and the mode untouched. The flag then keeps Tick from running until
    // TweeningDone clears it.
    switch (death.damType) {
        case D::bullet:
        case D::shotgun:
            if (!dead) return;
            endFov = 60;
            setTweening(true);
            GunshotDeathCam(by, *dead);
            break;
        case D::grenade:
        case D::zedezu:
            if (!dead) return;
            endFov = 90;
            setTweening(true);
            GrenadeDeathCam(*dead, death.grenadePos);
            break;
        case D::sniper:
            if (!dead) return;
            endFov = 60;
            setTweening(true);
            SniperDeathCam(*dead);
            break;
        case D::defusal:
            if (!death.bomb) return;
            endFov = 60;
            setTweening(true);
            BombDefusalDeathCam(by, *death.bomb);
            break;
        default:
            return;  // a slash death has no shot
    }
    // The replay buttons wait for the end of the shot and its stars.
    if (Hud_TacOverlay* hud = Hud_TacOverlay::tacOverlay.get())
        hud->replayButtonShown = hud->replayButtonRecShown = hud->replayUploadShown = false;
    startIntro();
}

// The shot begins where the tactical camera stands (or here, without one) and glides back there at its end.
void ActionCamera::takeStartFromGameCamera() {
    GameCamera* gc = gameCamera.get();
    const engine::Transform& start = gc ? gc->gameObject()->transform() : gameObject()->transform();
    startPos = start.position();
    startRot = start.rotation();
}

void ActionCamera::GunshotDeathCam(Character* by, Character& dead) {
    shooter = by;
    victim = &dead;
    actionCamMode = ActionCamMode::Gunshot;
    engine::Transform& self = gameObject()->transform();
    takeStartFromGameCamera();
    const Character& origin = by ? *by : dead;
    linecastOrigin = origin.gameObject()->transform().position() + Vector3{0, 2.2f, 0};
    engine::Object* pivot = by ? by->look.internalCameraPivot.get() : nullptr;
    if (pivot && by->sight.cellLeaningInto && by->body.isLeaning) {
        // The local placement has to come before the pivot's world pose is copied to the camera
        // below. A standing shooter's pivot is used where it already is.
        pivot->transform().setLocalPosition(placement(*by, by->body.isLeaningLeft ? kLeanLeft : kLeanRight));
        pivot->transform().setLocalEulerAngles(by->body.isLeaningLeft ? Vector3{3, 2, 0}
                                                                      : Vector3{6, 354, 0});
        if (engine::Camera* cam = camera()) cam->nearClipPlane = 0.1f;
    } else if (pivot && by->body.isCrouching) {
        pivot->transform().setLocalPosition(placement(*by, kCrouch));
    }
    const Vector3 head = pointOf(dead.look.headCenter, dead, 1.6f);
    if (pivot) {
        self.setPosition(pivot->transform().position());
        self.setRotation(pivot->transform().rotation());
    } else {
        // A figure without a camera pivot: the pivot's place over the shooter's right shoulder, facing his
        // victim (over the victim's, looking at him from his killer's side, when the killer is unknown).
        const Character& from = by ? *by : dead;
        const Vector3 at = from.gameObject()->transform().position();
        Vector3 toward =
            by ? dead.gameObject()->transform().position() - at : -dead.gameObject()->transform().forward();
        // Dropping the height keeps the view level, so the shoulder offset is not tilted when the
        // two stand on different heights. If nothing is left, as when they share a spot, the
        // figure's own forward stands in, because a zero vector cannot be normalized. A shooter at
        // (2, 0, 3) facing +z puts the camera at (2.35, 1.5, 2.1).
        toward.y = 0;
        if (toward.sqrMagnitude() < 1e-6f) toward = from.gameObject()->transform().forward();
        self.setRotation(Quaternion::LookRotation(toward.normalized()));
        self.setPosition(at + self.rotation() * kShoulder);
        lookAt(self, head);
    }
    const Vector3 back = self.forward() * -1.0f;
    engine::RaycastHit hit;
    // The sphere cast looks for colliders behind the camera, and 0.55 is the step back when it
    // finds none. The grid's reach less the sphere's radius then caps it: with no hit and a wall
    // 0.5 behind, the step is min(0.55, 0.35) = 0.35. A wall nearer than 0.15 gives 0, not a step
    // forward.
    float distance = engine::Physics::SphereCast(self.position(), 0.15f, back, 0.8f, kShoulderCastMask, hit)
                         ? hit.distance
                         : 0.55f;
    // The level's walls are the grid's: the camera backs off no further than the first one behind it.
    distance = std::min(distance, std::max(0.0f, GridRay::Reach(self.position(), back, 0.8f) - 0.15f));
    self.setPosition(self.position() + back * distance);
    self.setPosition(self.position() + Vector3{0, 0.5f, 0});
    // Nothing of the level between the camera and the victim's head.
    self.setPosition(GridRay::PullIn(self.position(), head));
    // Aimed again because the step back, the lift and the pull-in have each moved the camera since
    // it was last turned.
    lookAt(self, head);
    endPos = self.position();
    endRot = self.rotation();
}

void ActionCamera::GrenadeDeathCam(Character& dead, Vector3 blast) {
    victim = &dead;
    grenadePosition = blast;
    actionCamMode = ActionCamMode::Grenade;
    engine::Transform& self = gameObject()->transform();
    takeStartFromGameCamera();
    linecastOrigin = dead.gameObject()->transform().position() + Vector3{0, 2.2f, 0};
    // The camera itself is moved to work out the end pose and is put back at the start pose
    // afterwards. The sideways step is along the world axes, so it does not depend on how the
    // victim faces: one at (4, 0, 4) gives an end position of (4.5, 2, 2.5).
    self.setPosition(dead.gameObject()->transform().position() + Vector3{0, 2, 0});
    lookAt(self, blast);
    self.setPosition(self.position() + Vector3{0.5f, 0, -1.5f});
    lookAt(self, blast);
    endPos = self.position();
    endRot = self.rotation();
    self.setPosition(startPos);
    self.setRotation(startRot);
}

void ActionCamera::SniperDeathCam(Character& dead) {
    victim = &dead;
    actionCamMode = ActionCamMode::Sniper;
    engine::Transform& self = gameObject()->transform();
    takeStartFromGameCamera();
    linecastOrigin = dead.gameObject()->transform().position() + Vector3{0, 2.2f, 0};
    self.setPosition(dead.gameObject()->transform().position() + Vector3{0, 0.6f, 0});
    self.setRotation(dead.look.internalCameraPivot ? dead.look.internalCameraPivot->transform().rotation()
                                                   : dead.gameObject()->transform().rotation());
    // After the half turn the camera looks against the victim's facing, so stepping back along its
    // own view puts it in front of him, looking at him. For a victim at the origin whose pivot
    // faces +z, that is (0, 0.6, 2.5).
    self.Rotate({0, 180, 0});
    self.setPosition(self.position() - self.forward() * 2.5f);
    endPos = self.position();
    endRot = self.rotation();
    self.setPosition(startPos);
    self.setRotation(startRot);
}

void ActionCamera::BombDefusalDeathCam(Character* defuser, Bomb& b) {
    shooter = defuser;
    bomb = &b;
    actionCamMode = ActionCamMode::Defusal;
    engine::Transform& self = gameObject()->transform();
    takeStartFromGameCamera();
    GridCell* from = defuser ? defuser->MyGridCell() : nullptr;
    bombCell = nullptr;
    // Finds the bomb cell nearest the defuser in grid coordinates; offsets of (3, 4) and (1, 2)
    // give 5 and about 2.24, so the second wins. The strict comparison keeps the first of equal
    // cells. Without a defuser's cell each distance is 0 and the first cell that exists is taken;
    // with no cells bombCell stays null.
    float best = std::numeric_limits<float>::infinity();
    for (GridCell* cell : b.myGridCells) {
        if (!cell) continue;
        const float dx = from ? float(cell->xCoordinate - from->xCoordinate) : 0;
        const float dz = from ? float(cell->zCoordinate - from->zCoordinate) : 0;
        const float d = std::sqrt(dx * dx + dz * dz);
        if (d < best) {
            best = d;
            bombCell = cell;
        }
    }
    const Vector3 origin =
        defuser ? defuser->gameObject()->transform().position() : b.gameObject()->transform().position();
    linecastOrigin = origin + Vector3{0, 2.2f, 0};
    engine::Object* pivot = defuser ? defuser->look.internalCameraPivot.get() : nullptr;
    if (pivot) {
        // The crouch placement is used whatever his stance, and must be set before the world pose
        // is read from the pivot.
        pivot->transform().setLocalPosition(placement(*defuser, kCrouch));
        endPos = pivot->transform().position();
        endRot = pivot->transform().rotation();
    } else {
        const Vector3 at = bombCell ? bombCell->position() : b.gameObject()->transform().position();
        endPos = at + Vector3{1.2f, 1.8f, -1.2f};
        endRot = Quaternion::LookRotation((at - endPos).normalized());
    }
    self.setPosition(startPos);
    self.setRotation(startRot);
}

// The tween ignores the time scale, so it completes even while the game is slowed or stopped; Tick
// waits for its TweeningDone. With v at 1 the blends give their end values: a startFov of 40 and
// an endFov of 90 make 40 + 50 * 1 = 90.
void ActionCamera::startIntro() {
    GameCamera* gc = gameCamera.get();
    engine::Camera* own = gc ? gc->ownCamera() : nullptr;
    startFov = own ? own->fieldOfView : 60;
    if (engine::Camera* cam = camera()) cam->fieldOfView = startFov;
    // From 1 to 1: the shot starts at its end pose at once.
    engine::Tween::ValueTo(*gameObject(), 1, 1,
                           {.time = 0.01f,
                            .ease = engine::Ease::Linear,
                            .ignoreTimeScale = true,
                            .onComplete = [this] { TweeningDone(); }},
                           [this](float v) { TweeningTime(v); });
}

void ActionCamera::TweeningTime(float v) {
    engine::Transform& self = gameObject()->transform();
    // The position goes first, because the look at the bomb cell is taken from where the camera
    // then stands.
    self.setPosition(Vector3::Lerp(startPos, endPos, v));
    if (actionCamMode == ActionCamMode::Defusal && bombCell)
        lookAt(self, bombCell->position() + Vector3{0, 1.7f, 0});
    if (actionCamMode == ActionCamMode::Sniper) self.setRotation(Quaternion::Slerp(startRot, endRot, v));
    if (actionCamMode == ActionCamMode::Gunshot || actionCamMode == ActionCamMode::Grenade)
        self.setRotation(endRot);
    if (engine::Camera* cam = camera()) cam->fieldOfView = startFov + (endFov - startFov) * v;
}

void ActionCamera::TweeningDone() {
    setTweening(false);
    if (GameManager* gm = GameManager::m.get()) engine::Tween::Resume(*gm->gameObject());
    engine::Time::setTimeScale(1);
}

void ActionCamera::LateUpdate() {
    // The recorded kill-camera event played this frame: its show is ours.
    if (PlaybackShow::killcam) {
        // The event is copied before the reset destroys it, and the reset makes it play only once.
        // A shot begun here sets `tweening`, so Tick stays out until the intro ends.
        const PlaybackShow::Killcam shown = *PlaybackShow::killcam;
        PlaybackShow::killcam.reset();
        PlayKillcam(shown.death, shown.centreCell);
    }
    if (!tweening) Tick();
}

void ActionCamera::Tick() {
    GameManager* gm = GameManager::m.get();
    const bool over = gm && gm->allActionOver;
    const float dt = VykTimer::deltaTime();
    // tickingTime grows only while a shot is on and the action is over, so time before that does
    // not count. From 2 seconds on, normal speed is restored and the shooter stops firing; at 5
    // the shot ends.
    if (tickingTime >= 2 && over) {
        engine::Time::setTimeScale(1);
        if (Character* s = shooter.get()) s->body.isShooting = false;
    }
    if (tickingTime >= 5 && over) {
        // Raising the flag keeps LateUpdate from ticking once the shot is over. `over` is true
        // only when there is a game manager, so `gm` needs no check of its own in this branch.
        setTweening(true);
        if (engine::Camera* cam = camera()) cam->setEnabled(false);
        GameCamera* gc = gameCamera.get();
        if (engine::Camera* own = gc ? gc->ownCamera() : nullptr) own->setEnabled(true);
        StartEndMission();
        gm->allActionOver = false;
        actionCamMode = ActionCamMode::Idle;
        gm->hideOverShoulderObjects();
    } else if (over && actionCamMode != ActionCamMode::Idle) {
        tickingTime += dt;
    }
    engine::Transform& self = gameObject()->transform();
    switch (actionCamMode) {
        case ActionCamMode::Gunshot: {
            const Character* dead = victim.get();
            if (!dead) break;
            const float since = VykTimer::time - funCamStartTime;
            const Vector3 torso = pointOf(dead->look.torsoCenter, *dead, 1.1f);
            // For the first second the camera holds its pose. Then it closes in at its own height,
            // since `above` differs from it only in x and z, until it is within 3 of the body. The
            // speed grows with time: 2 seconds in and 5 away it is 2.5 * 2 = 5 units a second, and
            // at 8 away 8 * 2 = 16.
            if (since > 1) {
                const Vector3 at = dead->gameObject()->transform().position();
                const Vector3 above{at.x, self.position().y, at.z};
                if (Vector3::Distance(self.position(), at) > 3) {
                    const float s = Vector3::Distance(self.position(), at) > 7 ? 8.0f : 2.5f;
                    self.setPosition(Vector3::MoveTowards(self.position(), above, s * since * dt));
                }
                // The turn covers a share of the remaining angle, 10% at a frame time of 0.02, so
                // it eases out. The check keeps a zero direction out of LookRotation.
                if (Vector3::Distance(self.position(), torso) > 1e-4f)
                    self.setRotation(Quaternion::Slerp(
                        self.rotation(), Quaternion::LookRotation((torso - self.position()).normalized()),
                        dt * 5));
            }
            // The body falls, perhaps behind cover the camera looked over: the camera comes in front of the
            // level's walls and turns to the body at once.
            if (const Vector3 clear = GridRay::PullIn(self.position(), torso); clear != self.position()) {
                self.setPosition(clear);
                lookAt(self, torso);
            }
            break;
        }
        case ActionCamMode::Grenade:
            if (engine::Camera* cam = camera()) cam->fieldOfView = 90;
            // The position is settled before the aim, which would otherwise be taken from the
            // wrong place.
            CheckForCollisions();
            lookAt(self, grenadePosition);
            break;
        case ActionCamMode::Sniper:
            CheckForCollisions();
            // The sniper shot keeps its fixed angle even when a wall has moved the camera nearer.
            self.setRotation(endRot);
            break;
        case ActionCamMode::Defusal:
            if (bombCell) lookAt(self, bombCell->position() + Vector3{0, 1.7f, 0});
            break;
        case ActionCamMode::Idle:
            break;
    }
}

// Places the camera on the line from above the figure to the end position, at the first thing that
// blocks it. It starts from those two fixed points on each call, so the small forward step does
// not add up over frames and the camera returns to endPos when the line clears.
void ActionCamera::CheckForCollisions() {
    engine::Transform& self = gameObject()->transform();
    engine::RaycastHit hit;
    const float length = Vector3::Distance(linecastOrigin, endPos);
    const float gridReach = GridRay::Reach(linecastOrigin, endPos - linecastOrigin, length);
    // The nearer of collider and grid wall wins. On a line of length 4 with a grid reach of 3, a
    // collider at 2 stops the camera there, while one at 3.5 lies behind the wall and the camera
    // stops at 3.
    if (engine::Physics::Linecast(linecastOrigin, endPos, kCollisionLineMask, hit) &&
        hit.distance <= gridReach) {
        self.setPosition(hit.point);
        self.setPosition(self.position() + self.forward() * 0.2f);
    } else if (gridReach < length) {
        self.setPosition(linecastOrigin + (endPos - linecastOrigin).normalized() * gridReach);
        self.setPosition(self.position() + self.forward() * 0.2f);
    } else {
        self.setPosition(endPos);
    }
}
