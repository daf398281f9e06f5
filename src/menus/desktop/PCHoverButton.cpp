/*
 * Registration routes the widget's hover messages to the component's own OnHover.
 */
#include "menus/desktop/PCHoverButton.h"

#include "engine/ui/UiMessages.h"

void PCHoverButton::Register() {
    engine::UiMessages::RegisterHover<PCHoverButton>(&PCHoverButton::OnHover);
}
