/*
 * On a press, asks the menu root to scroll to panelName; the press is dropped while the component
 * is disabled, no root exists or the menu is still moving.
 */
#include "menus/touch/RurozJumpIfHaveGuns.h"

#include "engine/ui/Button.h"
#include "menus/touch/RurozUISlider.h"

void RurozJumpIfHaveGuns::Awake() {
    if (auto* button = GetComponent<engine::Button>())
        button->onClick.push_back([self = engine::Ref<RurozJumpIfHaveGuns>(this)](engine::Button&) {
            if (self) self->OnClick();
        });
}

void RurozJumpIfHaveGuns::OnClick() {
    RurozUISlider* root = RurozUISlider::Instance();
    if (enabled() && root && root->NotScrolling()) root->ScrollTo(panelName);
}
