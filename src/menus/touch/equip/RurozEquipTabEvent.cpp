/*
 * Turns a tap on the equip button into one request: OnClick copies this component's fields to the
 * shared handler and runs it. The copy must be finished before DoEquip, which reads only the
 * handler's own fields.
 */
#include "menus/touch/equip/RurozEquipTabEvent.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "menus/touch/RurozUISlider.h"
#include "menus/touch/detail/RurozDetailPanel.h"
#include "menus/touch/equip/RurozEquipTab.h"

void RurozEquipTabEvent::Awake() {
    if (auto* button = GetComponent<engine::Button>())
        button->onClick.push_back([self = engine::Ref<RurozEquipTabEvent>(this)](engine::Button&) {
            if (self) self->OnClick();
        });
}

void RurozEquipTabEvent::OnClick() {
    RurozUISlider* root = RurozUISlider::Instance();
    RurozEquipTab* tab = RurozEquipTab::Instance();
    // Taps are ignored while the menu is scrolling.
    if (!enabled() || !tab || (root && !root->NotScrolling())) return;
    tab->gunData = gunData;
    tab->data = data;
    tab->workbench = workbench;
    tab->soldierID = soldierID;
    tab->equippedBy = equippedBy;
    tab->consumableSlot = consumableSlot;
    // The button may sit too near the top of the object tree, so each parent is tested before the
    // next step up.
    engine::Object* parent = gameObject()->parent();
    engine::Object* grand = parent ? parent->parent() : nullptr;
    if (grand && grand->parent()) tab->details = grand->parent()->GetComponent<RurozDetailPanel>();
    tab->DoEquip();
}
