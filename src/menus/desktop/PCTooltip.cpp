#include "menus/desktop/PCTooltip.h"

#include "engine/core/Object.h"
#include "engine/core/ResetRegistry.h"
#include "engine/input/Input.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiRoot.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/Widget.h"
#include "shell/ShellSceneKit.h"

engine::Ref<PCTooltip> PCTooltip::instance;

namespace {
engine::ResetRegistration reset{"PCTooltip::instance", engine::ResetScope::Scene, [] { PCTooltip::instance.reset(); }};

constexpr float kWidth = 320;
}  // namespace

PCTooltip* PCTooltip::Build(engine::Object& uiRoot, int depth) {
    engine::Object* holder = ShellSceneKit::AddChild(&uiRoot, "PCTooltip");
    auto* tooltip = holder->AddComponent<PCTooltip>();
    engine::Object* folder = ShellSceneKit::AddChild(holder, "TooltipFolder");
    engine::Sprite* plate = ShellSceneKit::AddSprite(folder, "TooltipPlate", "White", kWidth, 96,
                                                     engine::Color(0.08f, 0.1f, 0.13f, 0.94f));
    plate->depth = depth;
    engine::Label* header =
        ShellSceneKit::AddLabel(folder, "TooltipHeader", "", 18, engine::Color(0.98f, 0.68f, 0.03f, 1), {0, 30, 0});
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
    tooltip->tooltipFolder = engine::Ref<engine::Object>(folder);
    tooltip->tooltipHeader = engine::Ref<engine::Label>(header);
    tooltip->tooltipBody = engine::Ref<engine::Label>(body);
    tooltip->tooltipIcon = engine::Ref<engine::Sprite>(icon);
    folder->SetActive(false);
    return tooltip;
}

void PCTooltip::Start() { instance = engine::Ref<PCTooltip>(this); }

void PCTooltip::OnDestroy() {
    if (instance.get() == this) instance.reset();
}

void PCTooltip::SetTooltipData(PCTooltipObject* tooltipObj) {
    engine::Object* folder = tooltipFolder.get();
    if (!tooltipObj || tooltipObj->bodyText.empty()) {
        if (folder) folder->SetActive(false);
        hoveredObject.reset();
        return;
    }
    if (folder) folder->SetActive(true);
    if (engine::Label* h = tooltipHeader.get()) h->text = tooltipObj->headerText;
    if (engine::Label* b = tooltipBody.get()) b->text = tooltipObj->bodyText;
    if (engine::Sprite* icon = tooltipIcon.get()) {
        icon->setEnabled(!tooltipObj->iconId.empty());
        icon->spriteName = tooltipObj->iconId;
    }
    hoveredObject = engine::Ref<PCTooltipObject>(tooltipObj);
}

void PCTooltip::Update() {
    const float width = float(engine::UiRoot::screenWidth()), height = float(engine::UiRoot::screenHeight());
    if (width <= 0 || height <= 0) return;
    virtuaWidth = width / height * 768.f;
    const engine::Vector3 mouse = engine::Input::mousePosition();
    engine::Widget* under = engine::UiSystem::WidgetAt({mouse.x, mouse.y});
    PCTooltipObject* data = under ? under->gameObject()->GetComponent<PCTooltipObject>() : nullptr;
    if (!under || data != hoveredObject.get()) SetTooltipData(data);
    // Beside the pointer, on its left when the pointer is near the right edge.
    const float px = mouse.x * 768.f / height, py = mouse.y * 768.f / height;
    const bool nearRight = virtuaWidth - virtuaWidth / width * mouse.x < 400;
    if (engine::Object* folder = tooltipFolder.get())
        folder->transform().setLocalPosition({px - virtuaWidth / 2 + (nearRight ? -175.f : 175.f), py - 384 + 62.5f, zDepth});
}
