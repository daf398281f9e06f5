/*
 * Passes presses and releases on its widget to the picker, offering a release to the swatch under
 * the pointer first.
 */
#include "menus/touch/squad/RurozColorpickerBeginDrag.h"

#include "engine/core/Object.h"
#include "engine/ui/UiInput.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/Widget.h"
#include "menus/touch/squad/RurozColorpicker.h"
#include "menus/touch/squad/RurozColorpickerEndDrag.h"

void RurozColorpickerBeginDrag::OnUiPress(bool pressed) {
    if (!pickerPanel) return;
    if (pressed) {
        pickerPanel->OnStarPress();
        return;
    }
    engine::Widget* under = engine::UiSystem::WidgetAt(engine::UiInput::pointerPosition());
    if (auto* target = under ? under->GetComponent<RurozColorpickerEndDrag>() : nullptr)
        target->OnDrop(gameObject());
    // Tested again because the drop ran other code; the copy goes even when no swatch was hit.
    if (pickerPanel) pickerPanel->OnStarDestroy();
}
