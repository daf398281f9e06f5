/*
 * Assembles a figure from boxes, with the limbs hung on pivots, and poses those pivots afresh from
 * the clip time in LateUpdate. Build stores the four pivots in the component, and LateUpdate turns
 * them.
 */
#include "shell/debug/RunnerFigure.h"

#include <cmath>

#include "engine/anim/LegacyAnimation.h"
#include "engine/core/Object.h"
#include "engine/math/Quaternion.h"
#include "shell/debug/DevSceneKit.h"

using engine::Color;
using engine::Object;

Object* RunnerFigure::Build(const char* name) {
    Object* root = Object::Create(name);
    root->AddComponent<engine::LegacyAnimation>()->clips = {"Idle", "Run"};
    auto* figure = root->AddComponent<RunnerFigure>();
    const Color cloth(0.35f, 0.42f, 0.3f, 1), skin(0.85f, 0.7f, 0.55f, 1);
    DevSceneKit::AddBox("Torso", root, {0, 1.2f, 0}, {0.5f, 0.7f, 0.3f}, cloth);
    DevSceneKit::AddBox("Head", root, {0, 1.75f, 0}, {0.28f, 0.3f, 0.28f}, skin);
    // The pivot sits at the limb's top and the box hangs half a length below it, so a rotation
    // swings the limb from hip or shoulder. A leg with top 0.85 and length 0.85 ends at height 0.
    auto limb = [&](const char* limbName, float x, float top, float length, Color color) {
        Object* pivot = Object::Create(limbName, root);
        pivot->transform().setLocalPosition({x, top, 0});
        DevSceneKit::AddBox("Part", pivot, {0, -length / 2, 0}, {0.16f, length, 0.18f}, color);
        return pivot;
    };
    figure->leftLeg = limb("LeftLeg", -0.14f, 0.85f, 0.85f, cloth);
    figure->rightLeg = limb("RightLeg", 0.14f, 0.85f, 0.85f, cloth);
    figure->leftArm = limb("LeftArm", -0.34f, 1.5f, 0.65f, skin);
    figure->rightArm = limb("RightArm", 0.34f, 1.5f, 0.65f, skin);
    return root;
}

void RunnerFigure::LateUpdate() {
    auto* clips = gameObject()->GetComponent<engine::LegacyAnimation>();
    const bool running = clips && clips->IsPlaying("Run");
    // The angle stays within 40 degrees either way and repeats about every 0.7 s of clip time (2
    // pi / 9). Without a clip player, or with another clip playing, it is 0 and the limbs return
    // to rest.
    const float swing = running ? 40 * std::sin(clips->clipTime() * 9) : 0;
    auto turn = [](const engine::Ref<Object>& part, float degrees) {
        if (Object* o = part.get()) o->transform().setLocalRotation(engine::Quaternion::Euler(degrees, 0, 0));
    };
    turn(leftLeg, swing);
    turn(rightLeg, -swing);
    // Arms move against the leg on their own side and reach 32 degrees where the legs reach 40.
    turn(leftArm, -swing * 0.8f);
    turn(rightArm, swing * 0.8f);
}
