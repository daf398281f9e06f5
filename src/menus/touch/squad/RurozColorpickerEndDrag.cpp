/*
 * Accepts drops from objects carrying the begin-drag component and hands its own object to the
 * picker as the swatch.
 */
#include "menus/touch/squad/RurozColorpickerEndDrag.h"

#include "engine/core/Object.h"
#include "menus/touch/squad/RurozColorpicker.h"
#include "menus/touch/squad/RurozColorpickerBeginDrag.h"

void RurozColorpickerEndDrag::OnDrop(engine::Object* dropped) {
    if (!pickerPanel || !dropped || !dropped->GetComponent<RurozColorpickerBeginDrag>()) return;
    pickerPanel->OnStarRelease(gameObject());
}
