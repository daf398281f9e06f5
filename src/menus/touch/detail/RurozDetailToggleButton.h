#pragma once
#include "engine/core/Component.h"

// The detail panels' small button that switches every soldier card between rating labels and stat bars,
// and redraws the cards of its own screen (the tab three levels up: button, frame, panel, tab) at once.
class RurozDetailToggleButton : public engine::Component {
public:
    void OnClick();

protected:
    void Awake() override;
};
