/*
 * Builds a soldier out of boxes and poses him by code from the animator's parameters and layer
 * weights. Update turns short triggers into the lasting states `fallen_` and `clip_`; LateUpdate
 * reads these, works out an angle for each part in local variables and writes them all to the
 * parts at the end. Later blocks there replace or limit what earlier ones set, so their order
 * decides which pose wins.
 */
#include "shell/debug/DemoSoldier.h"

#include <algorithm>
#include <cmath>

#include "combat/equipment/Gun.h"
#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "engine/math/Quaternion.h"
#include "engine/time/Time.h"
#include "shell/debug/DevSceneKit.h"

using engine::Color;
using engine::Object;
using engine::Vector3;

namespace {

// An empty object at a joint. Boxes hang from it with an offset, so turning the pivot swings the
// part about the joint and not about its own middle.
Object* Pivot(const char* name, Object* parent, Vector3 at) {
    Object* o = Object::Create(name, parent);
    o->transform().setLocalPosition(at);
    return o;
}

void Turn(const engine::Ref<Object>& part, Vector3 euler) {
    if (Object* o = part.get()) o->transform().setLocalRotation(engine::Quaternion::Euler(euler));
}

}  // namespace

Object* DemoSoldier::Build(const char* name) {
    Object* root = Object::Create(name);
    // The animator and this component share the "Model" object, which is also what Build returns,
    // because both update methods look for the animator on their own object.
    Object* model = Object::Create("Model", root);
    model->AddComponent<engine::Animator>();
    auto* s = model->AddComponent<DemoSoldier>();
    const Color cloth(0.33f, 0.4f, 0.3f, 1), skin(0.85f, 0.7f, 0.55f, 1), metal(0.15f, 0.15f, 0.17f, 1);
    Object* hips = Pivot("Hips", model, {0, 0.95f, 0});
    Object* torso = Pivot("Torso", hips, {0, 0.05f, 0});
    DevSceneKit::AddBox("Chest", torso, {0, 0.35f, 0}, {0.5f, 0.65f, 0.28f}, cloth);
    Object* head = Pivot("Head", torso, {0, 0.72f, 0});
    DevSceneKit::AddBox("Face", head, {0, 0.15f, 0}, {0.27f, 0.3f, 0.27f}, skin);
    // The box's centre lies half a length below the joint, so the limb runs from the joint
    // downwards: an arm of 0.62 is centred at -0.31 and ends at -0.62, the height at which the gun
    // handle is placed.
    auto limb = [&](const char* limbName, Object* parent, Vector3 at, float length, Color color) {
        Object* p = Pivot(limbName, parent, at);
        DevSceneKit::AddBox("Part", p, {0, -length / 2, 0}, {0.15f, length, 0.16f}, color);
        return p;
    };
    Object* leftArm = limb("LeftArm", torso, {-0.33f, 0.62f, 0}, 0.62f, skin);
    Object* rightArm = limb("RightArm", torso, {0.33f, 0.62f, 0}, 0.62f, skin);
    s->leftLeg = limb("LeftLeg", hips, {-0.13f, 0, 0}, 0.9f, cloth);
    s->rightLeg = limb("RightLeg", hips, {0.13f, 0, 0}, 0.9f, cloth);
    Object* handle = Pivot("GunHandle", rightArm, {0, -0.62f, 0.05f});
    Object* holster = Pivot("GunHolster", torso, {0.1f, 0.4f, -0.2f});
    holster->transform().setLocalRotation(engine::Quaternion::Euler(0, 0, 60));
    // The gun starts in the hand, as a child of the handle with no offset.
    Object* gun = Pivot("Gun", handle, {0, 0, 0});
    DevSceneKit::AddBox("Receiver", gun, {0, 0, 0.2f}, {0.07f, 0.12f, 0.6f}, metal);
    DevSceneKit::AddBox("Magazine", gun, {0, -0.1f, 0.15f}, {0.05f, 0.15f, 0.08f}, metal);
    gun->AddComponent<Gun>();
    s->hips = hips;
    s->torso = torso;
    s->head = head;
    s->leftArm = leftArm;
    s->rightArm = rightArm;
    s->gunHandle = handle;
    s->gunHolster = holster;
    s->gun = gun;
    return model;
}

void DemoSoldier::Update() {
    // The one-frame triggers are read here, before the demos clear them after the frame's updates.
    auto* a = gameObject()->GetComponent<engine::Animator>();
    if (!a) return;
    const bool layer2 = a->GetLayerWeight(2) > 0.01f;
    // The sign is used later as a factor on the hips' tilt: 1 gives 80 degrees, -1 gives -80.
    if (a->GetBool("diedFront")) fallen_ = 1;
    if (a->GetBool("diedBack")) fallen_ = -1;
    if (a->GetBool("medkitSelf")) clip_ = 2;
    if (a->GetBool("chugDrink")) clip_ = 1;
    // Once layer 2 has faded out, the old state is forgotten, so the next fade-in does not bring
    // back an earlier death or clip.
    if (!layer2) fallen_ = clip_ = 0;
}

void DemoSoldier::LateUpdate() {
    auto* a = gameObject()->GetComponent<engine::Animator>();
    if (!a) return;
    const float w1 = a->GetLayerWeight(1), w2 = a->GetLayerWeight(2), w3 = a->GetLayerWeight(3);
    // Either parameter counts as moving, a `speed` above a small threshold or the `isMoving` bool.
    const bool moving = a->GetFloat("speed") > 0.002f || a->GetBool("isMoving");
    // The phase advances only while moving, at 9 radians a second, so a full stride takes about
    // 0.7 s.
    stride_ += moving ? engine::Time::deltaTime() * 9 : 0;
    const float swing = moving ? 35 * std::sin(stride_) : 0;
    // A `direction` of 20 and a `moveDir` of 90 give 10 + 22.5 = 32.5 degrees for the legs; the
    // hips take 0.3 of that.
    const float legYaw = a->GetFloat("direction") * 0.5f + a->GetFloat("moveDir") * 0.25f;

    Vector3 hips{moving ? 8.0f : 0, legYaw * 0.3f, 0}, torso{}, head{}, leftArm{-swing, 0, 0},
        rightArm{swing, 0, 0};
    Vector3 leftLeg{swing, legYaw, 0}, rightLeg{-swing, legYaw, 0};
    float drop = 0;
    if (a->GetBool("leanLeft")) torso.z += 20 * w1;
    if (a->GetBool("isShooting")) {
        // The arms come up at least halfway even when layer 1 is off: -42.5 degrees at weight 0,
        // -85 at weight 1.
        rightArm = {-85 * std::max(w1, 0.5f), 0, 0};
        leftArm = {-70 * std::max(w1, 0.5f), 25, 0};
    }
    // Layer 2: the deaths and the item clips.
    if (fallen_ != 0) {
        // A death takes precedence over an item clip. The weight scales the pose, so the layer's
        // fade becomes the fall: at 0.5 the hips tilt by 40 degrees and sink by 0.375.
        hips.x = float(fallen_) * 80 * w2;
        drop = 0.75f * w2;
    } else if (clip_ == 2) {
        torso.x = 35 * w2;
        drop = 0.35f * w2;
        leftArm = {-60 * w2, 30 * w2, 0};
        leftLeg = {-80 * w2, 0, 0};
    } else if (clip_ == 1) {
        leftArm = {-150 * w2, -20 * w2, 0};
        head.x = -25 * w2;
    }
    // Layer 3: the override poses, the grenade throw, the shot death, the breach entry.
    const int mode = a->GetInteger("overrideMode");
    if (w3 > 0 && a->GetInteger("shotDeath") == 1) {
        hips.z = 85 * w3;
        drop = 0.75f * w3;
    } else if (w3 > 0 && mode > 0) {
        const float crouch = mode <= 3 ? 0.3f : 0;
        // The larger drop wins, so a crouch pose does not lift a body that layer 2 has already
        // lowered further.
        drop = std::max(drop, crouch * w3);
        if (mode == 1) torso.x = 25 * w3;
        if (mode == 2) torso.z = 25 * w3;
        if (mode == 3) torso.z = -25 * w3;
        if (mode == 4) leftArm = rightArm = {-170 * w3, 0, 0};
        if (mode == 5) rightArm = {150 * w3, 0, 0};
    }
    // This pose goes by the parameter alone, with no layer weight, and sets a minimum lean and
    // drop instead of replacing larger ones.
    if (const int breach = a->GetInteger("zedezuMan"); breach == 1 || breach == 3) {
        torso.x = std::max(torso.x, 25.0f);
        drop = std::max(drop, 0.25f);
    }
    if (a->lookAtWeight() > 0.5f) {
        const Vector3 to = a->lookAtPosition() - transform().position();
        // The angle is limited to 60 degrees either way before the weight is applied. A target 1.5
        // to the side and 2 ahead lies at about 37 degrees, within the limit.
        head.y = std::clamp(std::atan2(to.x, to.z) * 57.29578f, -60.0f, 60.0f) * a->lookAtHeadWeight();
        torso.y = std::clamp(std::atan2(to.x, to.z) * 57.29578f, -60.0f, 60.0f) * a->lookAtBodyWeight();
    }
    // The local angles have the same names as the parts, so `this->` is needed to reach the parts.
    // Lowering the hips lowers the whole body, since torso and legs hang from them.
    Turn(this->hips, hips);
    if (Object* h = this->hips.get()) h->transform().setLocalPosition({0, 0.95f - drop, 0});
    Turn(this->torso, torso);
    Turn(this->head, head);
    Turn(this->leftArm, leftArm);
    Turn(this->rightArm, rightArm);
    Turn(this->leftLeg, leftLeg);
    Turn(this->rightLeg, rightLeg);
}
