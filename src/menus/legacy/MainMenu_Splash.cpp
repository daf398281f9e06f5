/*
 * Each update stores the came-from-splash flag first and then requests the menu scene that depends
 * on it.
 */
#include "menus/legacy/MainMenu_Splash.h"

#include "engine/core/SceneManager.h"
#include "menus/legacy/LegacyMenuScene.h"
#include "menus/legacy/MainMenu_Controller.h"
#include "shell/ZiruvOrava.h"

void MainMenu_Splash::Update() {
    ZiruvOrava::SetInt(MainMenu_Controller::kComingFromSplashKey, 1);
    engine::SceneManager::LoadScene(LegacyMenuScene::kMenuScene);
}
