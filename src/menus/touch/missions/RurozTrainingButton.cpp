/*
 * Asks the player before leaving for the training mission. The tap only opens the message box and
 * passes EnterTheTrainingZone as its handler for yes; that handler sets the shared state and loads
 * the scene.
 */
#include "menus/touch/missions/RurozTrainingButton.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/UiMessages.h"
#include "menus/touch/RurozMessageBox.h"
#include "menus/touch/RurozTab.h"
#include "menus/touch/missions/MissionMenuText.h"
#include "shell/LoadScreen.h"
#include "shell/PlayerValues.h"
#include "shell/ShellScenes.h"
#include "shell/ZiruvOrava.h"

using MissionMenuText::Localized;

void RurozTrainingButton::Register() {
    engine::ComponentRegistry::Register<RurozTrainingButton>("RurozTrainingButton");
    engine::UiMessages::RegisterClick<RurozTrainingButton>(&RurozTrainingButton::OnClick);
}

void RurozTrainingButton::OnClick() {
    if (!MissionMenuText::IsTap()) return;
    // Stored before the question appears, so the value is set whichever answer the player gives.
    ZiruvOrava::SetInt("TrainingPrompt", 1);
    RurozMessageBox::Show(Localized("startTutorial"), Localized("startTutorialQuestion2"), RurozMsg::OKCancel,
                          &RurozTrainingButton::EnterTheTrainingZone, Localized("yes"), nullptr,
                          Localized("no"), nullptr, 0, false, true);
}

void RurozTrainingButton::EnterTheTrainingZone() {
    // These static values are set before the scene load because they must outlast this menu: the
    // loading scene goes on to the level named in levelToLoad.
    PlayerValues::tutorialMode = true;
    RurozTab::lastPanel = "MainPanel";
    LoadScreen::levelToLoad = LoadScreen::kTutorialScene;
    engine::SceneManager::LoadScene(ShellScenes::kLoading);
}
