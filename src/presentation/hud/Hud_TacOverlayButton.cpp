/*
 * Turns the events of a toolkit button into calls on the tactical HUD, with the game object's name
 * as the id. Start subscribes to the toolkit button, the three event methods look the HUD up anew
 * for each event, and the disabled flag gates both the events and the background sprite.
 */
#include "presentation/hud/Hud_TacOverlayButton.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Widget.h"
#include "presentation/hud/Hud_TacOverlay.h"

void Hud_TacOverlayButton::Awake() {
    widgets.clear();
    for (engine::Widget* w : gameObject()->GetComponentsInChildren<engine::Widget>(true))
        widgets.push_back(w);
}

void Hud_TacOverlayButton::Start() {
    engine::Button* button = gameObject()->GetComponent<engine::Button>();
    // Without a toolkit button nothing is hooked and hooked_ stays false. Once hooked, a second
    // Start adds no handlers, so one click is not sent twice.
    if (!button || hooked_) return;
    hooked_ = true;
    // The handlers hold a checked reference: the button may outlive this component.
    engine::Ref<Hud_TacOverlayButton> self = this;
    button->onClick.push_back([self](engine::Button&) {
        if (self) self->ButtonPressed();
    });
    button->onHover.push_back([self](engine::Button&) {
        if (self) self->ButtonOver();
    });
    button->onLeave.push_back([self](engine::Button&) {
        if (self) self->ButtonOff();
    });
}

void Hud_TacOverlayButton::ButtonPressed() {
    if (disabled) return;
    if (Hud_TacOverlay* hud = Hud_TacOverlay::tacOverlay.get()) hud->ButtonPressed(gameObject()->name());
}

void Hud_TacOverlayButton::ButtonOver() {
    if (disabled) return;
    if (Hud_TacOverlay* hud = Hud_TacOverlay::tacOverlay.get()) hud->OnMouseOver(gameObject()->name());
}

void Hud_TacOverlayButton::ButtonOff() {
    if (disabled) return;
    if (Hud_TacOverlay* hud = Hud_TacOverlay::tacOverlay.get()) hud->OnMouseOut(gameObject()->name());
}

void Hud_TacOverlayButton::SetAlphaOnWidgets(float alpha) {
    // Works on the list Awake took, so a widget added later keeps its own alpha; an empty
    // reference is skipped.
    for (const engine::Ref<engine::Widget>& w : widgets)
        if (w) w->setAlpha(alpha);
}

void Hud_TacOverlayButton::SetLabel(const std::string& text) {
    if (label) label->text = text;
}

void Hud_TacOverlayButton::setBackground(const char* sprite) {
    if (disabled || !background) return;
    // The widget keeps the size the layout gave it; only the sprite changes.
    background->spriteName = sprite;
}

void Hud_TacOverlayButton::MakeBackgroundOrange() {
    setBackground("QV_Sprites_popOutBtn_orange");
}

void Hud_TacOverlayButton::MakeBackgroundWhite() {
    setBackground("QV_Sprites_popOutBtn_white");
}

void Hud_TacOverlayButton::disable() {
    // White comes first because setBackground returns at once when disabled is set; the reverse
    // order would leave an orange button orange.
    MakeBackgroundWhite();
    disabled = true;
}
