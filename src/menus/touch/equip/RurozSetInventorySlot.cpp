/*
 * Passes the slot number set on this component to the shared campaign data when the object's
 * button is pressed.
 */
#include "menus/touch/equip/RurozSetInventorySlot.h"

#include "campaign/RurozData.h"
#include "engine/ui/Button.h"

void RurozSetInventorySlot::Awake() {
    if (auto* button = GetComponent<engine::Button>())
        button->onClick.push_back([self = engine::Ref<RurozSetInventorySlot>(this)](engine::Button&) {
            if (self) self->OnClick();
        });
}

void RurozSetInventorySlot::OnClick() {
    RurozData::Instance()->CurrentItemSlot(inventorySlot);
}
