/*
 * Has the page switch squads before saving, so the save includes the new choice; with no page set,
 * the click still plays and saves.
 */
#include "menus/desktop/MakeActiveSquadButton.h"

#include "engine/audio/AudioController.h"
#include "engine/ui/UiMessages.h"
#include "menus/desktop/PCSquadPage.h"
#include "shell/ZiruvOrava.h"

void MakeActiveSquadButton::Register() {
    engine::UiMessages::RegisterClick<MakeActiveSquadButton>(&MakeActiveSquadButton::OnClick);
}

void MakeActiveSquadButton::OnClick() {
    engine::AudioController::Play("UI_Click");
    if (PCSquadPage* page = squadPage.get()) page->makeCurrentlyViewedActive();
    ZiruvOrava::SaveToDisk();
}
