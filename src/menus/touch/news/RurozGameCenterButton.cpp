/*
 * Hooks the click of the button on the same object to the platform's achievements screen, through
 * a handle that is checked before the call.
 */
#include "menus/touch/news/RurozGameCenterButton.h"

#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "platform_sdk/GameService.h"

void RurozGameCenterButton::Awake() {
    if (auto* button = GetComponent<engine::Button>())
        button->onClick.push_back([self = engine::Ref<RurozGameCenterButton>(this)](engine::Button&) {
            if (self) self->OnClick();
        });
}

void RurozGameCenterButton::OnClick() {
    if (!GameService::ShowAchievements()) engine::Log::Info("Failed GameCenter show.");
}
