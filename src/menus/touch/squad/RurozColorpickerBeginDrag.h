#pragma once
#include "engine/core/Handle.h"
#include "engine/ui/UiInteractive.h"

class RurozColorpicker;

// The colour picker's preview star as a drag source: pressing it lifts a copy of the star, releasing it
// drops the copy on the swatch under the pointer (if any) and lets it go.
class RurozColorpickerBeginDrag : public engine::UiInteractive {
public:
    engine::Ref<RurozColorpicker> pickerPanel;

    void OnUiPress(bool pressed) override;
};
