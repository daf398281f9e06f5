#include "menus/legacy/MainMenu_LoadStart.h"

#include "engine/core/SceneManager.h"
#include "engine/time/Time.h"
#include "menus/legacy/MainMenu_Controller.h"
#include "shell/ShellScenes.h"

void MainMenu_LoadStart::Update() {
    if (fUp || fDown) handleFading();
    if (!activated || loading_) return;
    timer += engine::Time::deltaTime();
    if (timer >= kDelay) {
        // One load: the scene goes at the end of this frame, and a second request would only repeat it.
        loading_ = true;
        engine::SceneManager::LoadScene(ShellScenes::kLoading);
    }
}
