/*
 * Sends the click to each page that is set, creation first, and lets that page save its current
 * soldier.
 */
#include "menus/desktop/SaveCurrSoldierButton.h"

#include "engine/audio/AudioController.h"
#include "menus/desktop/SquadCreationPage.h"
#include "menus/desktop/SquadReplacementPage.h"

void SaveCurrSoldierButton::OnClick() {
    // Two separate tests, not an else: with both pages set, both save and the click sound is
    // played for each.
    if (SquadCreationPage* page = creationPage.get()) {
        OnCreation(*page);
        engine::AudioController::Play("UI_Click");
    }
    if (SquadReplacementPage* page = replacementPage.get()) {
        OnReplacement(*page);
        engine::AudioController::Play("UI_Click");
    }
}

bool SaveCurrSoldierButton::OnCreation(SquadCreationPage& page) {
    page.saveCurrentMan();
    return true;
}

bool SaveCurrSoldierButton::OnReplacement(SquadReplacementPage& page) {
    page.saveCurrentMan();
    return true;
}
