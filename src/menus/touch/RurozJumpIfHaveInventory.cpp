/*
 * A press scrolls the menu root to panelName, provided the component is enabled, a root exists and
 * no scroll is under way.
 */
#include "menus/touch/RurozJumpIfHaveInventory.h"

#include "engine/ui/Button.h"
#include "menus/touch/RurozUISlider.h"

void RurozJumpIfHaveInventory::Awake() {
    if (auto* button = GetComponent<engine::Button>())
        button->onClick.push_back([self = engine::Ref<RurozJumpIfHaveInventory>(this)](engine::Button&) {
            if (self) self->OnClick();
        });
}

void RurozJumpIfHaveInventory::OnClick() {
    RurozUISlider* root = RurozUISlider::Instance();
    if (enabled() && root && root->NotScrolling()) root->ScrollTo(panelName);
}
