/*
 * Shows a character going down and dying: a ring of bars around him while he is down, then a
 * figure that topples. dbnoVisual keeps the ring in the character's fakeEkg and needs no
 * component, while defeatVisual finds or adds one and either calls Show at once or sets a time for
 * Update to wait for. Show switches off the living look and starts the fall clock. From then on
 * Update works out the pose from the elapsed time each frame, pulls it back from walls and writes
 * it to the figure, which keeps the last pose until unDefeatVisual stands it up.
 */
#include "presentation/figures/DeathVisuals.h"

#include <algorithm>
#include <cmath>

#include "ai/EnemyCharacter.h"
#include "combat/Character.h"
#include "combat/LayerMasks.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Physics.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "grid/GridCell.h"
#include "grid/GridManager.h"
#include "presentation/cameras/OutlineFix.h"
#include "presentation/enemies/EnemyLook.h"
#include "presentation/figures/FigureBuilder.h"
#include "presentation/figures/FigureParts.h"
#include "presentation/markers/HealthBlocks.h"
#include "presentation/markers/OverlayElement.h"

using engine::Object;

namespace {

// A red ring of short bars, 0.16 across before the character's scale of 6.
Object* BuildRing() {
    Object* ring = Object::Create("DeathRing");
    constexpr int kBars = 10;
    for (int i = 0; i < kBars; ++i) {
        const float a = 6.2831853f * float(i) / kBars;
        Object* bar =
            FigureParts::Box(*ring, "Beat", {0.05f, 0.004f, 0.012f},
                             {0.08f * std::cos(a), 0.01f, 0.08f * std::sin(a)}, {0.9f, 0.1f, 0.1f, 1});
        // Lays the bar along the circle instead of pointing outward. Bar 0 sits on the x axis, so
        // its yaw of 90 degrees turns its long side along z.
        bar->transform().setLocalEulerAngles({0, -a * 57.29578f + 90.f, 0});
    }
    ring->AddComponent<DownRing>();
    return ring;
}

// Levels whose walls are drawn rather than built from cell objects have no wall colliders: the grid's
// blocked cells stand in for them. The first sample along the way that lies in a cell no one can enter.
bool GridWall(engine::Vector3 from, engine::Vector3 dir, float length, engine::RaycastHit& hit) {
    GridManager* grid = GridManager::gridManager.get();
    if (!grid) return false;
    constexpr float kStep = 0.05f;
    // The cell he stands in never counts as a wall, even if it is impassable; otherwise the first
    // sample would already stop the fall.
    const GridCell* start = grid->closestCell(from);
    for (float d = kStep; d <= length; d += kStep) {
        const engine::Vector3 at = from + dir * d;
        const GridCell* cell = grid->closestCell(at);
        if (cell && cell != start && !cell->isPassable()) {
            // Only the point and distance are filled in, which is all AvoidClipping reads. The
            // distance is exact to one step of 0.05.
            hit.point = at;
            hit.distance = d;
            return true;
        }
    }
    return false;
}

// Finds the component or adds it. The object is used unchecked, so callers test gameObject()
// first.
DeathVisuals& VisualsOf(Character& c) {
    Object& o = *c.gameObject();
    if (auto* v = o.GetComponent<DeathVisuals>()) return *v;
    return *o.AddComponent<DeathVisuals>();
}

}  // namespace

void DeathVisuals::dbnoVisual(Character& c) {
    if (c.look.fakeEkg || !c.gameObject()) return;
    Object* ring = engine::Templates::Exists("DeathRing") ? Object::Instantiate("DeathRing") : BuildRing();
    ring->SetParent(c.gameObject(), false);
    ring->transform().setLocalPosition({0, 0, 0});
    ring->transform().setLocalRotation(engine::Quaternion::identity());
    ring->transform().setLocalScale({6, 6, 6});
    engine::Component* held = ring->GetComponent<DownRing>();
    // A ring made from a template may lack a DownRing. Any component will do as the handle, since
    // Show only uses it to reach the ring's object and destroy it.
    if (!held && !ring->components().empty()) held = ring->components().front().get();
    if (!held) held = ring->AddComponent<DownRing>();
    c.look.fakeEkg = held;
}

DeathVisuals::FallPose DeathVisuals::Fall(float seconds, int32_t deathAnim) {
    // The clamp holds the lying pose once the time is up. At 0.35 of 0.7 seconds u is 0.5 and the
    // eased value 0.25, so a forward fall has tilted 22.5 degrees and moved 0.225 ahead.
    const float u = std::clamp(seconds / kFallSeconds, 0.0f, 1.0f);
    // The body gathers speed as it goes, as a toppling body does.
    const float eased = u * u;
    // 1 and 2 (fallForward, fallForward2) fall forward; 3 and 4 (fallBackward, fallOnButt) backward.
    const float side = deathAnim == 3 || deathAnim == 4 ? -1.0f : 1.0f;
    // Lying, the torso's thickness keeps it off the floor and it rests a little beyond its feet.
    return {90.0f * side * eased, {0, 0.14f * eased, 0.9f * side * eased}};
}

float DeathVisuals::Reach(const FallPose& pose) {
    constexpr float kBodyLength = 1.75f;
    // Lying forward gives 0.9 + 1.75 = 2.65, lying backward -2.65.
    return pose.at.z + kBodyLength * std::sin(pose.pitch * 0.017453293f);
}

void DeathVisuals::AvoidClipping(Character& c, FallPose& pose) {
    const float reach = Reach(pose);
    // A body still upright has no side to fall to and needs no ray.
    if (std::fabs(reach) < 1e-3f) return;
    const float side = reach > 0 ? 1.0f : -1.0f;
    engine::Vector3 along = c.transform().forward() * side;
    // The ray is kept level; a facing that is straight up or down leaves no direction to
    // normalize, hence the test below.
    along.y = 0;
    if (along.magnitude() < 1e-4f) return;
    const engine::Vector3 from = c.transform().position() + engine::Vector3{0, 0.5f, 0};
    engine::RaycastHit hit;
    // The grid is asked only when the physics ray finds nothing.
    if (!engine::Physics::Raycast(from, along.normalized(), std::fabs(reach),
                                  LayerMasks::environmentAndObstructionsAndImpassable, hit) &&
        !GridWall(from, along.normalized(), std::fabs(reach), hit))
        return;
    // The first wall met in this death stays the one the body keeps clear of.
    if (!wallMet_) {
        wallMet_ = true;
        c.life.deathRayHitPointThing = hit.point;
    } else if (engine::Vector3::Distance(hit.point, c.life.deathRayHitPointThing) > 0.3f) {
        return;
    }
    // Slides the body back by the part that would pass the wall, leaving its tilt alone. With a
    // reach of 2.65 and a wall at 1.5, z goes from 0.9 to -0.25.
    if (std::fabs(reach) > hit.distance) pose.at.z -= side * (std::fabs(reach) - hit.distance);
}

void DeathVisuals::defeatVisual(Character& c, const DeathAction& death) {
    if (!c.gameObject()) return;
    DeathVisuals& v = VisualsOf(c);
    v.deathAnim_ = death.deathAnim;
    if (death.delayed) {
        v.waitUntil_ = engine::Time::time() + kKillcamDelay;
        return;
    }
    v.Show(c);
}

void DeathVisuals::Update() {
    Character* c = gameObject()->GetComponent<Character>();
    if (!c) return;
    // Show sets the fall's start to the current time, so the first pose is written in this same
    // frame.
    if (waitUntil_ && engine::Time::time() >= *waitUntil_) Show(*c);
    if (!fallStart_) return;
    const float seconds = engine::Time::time() - *fallStart_;
    FallPose pose = Fall(seconds, deathAnim_);
    AvoidClipping(*c, pose);
    Pose(*c, pose);
    // Cleared only after the pose is written. A frame that overshoots the end still writes the
    // full lying pose, because Fall clamps the time.
    if (seconds >= kFallSeconds) fallStart_.reset();
}

// Moves only the figure, so the character's own position, where AvoidClipping starts its ray, is
// not shifted by the fall.
void DeathVisuals::Pose(Character& c, const FallPose& pose) {
    if (Object* figure = FigureBuilder::Find(c)) {
        figure->transform().setLocalEulerAngles({pose.pitch, 0, 0});
        figure->transform().setLocalPosition(pose.at);
    }
}

void DeathVisuals::Show(Character& c) {
    waitUntil_.reset();
    shown_ = true;
    // The ring goes only when the death is permanent. Emptying the handle lets dbnoVisual give him
    // a new ring later.
    if (c.isPermadead() && c.look.fakeEkg) {
        if (Object* ring = c.look.fakeEkg->gameObject()) Object::Destroy(ring);
        c.look.fakeEkg.reset();
    }
    // A crossover fighter's marker circle shrinks away.
    if (c.look.isNightvane)
        if (Object* circle = c.look.nightvaneCircle.get())
            engine::Tween::ScaleTo(*circle, {0, 0, 0},
                                   {.time = 2, .delay = 0.5f, .ease = engine::Ease::EaseInSine});
    if (auto* ring = dynamic_cast<HealthBlocks*>(c.look.myHealthBlocks.get())) {
        ring->setArmor(0);
        ring->setHealth(0);
    }
    if (engine::ParticleSystem* confused = c.look.confusedParticle.get()) {
        if (auto* r = confused->gameObject()->GetComponent<engine::Renderer>()) r->setEnabled(false);
        if (confused->isPlaying()) confused->Stop();
    }
    if (c.isPlayer())
        if (OverlayElement* name = c.look.myName.get()) name->gameObject()->SetActive(false);
    if (auto* outline = dynamic_cast<OutlineFix*>(c.look.overlayOutline.get()))
        outline->DisableOverlay();
    else if (engine::Component* other = c.look.overlayOutline.get())
        other->setEnabled(false);
    // The body's pose layer takes over from the walking and aiming ones; the gun stops firing.
    c.body.layer3Weight = 1;
    if (auto* enemy = dynamic_cast<EnemyCharacter*>(&c)) {
        enemy->body.layer3On = true;
        if (auto* look = enemy->gameObject()->GetComponent<EnemyLook>()) look->isShooting = false;
        if (engine::Renderer* sightLine = enemy->mySightLine.get()) sightLine->setEnabled(false);
    }
    c.life.timeDiedVisual = engine::Time::time();
    fallStart_ = c.life.timeDiedVisual;
    // Each death picks its own first wall.
    wallMet_ = false;
}

void DeathVisuals::unDefeatVisual(Character& c) {
    if (!c.gameObject()) return;
    // Looks the component up without adding one, as he may never have died.
    if (auto* v = c.gameObject()->GetComponent<DeathVisuals>()) {
        // Both times must go, or Update would start or continue the fall and overwrite the upright
        // pose set below.
        v->waitUntil_.reset();
        v->fallStart_.reset();
        v->shown_ = false;
    }
    if (Object* figure = FigureBuilder::Find(c)) {
        figure->transform().setLocalRotation(engine::Quaternion::identity());
        figure->transform().setLocalPosition({0, 0, 0});
    }
    if (c.look.myName) c.look.myName->gameObject()->SetActive(true);
}
