/*
 * Turns a click into a yes/no popup and deletes only from the confirming callback. The popup can
 * outlive the button, so both callbacks hold a handle and test it before use.
 */
#include "menus/desktop/DeleteSquadButton.h"

#include "engine/audio/AudioController.h"
#include "engine/ui/UiMessages.h"
#include "menus/desktop/PCPopupWindow.h"
#include "menus/desktop/PCSquadPage.h"

void DeleteSquadButton::Register() {
    engine::UiMessages::RegisterClick<DeleteSquadButton>(&DeleteSquadButton::OnClick);
}

void DeleteSquadButton::OnClick() {
    engine::AudioController::Play("UI_Click");
    engine::Ref<DeleteSquadButton> self(this);
    PCPopupWindow::Show(
        "DELETE SQUAD",
        "Are you sure you want to delete this squad? You will not be able to restore them after "
        "deleting. Equipped gear will be returned to your inventory.",
        PCPopupStyle::OKCancel,
        [self] {
            if (self) self->DeleteSquad();
        },
        "YES",
        [self] {
            if (self) self->Cancel();
        },
        "NO", false, false);
}

// No squad index is kept from the click: the page picks its viewed squad when the answer arrives.
void DeleteSquadButton::DeleteSquad() {
    if (PCSquadPage* page = squadPage.get()) page->deleteSquadViewing();
}
