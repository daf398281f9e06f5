/*
 * Keeps a check box's value, shows it through the mark's alpha, and unchecks the rest of its group
 * before calling its own handlers.
 */
#include "engine/ui/Checkbox.h"

#include "engine/core/World.h"
#include "engine/ui/UiReference.h"
#include "engine/ui/Widget.h"

namespace engine {

void Checkbox::Start() {
    if (!valueSet_) value_ = startsChecked;
    ApplyLook();
}

void Checkbox::ApplyLook() {
    if (Widget* mark = UiReference::Resolve(checkmark, checkmarkPath, *this))
        mark->setAlpha(value_ ? 1.0f : 0.0f);
}

void Checkbox::Set(bool checked, bool notify) {
    // Recorded even when the value stays the same, so Set(false) before Start still overrides
    // startsChecked.
    valueSet_ = true;
    if (checked == value_) return;
    value_ = checked;
    ApplyLook();
    // The others are set to false, so their calls do not enter this loop again.
    if (checked && group != 0)
        for (Checkbox* other : World::FindObjectsOfType<Checkbox>(true))
            if (other != this && other->group == group && other->value_) other->Set(false, notify);
    if (!notify) return;
    Ref<Checkbox> self(this);
    auto handlers = onChange;  // a handler may change the list or destroy the box
    for (auto& handler : handlers) {
        if (!self) return;
        handler(*this);
    }
}

void Checkbox::OnUiClick() {
    if (group != 0 && value_ && !optionCanBeNone) return;
    Set(!value_);
}

}  // namespace engine
