/*
 * Shows the mission picture when the page opens and starts the tutorial as a Terrorist Hunt game
 * with the tutorial flag set.
 */
#include "menus/desktop/PCTutorialPage.h"

#include "campaign/MissionLaunch.h"
#include "engine/render/Material.h"
#include "engine/ui/UiTexture.h"
#include "menus/desktop/PCMenuListManager.h"
#include "menus/touch/missions/MissionMapArt.h"
#include "mission/GameManager.h"
#include "shell/LoadScreen.h"
#include "shell/PlayerValues.h"
#include "shell/ZiruvOrava.h"

void PCTutorialPage::activateMenu(int /*num*/) {
    initialize();
}

void PCTutorialPage::initialize() {
    engine::UiTexture* image = missionImage.get();
    if (!image) return;
    std::shared_ptr<engine::Material> material = MissionMapArt::Load("MapImages/ART_OFF_BLD_03");
    // A material that fails to load clears the picture instead of leaving the old one.
    image->SetTexture(material ? std::shared_ptr<const engine::Texture>(material->mainTexture()) : nullptr);
    image->uvRect = {0, 0.13f, 0.6435f, 0.63f};
}

void PCTutorialPage::startMission() {
    ZiruvOrava::SetInt("TutorialPrompt", 1);
    // These statics are shared with the rest of the game, so they are set before Launch for
    // whatever it starts to read.
    GameManager::currGameMode = int(GameManager::GameMode::TerroristHunt);
    PlayerValues::tutorialMode = true;
    PCMenuListManager::lastLocation = "AFGHANISTAN";
    PCMenuListManager::lastGameMode = "TERRORIST HUNT";
    MissionLaunch::Launch(nullptr, GameManager::difficulty, false, LoadScreen::kTutorialScene);
}
