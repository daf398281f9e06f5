/*
 * Steps one of the platform's two volumes from a button's press and release. Both the first press
 * and the repeats from Update end in triggered, which moves the slider and writes the volume back.
 */
#include "menus/touch/settings/RurozAudioSlider.h"

#include <algorithm>

#include "engine/ui/Button.h"
#include "menus/touch/RurozUISlider.h"
#include "platform_sdk/Hublane.h"

namespace {
float Volume(bool music) {
    return music ? Hublane::GameMusicVolume() : Hublane::GameSoundFxVolume();
}
}  // namespace

void RurozAudioSlider::Awake() {
    if (auto* button = GetComponent<engine::Button>()) {
        engine::Ref<RurozAudioSlider> self(this);
        button->onPress.push_back([self](engine::Button&) {
            if (self) self->OnPress(true);
        });
        button->onRelease.push_back([self](engine::Button&) {
            if (self) self->OnPress(false);
        });
    }
}

void RurozAudioSlider::OnPress(bool pressed) {
    if (Pressed(pressed)) triggered();
}

void RurozAudioSlider::Update() {
    if (!holding) {
        // Follows changes made elsewhere, but only while no hold is stepping the slider.
        if (audioSlider) audioSlider->setValue(Volume(music));
        return;
    }
    if (Tick()) triggered();
}

void RurozAudioSlider::triggered() {
    RurozUISlider* root = RurozUISlider::Instance();
    if (root && root->hasScrolled) return;
    if (!audioSlider) return;
    // With amount 0.1 a slider at 0.95 reaches 1.05 and is held at 1; a minus button needs a
    // negative amount.
    float v = audioSlider->value() + amount;
    audioSlider->setValue(v <= 0 ? 0.f : std::min(v, 1.f));
    if (music)
        Hublane::GameMusicVolume(audioSlider->value());
    else
        Hublane::GameSoundFxVolume(audioSlider->value());
}
