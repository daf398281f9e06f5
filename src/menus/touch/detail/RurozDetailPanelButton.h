#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class RurozDetailPanel;

// A panel button that calls one of its detail panel's parameterless operations by name (such as
// "goToWorkbench") on the next frame.
class RurozDetailPanelButton : public engine::Component {
public:
    std::string methodToCall;
    engine::Ref<RurozDetailPanel> detailPanel;

    void OnClick();

protected:
    void Awake() override;
};
