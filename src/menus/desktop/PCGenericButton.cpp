/*
 * A click becomes a named operation offered to each component of the target object, so the button
 * needs no knowledge of the page's type. One answer is enough; with none a warning is logged, and
 * the click sound plays either way.
 */
#include "menus/desktop/PCGenericButton.h"

#include "engine/audio/AudioController.h"
#include "engine/core/Messages.h"
#include "engine/core/Object.h"
#include "engine/log/Log.h"
#include "engine/ui/UiMessages.h"

void PCGenericButton::Register() {
    engine::UiMessages::RegisterClick<PCGenericButton>(&PCGenericButton::OnClick);
}

void PCGenericButton::OnClick() {
    engine::Object* target = sendTo.get();
    // An unset or vanished target ends the click quietly: no warning and no sound.
    if (!target) return;
    const std::string& operation = message.empty() ? gameObject()->name() : message;
    const std::string* argument = param.empty() ? nullptr : &param;
    bool answered = false;
    // Handles first: an operation may destroy components of its own object.
    std::vector<engine::Ref<engine::Component>> receivers;
    for (auto& c : target->components()) receivers.emplace_back(c.get());
    // The call stands left of `||`, so a receiver is still called after an earlier one has
    // answered.
    for (auto& c : receivers)
        if (engine::Component* component = c.get())
            answered = engine::Messages::Call(*component, operation, argument) || answered;
    if (!answered)
        engine::Log::Warning("button " + gameObject()->name() + ": nothing on " + target->name() +
                             " answers " + operation);
    engine::AudioController::Play("UI_Click");
}
