/*
 * Runs as a coroutine from Awake: six jumps at 5 to 30 seconds, then the scene load at 35; without
 * a slider the waits still pass.
 */
#include "menus/touch/RurozTestScript.h"

#include "engine/core/SceneManager.h"
#include "menus/touch/RurozUISlider.h"

void RurozTestScript::Awake() {
    StartCoroutine(Tour());
}

engine::Coroutine RurozTestScript::Tour() {
    for (const char* panel : kPanels) {
        co_await engine::WaitForSeconds(kStepSeconds);
        if (RurozUISlider* root = RurozUISlider::Instance()) root->ScrollTo(panel);
    }
    co_await engine::WaitForSeconds(kStepSeconds);
    engine::SceneManager::LoadScene(kScene);
}
