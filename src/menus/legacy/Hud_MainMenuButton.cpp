/*
 * Treats a button's widgets as one look: they are collected on creation so their alpha can be set
 * together, and the toolkit's click and hover are passed to virtual handlers that a derived look
 * can override.
 */
#include "menus/legacy/Hud_MainMenuButton.h"

#include "engine/core/CloneMap.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiMessages.h"
#include "engine/ui/Widget.h"

void Hud_MainMenuButton::Register() {
    engine::ComponentRegistry::Register<Hud_MainMenuButton>("Hud_MainMenuButton");
    // The handlers are private; they can be named here because this is a member.
    engine::UiMessages::RegisterClick<Hud_MainMenuButton>(&Hud_MainMenuButton::OnClick);
    engine::UiMessages::RegisterHover<Hud_MainMenuButton>(&Hud_MainMenuButton::OnHover);
}

void Hud_MainMenuButton::Awake() {
    // The list is a snapshot: a widget added to the button afterwards is not reached by
    // SetAlphaOnWidgets.
    widgets.clear();
    for (engine::Widget* w : gameObject()->GetComponentsInChildren<engine::Widget>(true))
        widgets.emplace_back(w);
}

void Hud_MainMenuButton::OnCloned(const engine::CloneMap& map) {
    map.Remap(label);
    for (engine::Ref<engine::Widget>& w : widgets) map.Remap(w);
}

// Empty bodies rather than pure virtuals, so this base can be put on a button as it is.
void Hud_MainMenuButton::ButtonPressed(engine::Object*) {}
void Hud_MainMenuButton::ButtonOver(engine::Object*) {}
void Hud_MainMenuButton::ButtonOff(engine::Object*) {}

void Hud_MainMenuButton::OnClick() {
    ButtonPressed(gameObject());
}

void Hud_MainMenuButton::OnHover(bool over) {
    if (over)
        ButtonOver(gameObject());
    else
        ButtonOff(gameObject());
}

void Hud_MainMenuButton::SetAlphaOnWidgets(float a) {
    for (const engine::Ref<engine::Widget>& w : widgets)
        if (w) w->setAlpha(a);
}

void Hud_MainMenuButton::SetLabel(const std::string& s) {
    if (engine::Label* l = label.get()) l->text = s;
}
