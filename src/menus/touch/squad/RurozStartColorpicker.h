#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"

class RurozEquipmentpicker;
class RurozSoldierPreview;
class RurozWorkbenchDetailsPanel;

// The button that starts recolouring: opens the recolour piece picker for a soldier (soldierID 1..4) or,
// with soldierID 0, for the workbench's gun together with the workbench's full-screen view.
class RurozStartColorpicker : public engine::Component {
public:
    engine::Ref<RurozWorkbenchDetailsPanel> workbench;
    engine::Ref<RurozEquipmentpicker> picker;
    engine::Ref<RurozSoldierPreview> preview;
    int soldierID = 0;

    void OnClick();
    // Forwards a colour to the workbench.
    void OnColorChange(engine::Color aColor);

protected:
    void Awake() override;
};
