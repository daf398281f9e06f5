/*
 * Turns a press of the object's button into a call of OnSelect on the entry set in `dataItem`.
 */
#include "menus/touch/equip/RurozSelectItemEvent.h"

#include "campaign/RurozListDataItem.h"
#include "engine/ui/Button.h"
#include "menus/touch/RurozUISlider.h"

void RurozSelectItemEvent::Awake() {
    if (auto* button = GetComponent<engine::Button>())
        button->onClick.push_back([self = engine::Ref<RurozSelectItemEvent>(this)](engine::Button&) {
            if (self) self->OnClick();
        });
}

void RurozSelectItemEvent::OnClick() {
    RurozUISlider* root = RurozUISlider::Instance();
    // A press while the slider is still scrolling is dropped; without a slider the press goes
    // through.
    if (root && !root->NotScrolling()) return;
    if (RurozListDataItem* entry = dataItem.get()) entry->OnSelect();
}
