/*
 * Forwards a button's click to the linked picker as a SetType call; the click handler holds a
 * checked handle, not a bare pointer.
 */
#include "menus/touch/workbench/RurozPickEquipmentEvent.h"

#include "engine/ui/Button.h"
#include "menus/touch/workbench/RurozEquipmentpicker.h"

void RurozPickEquipmentEvent::Awake() {
    if (auto* button = GetComponent<engine::Button>())
        button->onClick.push_back([self = engine::Ref<RurozPickEquipmentEvent>(this)](engine::Button&) {
            if (self) self->OnClick();
        });
}

void RurozPickEquipmentEvent::OnClick() {
    if (picker) picker->SetType(aType);
}
