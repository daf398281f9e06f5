/*
 * Hooks the check box's change callback when the component starts and passes a tick on as a
 * number, to the mission map if one is set and otherwise to team creation.
 */
#include "menus/legacy/Hud_GenericCheckbox.h"

#include "engine/log/Log.h"
#include "engine/ui/Checkbox.h"
#include "menus/legacy/MainMenu_MapGroup.h"
#include "menus/legacy/MainMenu_TeamCreate.h"

void Hud_GenericCheckbox::Start() {
    engine::Checkbox* box = gameObject()->GetComponent<engine::Checkbox>();
    if (!box || hooked_) return;
    hooked_ = true;
    // The callback lives in the check box, so it holds a reference and tests it in case this
    // component is gone.
    engine::Ref<Hud_GenericCheckbox> self = this;
    box->onChange.push_back([self](engine::Checkbox& sender) {
        if (self) self->OnActivate(sender.value());
    });
}

void Hud_GenericCheckbox::OnActivate(bool state) {
    engine::Log::Info("Activated!");
    if (!state) return;
    if (MainMenu_MapGroup* map = answerTo.get()) {
        engine::Log::Info("Map Screen");
        map->ChoiceSelected(numberToReport);
    } else if (MainMenu_TeamCreate* create = teamCreate.get()) {
        // The limit is written back to the field: a 9 becomes 5 and stays 5.
        if (numberToReport > kLastClassChoice) numberToReport = kLastClassChoice;
        create->changeSpecialization(numberToReport);
    }
}
