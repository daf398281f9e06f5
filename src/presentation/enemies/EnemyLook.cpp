/*
 * Turns an enemy's shown body state into animation parameters, poses his gun arm, puffs his breath
 * and swaps his materials for the drone view. LateUpdate drives the frame: it takes over what
 * playback recorded, then runs inGameAnimStuff if the enemy is to be animated, and lastly Breathe.
 * inGameAnimStuff settles the crouch mode before it calls AimArm, which picks the arm pose from
 * it. toggleUAVMode stands outside this pass and keeps the saved materials on the character
 * between its two calls.
 */
#include "presentation/enemies/EnemyLook.h"

#include <algorithm>

#include "ai/EnemyCharacter.h"
#include "combat/equipment/Gun.h"
#include "engine/core/Object.h"
#include "engine/core/ResetRegistry.h"
#include "engine/math/Mathf.h"
#include "engine/random/Random.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/time/Time.h"
#include "mission/PlaybackShow.h"
#include "presentation/figures/ArmSolver.h"
#include "presentation/figures/FigureAim.h"
#include "presentation/markers/OverlayElement.h"
#include "presentation/markers/OverlayManager.h"
#include "shell/components/MatchPosition.h"

namespace {
// Below this time scale planning holds the battle still and the enemies' animations freeze.
constexpr float kPlanningFreeze = 0.0002f;
}  // namespace

// With 0 AimArm no longer picks an idle pose and falls through to the standing or gun-up one.
void EnemyLook::becomeAlertedVisual() {
    terrIdle = 0;
}

void EnemyLook::HandleShootingAnimation() {
    EnemyCharacter* e = enemy.get();
    if (!e) return;
    Gun* gun = e->gear.myGun.get();
    const bool shotgun = gun && gun->myType == GunTypes::shotgun;
    // Other guns, and no gun at all, mirror a lasting state; the shotgun keeps isShooting false
    // and uses the two triggers instead.
    if (!shotgun) {
        isShooting = e->body.isShooting;
        return;
    }
    isShooting = false;
    // The shotgun's shots are triggers: one frame each.
    shootShotgun = e->body.playShotgun;
    // Reading and clearing go together, so one raised flag shows for one pass. While the pass is
    // held back, the flag stays set and is taken by the next one.
    e->body.playShotgun = false;
    shootShotgunPump = e->body.playShotgunPump;
    e->body.playShotgunPump = false;
}

void EnemyLook::inGameAnimStuff(float dt) {
    EnemyCharacter* e = enemy.get();
    if (!e) return;
    // Latches: nothing here sets it back, and it stands before the health check so that an alert
    // still registers at zero health.
    if (e->isAlerted) isAlerted = true;
    if (e->life.visualHealth == 0) return;
    gunUp = e->body.isGunUp;
    bodyFacesMove = false;
    if (e->body.isMoving && !e->isAlerted) {
        // A patrol walk: no upper-body walking layer, the body turned along the walk.
        layer1Weight = 0;
        bodyFacesMove = true;
        bodyFacing = e->sight.directionOfMove;
    } else {
        layer1Weight = e->body.isMoving ? 1.0f : 0.0f;
    }
    // The first match wins: an enemy leaning left while crouched gets 2, not 10, and suppression
    // overrides both.
    if (e->body.isSuppressedAnim)
        crouchMode = 1;
    else if (e->body.isLeaning)
        crouchMode = e->body.isLeaningLeft ? 2 : 3;
    else if (e->body.isCrouchLeaning)
        crouchMode = e->body.isLeaningLeft ? 4 : 5;
    else
        crouchMode = e->body.isCrouching ? 10 : 0;
    // crouchingVelocity carries the smoothing's speed from one pass to the next, so it must not be
    // reset in between.
    crouching = engine::Mathf::SmoothDamp(crouching, e->body.isCrouching ? 1.0f : 0.0f, crouchingVelocity,
                                          0.1f, engine::Mathf::Infinity, dt);
    // The weight lives on the body and changes by 2 per second, a full fade in 0.5 s. From 0.9
    // with dt 0.1 it would reach 1.1 and is clamped to 1.
    e->body.layer3Weight =
        std::clamp(e->body.layer3Weight + (e->body.layer3On ? 2.0f : -2.0f) * dt, 0.0f, 1.0f);
    layer3Weight = e->body.layer3Weight;
    HandleShootingAnimation();
    AimArm();
}

void EnemyLook::AimArm() {
    EnemyCharacter* e = enemy.get();
    auto* arm = e ? dynamic_cast<ArmSolver*>(e->look.ikLimb.get()) : nullptr;
    if (!arm) return;
    // A death or other full-body clip, a flash, or an idle animation of its own keeps the arm as it is.
    if (overrideMode > 4 || flashed || (terrIdle > 1 && terrIdle != 3 && terrIdle != 5)) return;
    const Character::IKLimbSetup& p = e->look.ikLimbSetup;
    engine::Vector3 pose;
    float step = 0.5f;
    // The order decides: a lean beats a crouch, a crouch beats moving, and the idle poses are left
    // for an enemy who does none of these. Crouch modes 4 and 5 have no pose of their own here.
    if (crouchMode == 3) {
        pose = p.leanRightPos;
    } else if (crouchMode == 2) {
        pose = p.leanLeftPos;
    } else if (e->body.isCrouching) {
        pose = e->body.isShooting ? p.crouchFireOverCoverPos : p.crouchingPos;
    } else if (e->body.isMoving) {
        // On the move the elbow target jumps straight to the neck, with no stepping toward a pose.
        if (engine::Object* neck = e->look.elbowNeck.get(); neck && arm->elbowTarget)
            arm->elbowTarget->transform().setPosition(neck->transform().position());
        arm->Tick();
        return;
    } else if (terrIdle == 1 || terrIdle == 3 || terrIdle == 5) {
        pose = terrIdle == 1 ? p.idle1Pos : terrIdle == 3 ? p.idle3Pos : p.idle5Pos;
        step = 1;
    } else {
        pose = e->body.isGunUp ? p.shootOverPos : p.standingPos;
        step = e->body.isGunUp ? 2.0f : 0.5f;
    }
    // The elbow target moves before Tick, which solves with its position; the other way round the
    // arm would trail by one pass.
    FigureAim::MoveElbowToward(*arm, pose, step);
    arm->Tick();
}

void EnemyLook::Breathe(float gameTime) {
    EnemyCharacter* e = enemy.get();
    if (!e) return;
    engine::ParticleSystem* breath = e->look.coldAirBreath.get();
    if (!breath || e->life.visualHealth == 0) return;
    // With the last puff at 20 and an interval of 6, nothing happens at 26 exactly; the first
    // later frame emits.
    if (gameTime - e->look.lastBreathTime <= e->look.breathInterval) return;
    breath->Emit(15);
    e->look.lastBreathTime = gameTime;
    e->look.breathInterval = engine::Random::Cosmetic().Range(5.0f, 7.0f);
}

void EnemyLook::LateUpdate() {
    EnemyCharacter* e = enemy.get();
    if (!e) return;
    // What playback has shown: the override and crouch modes of recorded poses, a flash, the alert.
    const PlaybackShow::Look* look = PlaybackShow::findLook(*e);
    // Without a recorded look, the earlier override and flash values stay.
    if (look) {
        overrideMode = look->overrideMode;
        flashed = look->confused;
        if (look->idleEnded) becomeAlertedVisual();
    }
    // Copied only once, so a later pass does not bring the idle back after becomeAlertedVisual has
    // ended it.
    if (!idleTaken) {
        terrIdle = e->terrIdle;
        idleTaken = true;
    }
    // A model without renderers (a headless battle) counts as shown while the enemy is not hidden.
    const bool shown = e->look.myRenderers.empty()
                           ? !e->look.isHidden
                           : e->look.myRenderers.front() && e->look.myRenderers.front()->enabled();
    // Compares counters, so several requests since the last frame (say 3 asked, 1 taken) give a
    // single pass, and the else keeps the normal pass from running as well.
    if (look && look->posesAsked != posesTaken) {
        // Asked to take his stance now: shown or not, held still or not.
        posesTaken = look->posesAsked;
        inGameAnimStuff(engine::Time::deltaTime());
    } else if (shown && engine::Time::timeScale() > kPlanningFreeze && e->life.visualHealth > 0) {
        inGameAnimStuff(engine::Time::deltaTime());
    }
    Breathe(engine::Time::time());
}

namespace {
std::shared_ptr<engine::Material>& SharedUavMaterial() {
    static std::shared_ptr<engine::Material> material;
    return material;
}
// Empties the shared slot; the next UavMaterial call builds a new material, while renderers still
// holding the old one keep it alive.
const engine::ResetRegistration kReset{"EnemyLook drone material", engine::ResetScope::Process,
                                       [] { SharedUavMaterial().reset(); }};
}  // namespace

std::shared_ptr<engine::Material> EnemyLook::UavMaterial() {
    std::shared_ptr<engine::Material>& material = SharedUavMaterial();
    if (!material) {
        material = std::make_shared<engine::Material>("Unlit");
        material->name = "uavEnemy";
        material->setColor(engine::Color(1, 0.3f, 0.2f, 1));
    }
    return material;
}

void EnemyLook::toggleUAVMode(bool enable) {
    EnemyCharacter* e = enemy.get();
    if (!e) return;
    // Rebuilt on each call, and materials are given back by position, so the same renderers must
    // qualify in the same order when the mode is switched off.
    std::vector<engine::Renderer*> eligible;
    for (const auto& ref : e->look.myRenderers)
        if (engine::Renderer* r = ref.get(); r && !r->gameObject()->GetComponent<MatchPosition>())
            eligible.push_back(r);
    if (enable) {
        if (!e->look.uavRevealIcon)
            if (OverlayManager* overlay = OverlayManager::m.get())
                e->look.uavRevealIcon = engine::Ref<OverlayElement>(overlay->SpawnEnemyUAVRevealIcon(*e));
        e->look.allMaterials.clear();
        for (engine::Renderer* r : eligible) e->look.allMaterials.push_back(r->sharedMaterials());
        // Fills each material slot: three materials become three drone entries, and a renderer
        // with none still gets one.
        for (engine::Renderer* r : eligible)
            r->setSharedMaterials(std::vector<std::shared_ptr<engine::Material>>(
                std::max<size_t>(1, r->sharedMaterials().size()), UavMaterial()));
        return;
    }
    if (OverlayElement* icon = e->look.uavRevealIcon.get()) icon->isActive = false;
    e->look.uavRevealIcon.reset();
    // Bounded by both lists, so switching off with nothing saved changes no renderer.
    for (size_t i = 0; i < eligible.size() && i < e->look.allMaterials.size(); ++i)
        eligible[i]->setSharedMaterials(e->look.allMaterials[i]);
    e->look.allMaterials.clear();
}
