#include "presentation/figures/FigureAim.h"

#include <algorithm>

#include "combat/Character.h"
#include "combat/equipment/Gun.h"
#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "mission/PlaybackShow.h"
#include "presentation/figures/ArmSolver.h"
#include "presentation/figures/FigureBuilder.h"
#include "presentation/figures/FigureParts.h"

using engine::Vector3;

namespace {
// The height on a body the gun points from and at (when the target has no torso mount).
constexpr float kChestHeight = 1.2f;
// How far off the body's facing a target may stand for the gun to follow him, in degrees.
constexpr float kTargetCone = 60;
// With nobody in front, the gun points this far ahead along the body's facing.
constexpr float kAimAhead = 5;

Vector3 ChestOf(const Character& c) {
    if (const engine::Object* torso = c.look.torsoCenter.get()) return torso->transform().position();
    Vector3 at = c.transform().position();
    at.y += kChestHeight;
    return at;
}

// The soldier's elbow pose for his stance; none while he walks (the elbow goes to the neck point).
std::optional<Vector3> SoldierPose(const Character& c) {
    const Character::IKLimbSetup& p = c.look.ikLimbSetup;
    if (c.body.isLeaning) return c.body.isLeaningLeft ? p.leanLeftPos : p.leanRightPos;
    if (c.body.isCrouching) return c.body.isShooting ? p.crouchFireOverCoverPos : p.crouchingPos;
    if (c.body.isMoving) return std::nullopt;
    return c.body.isGunUp || c.body.isShooting ? p.shootOverPos : p.standingPos;
}
}  // namespace

std::optional<Vector3> FigureAim::AimPoint(const Character& c) {
    if (c.life.visualHealth <= 0 || !(c.body.isGunUp || c.body.isShooting)) return std::nullopt;
    const engine::Object* figure = FigureBuilder::Find(c);
    const engine::Transform& body = figure ? figure->transform() : c.transform();
    const Vector3 eye = body.TransformPoint({0, kChestHeight, 0});
    Vector3 ahead = body.forward();
    ahead.y = 0;
    ahead = ahead.magnitude() > 1e-4f ? ahead.normalized() : Vector3::forward();
    // Playback turns the body toward whom it shoots at, while the battle's target may already be the
    // next turn's: the gun follows the target only while he stands in front of the body.
    if (const Character* foe = c.aim.personShootingAt.get(); foe && foe->gameObject()) {
        const Vector3 chest = ChestOf(*foe);
        Vector3 toFoe = chest - eye;
        toFoe.y = 0;
        if (toFoe.magnitude() > 1e-3f && Vector3::Angle(ahead, toFoe) <= kTargetCone) return chest;
    }
    return eye + ahead * kAimAhead;
}

void FigureAim::MoveElbowToward(ArmSolver& arm, Vector3 pose, float step) {
    engine::Object* elbow = arm.elbowTarget.get();
    if (!elbow) return;
    elbow->transform().setLocalPosition(Vector3::MoveTowards(elbow->transform().localPosition(), pose, step));
}

void FigureAim::HoldGun(Character& c) {
    Gun* gun = c.gear.myGun.get();
    engine::Object* hand = c.look.gunHandle.get();
    if (!gun || !hand) return;
    engine::Object& held = *gun->gameObject();
    // A gun just loaded goes straight into the hand; one on the sling, or on its way back from it, is the
    // sling's and the easing's to move.
    const engine::Object* sling = c.look.gunHolster.get();
    const bool taken = held.parent() != hand && (!sling || held.parent() != sling);
    if (taken) {
        held.SetParent(hand, false);
        held.transform().setLocalPosition({0, 0, 0});
        held.transform().setLocalRotation(engine::Quaternion::identity());
    }
    // A gun model's plain boxes would show in the default white; a gun loaded straight into the hand
    // (a replay, a new loadout) is painted when first seen.
    const engine::Renderer* first = held.GetComponentInChildren<engine::Renderer>(true);
    const bool plain = first && (!first->sharedMaterial() || first->sharedMaterial()->name.empty());
    if (!taken && !plain) return;
    const auto metal = FigureParts::Coloured({0.16f, 0.17f, 0.18f, 1});
    metal->name = "GunMetal";
    const bool known = !c.look.myRenderers.empty();
    for (engine::Renderer* r : held.GetComponentsInChildren<engine::Renderer>(true)) {
        if (!r->sharedMaterial() || r->sharedMaterial()->name.empty()) r->setSharedMaterial(metal);
        // A gun taken up after the body's renderers were gathered shows and hides with them.
        if (known && std::find(c.look.myRenderers.begin(), c.look.myRenderers.end(),
                               engine::Ref<engine::Renderer>(r)) == c.look.myRenderers.end())
            c.look.myRenderers.emplace_back(r);
        if (c.look.isHidden) r->setEnabled(false);
    }
}

bool FigureAim::SoldierArmAndGun(Character& c, ArmSolver& gunArm) {
    c.UpdateGunPosition();
    const auto* animator = dynamic_cast<const engine::Animator*>(c.look.bodyAnimator.get());
    const int32_t stackPose = animator ? animator->GetInteger("zedezuMan") : 0;
    const PlaybackShow::Look* look = PlaybackShow::findLook(c);
    const int32_t overridePose = look ? look->overrideMode : 0;
    // The override poses past 4 and the stack's pose 3 move the arm themselves.
    const bool elbowHandled = overridePose <= 4 && stackPose != 3;
    if (elbowHandled) {
        const Character::IKLimbSetup& p = c.look.ikLimbSetup;
        if (stackPose == 1 || stackPose == 2 || stackPose == 4)
            MoveElbowToward(gunArm,
                            stackPose == 1   ? p.zedezuOnePos
                            : stackPose == 2 ? p.zedezuTwoPos
                                             : p.zedezuFourPos,
                            kElbowStep);
        else if (const std::optional<Vector3> pose = SoldierPose(c))
            MoveElbowToward(gunArm, *pose, kElbowStep);
        else if (engine::Object* neck = c.look.elbowNeck.get(); neck && gunArm.elbowTarget)
            gunArm.elbowTarget->transform().setPosition(neck->transform().position());
    }
    // Hands busy (wedging a door, stabilizing a comrade, an item or breach pose, defusing): the gun goes
    // on the sling.
    c.GunSling(c.body.isFiddling || (overridePose >= 5 && overridePose <= 9) || c.body.isDefusing);
    return elbowHandled && !c.body.isDefusing;
}

void FigureAim::Update(Character& c) {
    ArmSolver* gunArm = FigureBuilder::GunArm(c);
    if (!gunArm) return;
    HoldGun(c);
    if (engine::Object* reach = gunArm->target.get()) {
        if (const std::optional<Vector3> aim = AimPoint(c))
            reach->transform().setPosition(*aim);
        else
            reach->transform().setLocalPosition(kRestReach);
    }
    // An enemy's elbow follows his animation state (his look moves it); a soldier's his stance.
    const bool solve = !c.isPlayer() || SoldierArmAndGun(c, *gunArm);
    if (solve) gunArm->Tick();
    if (ArmSolver* support = FigureBuilder::SupportArm(c)) support->Tick();
}
