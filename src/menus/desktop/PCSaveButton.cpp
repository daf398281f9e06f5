/*
 * Binds clicks on the button to a handler that writes to disk before it plays the click sound.
 */
#include "menus/desktop/PCSaveButton.h"

#include "engine/audio/AudioController.h"
#include "engine/ui/UiMessages.h"
#include "shell/ZiruvOrava.h"

void PCSaveButton::Register() {
    engine::UiMessages::RegisterClick<PCSaveButton>(&PCSaveButton::OnClick);
}

void PCSaveButton::OnClick() {
    ZiruvOrava::SaveToDisk();
    engine::AudioController::Play("UI_Click");
}
