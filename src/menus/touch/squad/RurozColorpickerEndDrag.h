#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class RurozColorpicker;

// A colour picker swatch as a drop target: the preview star dropped on it stores the star's colour there.
class RurozColorpickerEndDrag : public engine::Component {
public:
    engine::Ref<RurozColorpicker> pickerPanel;

    // `dropped` was released over this swatch; only the preview star's drag source counts.
    void OnDrop(engine::Object* dropped);
};
