/*
 * Builds four small stages, one for each animation demo. They share Stage, which sets up camera,
 * light, floor, soldier and caption and returns the model that the builder then puts its demo
 * component on. Two helper components feed demos from outside: one turns button presses into
 * override modes, the other supplies a view angle every frame.
 */
#include <string>

#include "combat/equipment/Gun.h"
#include "engine/core/Object.h"
#include "engine/input/InputDevices.h"
#include "engine/time/Time.h"
#include "engine/ui/ImmediateGui.h"
#include "engine/ui/ScreenText.h"
#include "shell/debug/AnimationDemo.h"
#include "shell/debug/AnimationDemo2.h"
#include "shell/debug/AnimationDemo3.h"
#include "shell/debug/AnimationDemo4.h"
#include "shell/debug/DemoSoldier.h"
#include "shell/debug/DevSceneKit.h"
#include "shell/debug/DevScenes.h"

using engine::Color;
using engine::Object;

namespace {

// The returned object is the soldier's model, not its root: the animator sits on the model, and
// the demos look for it on their own object.
Object* Stage(const char* caption) {
    DevSceneKit::AddViewCamera({2.2f, 2.2f, 4.2f}, {0, 0.9f, 0}, Color(0.13f, 0.14f, 0.16f, 1));
    DevSceneKit::AddSunLight();
    DevSceneKit::AddBox("Floor", nullptr, {0, -0.05f, 0}, {8, 0.1f, 8}, Color(0.45f, 0.47f, 0.5f, 1));
    Object* model = DemoSoldier::Build("Soldier");
    auto* text = Object::Create("Caption")->AddComponent<engine::ScreenText>();
    text->text = caption;
    text->y = 680;
    text->width = 1200;
    return model;
}

// The override demo's own panel: a button per override mode.
class OverridePanel : public engine::Component {
public:
    engine::Ref<AnimationDemo2> demo;

protected:
    void OnGUI() override {
        AnimationDemo2* d = demo.get();
        if (!d) return;
        for (int mode = 0; mode <= 5; ++mode)
            if (engine::ImmediateGui::Button(20 + 150 * float(mode), 20, 140, 50,
                                             "Override " + std::to_string(mode))) {
                // Override takes no argument and reads the mode from the field, so the field is
                // written first.
                d->overrideMode = mode;
                d->Override();
            }
    }
};

// Turns the view of the leg-angle demo round slowly while the soldier walks one way; while a gamepad is
// attached its sticks steer instead, and the sweep waits.
class ViewSweep : public engine::Component {
public:
    engine::Ref<AnimationDemo3> demo;

    static bool GamepadAttached() {
        for (engine::InputDevices::DeviceId device : engine::InputDevices::devices())
            if (engine::GamepadReading r; engine::InputDevices::Read(device, r) && r.attached) return true;
        return false;
    }

protected:
    void Update() override {
        AnimationDemo3* d = demo.get();
        if (!d) return;
        // Tested anew each frame, so plugging a gamepad in or out changes who steers at once.
        d->controllerMode = GamepadAttached();
        // 30 degrees a second make a full turn in 12 s. The value keeps growing past 360; the demo
        // wraps it before use.
        if (!d->controllerMode) d->directionOfView = engine::Time::time() * 30;
    }
};

}  // namespace

namespace DevScenes {

void BuildAnimationDemo() {
    Object* model = Stage("AnimationDemo: running, shooting, a hit, two deaths and the medkit clip");
    Object* target = DevSceneKit::AddBox("LookAtMe", nullptr, {1.5f, 1.6f, 2}, {0.2f, 0.2f, 0.2f},
                                         Color(1, 0.8f, 0.2f, 1));
    // The model stays inactive while the demo is added and its references are filled in, so it is
    // activated with all of them in place.
    model->SetActive(false);
    auto* demo = model->AddComponent<AnimationDemo>();
    auto* soldier = model->GetComponent<DemoSoldier>();
    demo->gun = soldier->gun->GetComponent<Gun>();
    demo->gunHandle = soldier->gunHandle;
    demo->gunHolster = soldier->gunHolster;
    demo->lookAtMe = target;
    model->SetActive(true);
}

void BuildAnimationDemo2() {
    Object* model = Stage("AnimationDemo2: the override layer and a grenade throw");
    auto* demo = model->AddComponent<AnimationDemo2>();
    Object::Create("OverridePanel")->AddComponent<OverridePanel>()->demo = demo;
}

void BuildAnimationDemo3() {
    Object* model = Stage("AnimationDemo3: the leg animation from the angle between view and movement");
    model->SetActive(false);
    auto* demo = model->AddComponent<AnimationDemo3>();
    // The order matters: RangeOf's result, 0 to 3, is the index into this list. An angle of 100
    // gives range 1 and so the entry with angle 90.
    demo->allTheAnims = {{0, "RunForward"}, {90, "StrafeRight"}, {180, "RunBackward"}, {270, "StrafeLeft"}};
    model->SetActive(true);
    Object::Create("ViewSweep")->AddComponent<ViewSweep>()->demo = demo;
}

void BuildAnimationDemo4() {
    Object* model = Stage("AnimationDemo4: a breach entry, then KILL ME slows the death");
    model->AddComponent<AnimationDemo4>();
}

}  // namespace DevScenes
