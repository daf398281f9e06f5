/*
 * Builds the shell's scenes entirely in code and registers their builders under the scene names.
 * Each scene gets a camera, a UI root and a scale panel that holds the widgets. The splash and
 * loading builders create their controlling component on an inactive object, fill its fields with
 * the panels, tweens and materials they make, and activate the object as the last step. The menu
 * placeholder and the unsupported-device scene share one simple title card. Register has to run
 * before the scenes can be found by name.
 */
#include "shell/ShellScenes.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/ui/Panel.h"
#include "platform_sdk/HublaneIconController.h"
#include "platform_sdk/HublaneMessage.h"
#include "shell/KillSettingsStore.h"
#include "shell/LoadHelper.h"
#include "shell/LoadScreen.h"
#include "shell/LoadScreenTip.h"
#include "shell/LoadingImage.h"
#include "shell/SafeAreaAdjuster.h"
#include "shell/ShellSceneKit.h"
#include "shell/SplashScreen.h"
#include "shell/TitleCard.h"

using namespace ShellSceneKit;
using engine::Color;
using engine::Object;

namespace ShellScenes {
namespace {

// kClear is black with zero alpha, so a tween between it and kWhite moves the colour channels as
// well as the alpha. Fades that should keep their colour use the same colour with zero alpha
// instead, such as Color(1, 1, 1, 0).
const Color kClear(0, 0, 0, 0);
const Color kWhite(1, 1, 1, 1);

// The UI of the shell's screens is authored on a 1024 x 768 frame; the scale panel widens it to the
// screen, so everything that must stay in view keeps within 280 units of the centre vertically.
Object* AddScalePanel(Object* root) {
    Object* panel = AddChild(root, "ScalePanel");
    panel->AddComponent<engine::Panel>();
    return panel;
}

// The active state is applied after the panel component is attached and its depth set; children
// can still be added to a panel that starts inactive.
Object* AddPanel(Object* parent, const std::string& name, int depth, bool active) {
    Object* o = AddChild(parent, name);
    o->AddComponent<engine::Panel>()->depth = depth;
    o->SetActive(active);
    return o;
}

// A studio logo: one label (so one tween fades all of it), faded in and out by two tweens.
Object* AddStudioLogo(Object* panel, const std::string& name, const std::string& text,
                      engine::Ref<engine::ColorTween>& fadeIn, engine::Ref<engine::ColorTween>& fadeOut) {
    engine::Label* label = AddLabel(panel, name, text, 84, kClear);
    label->font = "DejaVuSans-Bold";
    label->spacingY = 6;
    // Both tweens share the label's object and start disabled, and the references hand them to the
    // caller's fields so that they can be started in turn. The label itself is created in kClear,
    // the colour from which the first tween starts.
    fadeIn = AddTween(label->gameObject(), kClear, kWhite, 0.8f, false);
    fadeOut = AddTween(label->gameObject(), kWhite, kClear, 0.8f, false);
    label->gameObject()->SetActive(false);
    return label->gameObject();
}

void BuildTitleScreen(Object* scale, SplashScreen& splash) {
    Object* title = AddPanel(scale, "iPadPanel", 0, false);
    splash.iPadPanel = title;
    // Uses the widget's present colour as the target and the same colour with zero alpha as the
    // start, so a widget must have its final colour before it is passed in. For the background
    // that means #1b2633 going from alpha 0 to 1. The widget is set to the start colour here
    // because the disabled tween does not do it. Each call appends to iPadTweens, so the order of
    // the calls decides the indices.
    auto fadeIn = [&](engine::Widget* w, float duration, float delay) {
        Color shown = w->color;
        w->color = Color(shown.r, shown.g, shown.b, 0);
        engine::ColorTween* t = AddTween(w->gameObject(), w->color, shown, duration, false, delay);
        splash.iPadTweens.push_back(t);
        return t;
    };
    fadeIn(AddSprite(title, "TitleBackground", "White", 1600, 1200, Hex("#1b2633")), 1.0f, 0);
    fadeIn(AddSprite(title, "TitleStripe", "White", 1600, 10, Hex("#d9822b"), {0, -70, 0}), 0.6f, 0.4f);
    engine::Label* name = AddLabel(title, "Title", "STACKUP", 190, kWhite, {0, 60, 0});
    name->font = "DejaVuSans-Bold";
    fadeIn(name, 1.0f, 0.2f);

    // Entry 3 keeps pulsing the tap-to-start label until the title is tapped.
    engine::Label* tap = AddLabel(title, "TapToStart", "Tap to start", 40, Hex("#f2f2f2"), {0, -200, 0});
    // Hides the label until its tween is enabled; the pulse itself runs between alpha 0.25 and 1
    // and does not go back to zero.
    tap->color.a = 0;
    splash.iPadTweens.push_back(AddTween(tap->gameObject(), Hex("#f2f2f2", 0.25f), Hex("#f2f2f2"), 0.9f,
                                         false, 1.0f, engine::ColorTween::Style::PingPong));
    splash.ttsPadT = tap;
    // A second tween on the same object, held in its own field rather than in either list, so the
    // label's fade-out can be started separately from the pulse.
    splash.ttsPad = AddTween(tap->gameObject(), kWhite, kClear, 0.6f, false);

    // Created after the tap label on purpose: background, stripe and title take entries 0 to 2,
    // the pulse takes 3 and this fade-in becomes 4. Moving it up would shift the pulse away from
    // entry 3.
    engine::Label* tagline =
        AddLabel(title, "Tagline", "Four soldiers. One plan. Breach.", 34, Hex("#9fb3c8"), {0, -115, 0});
    fadeIn(tagline, 0.8f, 0.6f);

    // On the tap the title and its tagline fade out with the label.
    splash.iPadTweens2.push_back(AddTween(name->gameObject(), kWhite, Color(1, 1, 1, 0), 0.8f, false));
    splash.iPadTweens2.push_back(
        AddTween(tagline->gameObject(), Hex("#9fb3c8"), Hex("#9fb3c8", 0), 0.6f, false));
}

// Makes a quad of 24 x 13.5 units, a 16:9 shape, at depth z. The `renderer` output is optional:
// pass null when nobody needs to reach the quad's renderer later. The return value is the same
// material that was passed in.
std::shared_ptr<engine::Material> AddBackgroundQuad(Object* parent, const std::string& name, float z,
                                                    engine::Ref<engine::MeshRenderer>* renderer,
                                                    std::shared_ptr<engine::Material> material) {
    Object* quad = engine::Primitives::Create(engine::PrimitiveType::Quad, name, parent);
    quad->transform().setLocalPosition({0, 0, z});
    quad->transform().setLocalScale({24, 13.5f, 1});
    auto* mesh = quad->GetComponent<engine::MeshRenderer>();
    mesh->setSharedMaterial(material);
    if (renderer) *renderer = mesh;
    return material;
}

void BuildTitleCardScene(const std::string& heading, const std::string& detail, const std::string& next) {
    AddScreenCamera(Hex("#11161d"));
    Object* scale = AddScalePanel(AddUiRoot());
    AddLabel(scale, "Heading", heading, 64, kWhite, {0, 40, 0})->font = "DejaVuSans-Bold";
    AddLabel(scale, "Detail", detail, 30, Hex("#9fb3c8"), {0, -50, 0});
    // Scaling is done directly here because this scene has no splash or loading component to hand
    // the panel to. It comes after both labels have been added to the panel.
    LoadScreen::ScaleToScreen(scale);
    auto* card = Object::Create("TitleCard")->AddComponent<TitleCard>();
    // Joins the two texts, for example "Sorry: This device is not supported".
    card->caption = heading + ": " + detail;
    card->nextScene = next;
}

}  // namespace

void BuildSplash() {
    AddScreenCamera(Hex("#07090c"))->AddComponent<SafeAreaAdjuster>();
    Object* scale = AddScalePanel(AddUiRoot());

    // The splash component wakes once its fields are set, so its object starts inactive.
    Object* holder = Object::Create("SplashScreen");
    holder->SetActive(false);
    auto* splash = holder->AddComponent<SplashScreen>();
    // The message component lives on the same inactive holder as the splash. Its Build call takes
    // the scale panel as parent, which is why the panel is created before the holder.
    splash->hublaneMessage = holder->AddComponent<HublaneMessage>();
    splash->scalePanel = scale;
    splash->hublaneMessage->Build(scale);

    BuildTitleScreen(scale, *splash);

    // The studio panels use depth 5, between the title panel at 0 and the opening veil at 10. They
    // start inactive, as do the logos inside them, so showing a logo means activating both
    // objects.
    Object* gun = AddPanel(scale, "GunPanel", 5, false);
    AddStudioLogo(gun, "GunLogo", "GRAYMILL\n[7fa6c9]INTERACTIVE[-]", splash->gun1, splash->gun2);
    splash->gunPanel = gun;
    Object* mr = AddPanel(scale, "MrPanel", 5, false);
    AddStudioLogo(mr, "MrLogo", "NORTHLIGHT\n[e0a040]FORGE[-]", splash->mr1, splash->mr2);
    splash->mrPanel = mr;

    // The opening fade lifts a black veil off the screen.
    Object* opening = AddPanel(scale, "Logo", 10, true);
    engine::Sprite* veil = AddSprite(opening, "Veil", "Black", 1600, 1200, kWhite);
    // Unlike the title and logo tweens, this one is created enabled, so the fade does not wait for
    // the splash component to start it.
    splash->logo1 = AddTween(veil->gameObject(), kWhite, Color(1, 1, 1, 0), 0.6f, true);

    holder->SetActive(true);
}

void BuildLoading() {
    AddScreenCamera(Hex("#000000"))->AddComponent<SafeAreaAdjuster>();
    Object* holder = Object::Create("LoadScreen");
    // Inactive until the end of the function, as in BuildSplash, so that the component does not
    // wake with its materials, quads and labels still unset.
    holder->SetActive(false);
    auto* screen = holder->AddComponent<LoadScreen>();
    screen->minimumShowSeconds = 1.5f;

    // Ten backgrounds are generated afresh on each build and stored in the component's fields.
    // Only `none` is put on a quad here; the others are just made available to the component.
    screen->none = GradientMaterial("LoadBg_Generic", Hex("#2a3a4f"), Hex("#0c1118"));
    screen->turkey = GradientMaterial("LoadBg_Turkey", Hex("#c07040"), Hex("#3a1f14"));
    screen->kabul = GradientMaterial("LoadBg_Kabul", Hex("#c8ab72"), Hex("#3d3220"));
    screen->china = GradientMaterial("LoadBg_China", Hex("#a83232"), Hex("#2a0c0c"));
    screen->germany = GradientMaterial("LoadBg_Germany", Hex("#667866"), Hex("#1b221b"));
    screen->mexico = GradientMaterial("LoadBg_Mexico", Hex("#d8943f"), Hex("#4a2a10"));
    screen->mexico1 = GradientMaterial("LoadBg_Mexico1", Hex("#cf7250"), Hex("#3f1a12"));
    screen->mexico2 = GradientMaterial("LoadBg_Mexico2", Hex("#93a85f"), Hex("#243015"));
    screen->russia = GradientMaterial("LoadBg_Russia", Hex("#9ab3ca"), Hex("#1f2a36"));
    screen->nightvane = GradientMaterial("LoadBg_Nightvane", Hex("#563579"), Hex("#120a1c"));

    Object* none = Object::Create("LoadBgNone");
    // This quad's renderer is stored in bg1, which lets the component reach it later. The frame
    // quad below passes null, so only its root object is known to the component.
    AddBackgroundQuad(none, "Background", 5, &screen->bg1, screen->none);
    screen->loadBgNone = none;
    Object* none2 = Object::Create("LoadBgNone2");
    AddBackgroundQuad(none2, "Background", 6, nullptr,
                      GradientMaterial("LoadBg_Frame", Hex("#111111"), Hex("#000000")));
    screen->loadBgNone2 = none2;
    Object* pack = engine::Primitives::Create(engine::PrimitiveType::Quad, "QZDLCLogo");
    // With the camera at z -10 looking along +z, z 4 places this quad in front of the background
    // at 5 and the frame at 6.
    pack->transform().setPosition({6.5f, 3.2f, 4});
    pack->transform().setLocalScale({2.5f, 1.2f, 1});
    pack->GetComponent<engine::MeshRenderer>()->setSharedMaterial(
        GradientMaterial("LoadBg_PackLogo", Hex("#c9a0ff"), Hex("#6a3fa0")));
    screen->qzDLClogo = pack;

    Object* scale = AddScalePanel(AddUiRoot());
    screen->scalePanel = scale;
    AddLabel(scale, "Loading", "LOADING...", 56, kWhite, {0, 120, 0})->font = "DejaVuSans-Bold";
    engine::Sprite* bar = AddSprite(scale, "LoadingBar", "White", 420, 6, Hex("#d9822b"), {0, 70, 0});
    bar->gameObject()->AddComponent<LoadingImage>()->image = bar;
    // Starts empty; the component receives the label itself, so the text can be filled in later.
    screen->missionText = AddLabel(scale, "MissionText", "", 40, Hex("#f2d29b"), {0, -10, 0});

    engine::Label* tip =
        AddLabel(scale, "Tip", "Plan every move before you breach.", 30, Hex("#dfe6ee"), {0, -150, 0});
    tip->overflow = engine::Label::Overflow::ResizeHeight;
    // 860 units keep the tip within the 1024-unit width of the authored frame.
    tip->width = 860;
    tip->gameObject()->AddComponent<LoadScreenTip>();

    // The helper's object is active from its creation, while the screen it points to is still on
    // an inactive one. The link is made before the holder is activated below.
    Object::Create("LoadHelper")->AddComponent<LoadHelper>()->loadScript = screen;
    holder->SetActive(true);
}

// The heading and detail also form the caption, here "STACKUP: Menu: not built yet"; the next
// scene is passed as an empty text.
void BuildMenuPlaceholder() {
    BuildTitleCardScene("STACKUP", "Menu: not built yet", "");
}

void BuildUnsupportedDevice() {
    BuildTitleCardScene("Sorry", "This device is not supported", "");
}

void Register() {
    using engine::ComponentRegistry;
    ComponentRegistry::Register<TitleCard>("TitleCard");
    ComponentRegistry::Register<KillSettingsStore>("KillSettingsStore");
    ComponentRegistry::Register<LoadScreenTip>("LoadScreenTip");
    ComponentRegistry::Register<LoadingImage>("LoadingImage");
    ComponentRegistry::Register<LoadHelper>("LoadHelper");
    ComponentRegistry::Register<HublaneMessage>("HublaneMessage");
    ComponentRegistry::Register<HublaneIconController>("HublaneIconController");

    // The scene names come from the header's constants, so code that loads a scene can share the
    // spelling used here. The builders are passed as functions and belong to the scene manager's
    // later loads; registering does not need any of their objects.
    engine::SceneManager::Register(kStartUp, BuildSplash);
    engine::SceneManager::Register(kLoading, BuildLoading);
    engine::SceneManager::Register(kMenu, BuildMenuPlaceholder);
    engine::SceneManager::Register(kUnsupportedDevice, BuildUnsupportedDevice);
}

}  // namespace ShellScenes
