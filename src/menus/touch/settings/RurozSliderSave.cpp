/*
 * Carries a volume between the platform, a slider and stored preferences over the slider's
 * lifetime, doing nothing on an object without a slider.
 */
#include "menus/touch/settings/RurozSliderSave.h"

#include "engine/ui/Slider.h"
#include "platform_sdk/Hublane.h"
#include "shell/ZiruvOrava.h"

void RurozSliderSave::Start() {
    if (auto* slider = GetComponent<engine::Slider>())
        slider->setValue(music ? Hublane::GameMusicVolume() : Hublane::GameSoundFxVolume());
}

void RurozSliderSave::OnDestroy() {
    // Two objects of the same name write to one key.
    if (auto* slider = GetComponent<engine::Slider>())
        ZiruvOrava::SetFloat("Slider_" + gameObject()->name(), slider->value());
}
