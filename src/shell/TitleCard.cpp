/*
 * Logs the caption on start, then requests the next scene once, with `leaving_` blocking repeats;
 * an empty `nextScene` keeps the card up.
 */
#include "shell/TitleCard.h"

#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"

void TitleCard::Start() {
    engine::Log::Info(caption);
}

void TitleCard::Update() {
    if (leaving_ || nextScene.empty()) return;
    if (advanceWithoutTap || engine::Input::GetMouseButtonUp(0)) {
        leaving_ = true;
        engine::SceneManager::LoadScene(nextScene);
    }
}
