/*
 * Passes a tap on the object's button to the panel as a call by method name.
 */
#include "menus/touch/detail/RurozDetailPanelButton.h"

#include "engine/ui/Button.h"
#include "menus/touch/RurozUISlider.h"
#include "menus/touch/detail/RurozDetailPanel.h"

void RurozDetailPanelButton::Awake() {
    if (auto* button = GetComponent<engine::Button>())
        button->onClick.push_back([self = engine::Ref<RurozDetailPanelButton>(this)](engine::Button&) {
            if (self) self->OnClick();
        });
}

void RurozDetailPanelButton::OnClick() {
    RurozUISlider* root = RurozUISlider::Instance();
    RurozDetailPanel* panel = detailPanel.get();
    // A missing slider does not block the tap; a missing or inactive panel does.
    if ((root && !root->NotScrolling()) || !panel || !panel->gameObject()->activeSelf()) return;
    panel->Invoke(methodToCall, 0.f);
}
