/*
 * Flips a stored preference from a button click and shows it as a tick. The state is read from
 * storage each time rather than kept in a member, and for "Permadeath" it is copied to GameManager
 * as well.
 */
#include "menus/touch/settings/RurozSettingsToggle.h"

#include "engine/ui/Button.h"
#include "mission/GameManager.h"
#include "shell/ZiruvOrava.h"

void RurozSettingsToggle::Awake() {
    if (auto* button = GetComponent<engine::Button>())
        button->onClick.push_back([self = engine::Ref<RurozSettingsToggle>(this)](engine::Button&) {
            if (self) self->OnClick();
        });
}

bool RurozSettingsToggle::IsOn() const {
    return ZiruvOrava::GetInt(playerPref, enabledByDefault ? 1 : 0) == 1;
}

void RurozSettingsToggle::ShowTick(bool on) {
    if (!tickyGfx) return;
    tickyGfx->spriteName = on ? "UI_ICON_checkbox_checked" : "UI_ICON_checkbox_unchecked";
    if (pcMenu) {
        float scale = on ? 36.f : 30.f;
        tickyGfx->transform().setLocalScale({scale, scale, 1});
    }
}

void RurozSettingsToggle::OnEnable() {
    bool on = IsOn();
    ShowTick(on);
    // Done on enabling too, so the stored choice reaches the game without a click.
    if (playerPref == "Permadeath") GameManager::dbnoMode = on;
}

void RurozSettingsToggle::OnClick() {
    bool on = IsOn();
    // A stored 5 counts as off, so a click writes 1.
    ZiruvOrava::SetInt(playerPref, on ? 0 : 1);
    ShowTick(!on);
    if (playerPref == "Permadeath") GameManager::dbnoMode = !on;
}
