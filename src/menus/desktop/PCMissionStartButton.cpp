/*
 * Passes a click on to the bound page's startMission, preferring the mission page when both are
 * set, and then plays the click sound, even if neither page is bound.
 */
#include "menus/desktop/PCMissionStartButton.h"

#include "engine/audio/AudioController.h"
#include "engine/ui/UiMessages.h"
#include "menus/desktop/PCMissionPage.h"
#include "menus/desktop/PCTutorialPage.h"

void PCMissionStartButton::Register() {
    engine::UiMessages::RegisterClick<PCMissionStartButton>(&PCMissionStartButton::OnClick);
}

void PCMissionStartButton::OnClick() {
    if (PCMissionPage* page = missionPage.get())
        page->startMission();
    else if (PCTutorialPage* page = tutorialPage.get())
        page->startMission();
    engine::AudioController::Play("UI_Click");
}
