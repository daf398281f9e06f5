/*
 * Builds the tooltip and, each frame, matches it to the widget under the pointer. Update finds the
 * hovered data, hands it to SetTooltipData when it changed, then moves the whole object in canvas
 * units. Only the inner folder is switched on and off, while the component sits on the holder
 * above it. The shared reference is set in Start, so instance() does not give a tooltip that has
 * been built but not started.
 */
#include "menus/desktop/PCTooltip.h"

#include "campaign/PCTooltipObject.h"
#include "engine/core/Object.h"
#include "engine/core/ResetRegistry.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiInput.h"
#include "engine/ui/UiRoot.h"
#include "engine/ui/Widget.h"
#include "shell/ShellSceneKit.h"

namespace {
engine::Ref<PCTooltip>& Instance() {
    static engine::Ref<PCTooltip> ref;
    return ref;
}
// Clears the static reference at a scene reset, since it outlives the scene's objects.
const engine::ResetRegistration kReset{"PCTooltip", engine::ResetScope::Scene, [] { Instance() = {}; }};
}  // namespace

PCTooltip* PCTooltip::Build(engine::Object& uiRoot, int depth) {
    constexpr float kWidth = 320;
    engine::Object* holder = ShellSceneKit::AddChild(&uiRoot, "PCTooltip");
    auto* tooltip = holder->AddComponent<PCTooltip>();
    engine::Object* folder = ShellSceneKit::AddChild(holder, "TooltipFolder");
    engine::Sprite* plate = ShellSceneKit::AddSprite(folder, "TooltipPlate", "White", kWidth, 96,
                                                     engine::Color(0.08f, 0.1f, 0.13f, 0.94f));
    plate->depth = depth;
    // Texts and icon are one depth above the plate, or it could cover them.
    engine::Label* header = ShellSceneKit::AddLabel(folder, "TooltipHeader", "", 18,
                                                    engine::Color(0.98f, 0.68f, 0.03f, 1), {0, 30, 0});
    header->depth = depth + 1;
    engine::Label* body = ShellSceneKit::AddLabel(folder, "TooltipBody", "", 15,
                                                  engine::Color(0.92f, 0.94f, 0.96f, 1), {0, -12, 0});
    body->overflow = engine::Label::Overflow::ClampContent;
    body->alignment = engine::UiTextAlignment::Center;
    body->width = kWidth - 20;
    body->height = 56;
    body->depth = depth + 1;
    engine::Sprite* icon = ShellSceneKit::AddSprite(folder, "TooltipIcon", "", 32, 32, engine::Color::white(),
                                                    {-kWidth / 2 + 24, 30, 0});
    icon->depth = depth + 1;
    tooltip->tooltipFolder = folder;
    tooltip->tooltipHeader = header;
    tooltip->tooltipBody = body;
    tooltip->tooltipIcon = icon;
    folder->SetActive(false);
    return tooltip;
}

PCTooltip* PCTooltip::instance() {
    return Instance().get();
}

void PCTooltip::Start() {
    Instance() = this;
}

void PCTooltip::OnDestroy() {
    // A later tooltip may have taken the reference over; it must not be cleared by an earlier one
    // going away.
    if (Instance().get() == this) Instance() = {};
}

float PCTooltip::SideOffset(float width, float screenWidth, float pointerX) {
    // Pointer distance from the right edge in canvas units: 1365 wide on a 1920 pixel screen with
    // the pointer at 1800 leaves about 85, so the tooltip goes left.
    const float fromRight = width - width / screenWidth * pointerX;
    return fromRight < 400 ? -175.f : 175.f;
}

void PCTooltip::SetTooltipData(PCTooltipObject* t) {
    // Data without body text counts as no tooltip, even if it has a header.
    if (!t || t->bodyText.empty()) {
        if (engine::Object* folder = tooltipFolder.get()) folder->SetActive(false);
        hoveredObject = {};
        return;
    }
    if (engine::Object* folder = tooltipFolder.get()) folder->SetActive(true);
    if (tooltipHeader) tooltipHeader->text = t->headerText;
    if (tooltipBody) tooltipBody->text = t->bodyText;
    if (engine::Sprite* icon = tooltipIcon.get()) {
        // Without an icon id the sprite is hidden and keeps its old name, which then does not
        // show.
        icon->setEnabled(!t->iconId.empty());
        if (!t->iconId.empty()) icon->spriteName = t->iconId;
    }
    hoveredObject = t;
}

void PCTooltip::Update() {
    const float screenW = float(engine::Screen::width()), screenH = float(engine::Screen::height());
    // Both sizes are divisors below.
    if (screenW <= 0 || screenH <= 0) return;
    engine::UiRoot* root = gameObject()->GetComponentInParent<engine::UiRoot>();
    const float manual = root ? root->canvasHeight() : 768.f;
    // The width follows the screen's shape: 1920 by 1080 at 768 high gives about 1365.
    virtuaWidth = screenW / screenH * manual;

    engine::Widget* under = engine::UiInput::hovered();
    if (under) {
        auto* data = under->gameObject()->GetComponent<PCTooltipObject>();
        if (data != hoveredObject.get()) SetTooltipData(data);
    } else {
        SetTooltipData(nullptr);
    }

    const engine::Vector3 mouse = engine::Input::mousePosition();
    // Canvas units from the bottom left (the canvas is 768 high unless a narrow screen makes it taller).
    const float scale = manual / screenH;
    const engine::Vector2 p{mouse.x * scale, mouse.y * scale};
    // The local origin is the canvas centre, hence the half sizes taken off. With the pointer in
    // mid-screen the tooltip lands at (175, 62.5).
    transform().setLocalPosition({p.x - virtuaWidth / 2 + SideOffset(virtuaWidth, screenW, mouse.x),
                                  p.y - manual / 2 + 62.5f, zDepth});
}
