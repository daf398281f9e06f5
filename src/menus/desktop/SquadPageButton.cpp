/*
 * Picks the page a shared button works on and leaves the action to the derived class, whose hook
 * reports whether anything happened.
 */
#include "menus/desktop/SquadPageButton.h"

#include "engine/audio/AudioController.h"
#include "engine/ui/UiMessages.h"
#include "menus/desktop/SquadCreationPage.h"
#include "menus/desktop/SquadReplacementPage.h"

void SquadPageButton::Register() {
    engine::UiMessages::RegisterClick<SquadPageButton>(&SquadPageButton::OnClick);
}

void SquadPageButton::OnClick() {
    bool acted = false;
    // With neither page set, acted stays false and the click is silent.
    if (SquadCreationPage* page = creationPage.get())
        acted = OnCreation(*page);
    else if (SquadReplacementPage* page = replacementPage.get())
        acted = OnReplacement(*page);
    if (acted) engine::AudioController::Play("UI_Click");
}
