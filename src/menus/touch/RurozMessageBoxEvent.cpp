/*
 * Passes a button press on to OK or Cancel of the linked `msgBox`, or of the shared box when none
 * is linked; with neither, nothing happens.
 */
#include "menus/touch/RurozMessageBoxEvent.h"

#include "engine/ui/Button.h"

void RurozMessageBoxEvent::Awake() {
    if (auto* button = GetComponent<engine::Button>())
        button->onClick.push_back([self = engine::Ref<RurozMessageBoxEvent>(this)](engine::Button&) {
            if (self) self->OnClick();
        });
}

void RurozMessageBoxEvent::OnClick() {
    RurozMessageBox* box = msgBox ? msgBox.get() : RurozMessageBox::instance();
    if (!box) return;
    if (OK)
        box->ClickOK();
    else
        box->ClickCancel();
}
