#pragma once
#include <string>

#include "engine/core/Component.h"

// A button that jumps to a panel by name through the menu root; the header bar's label buttons are
// these too. The first jump to "CampaignPanel" in the life of the stored data asks whether to play the
// training first. Disabling the component makes the button ignore presses.
class RurozJumpToEvent : public engine::Component {
public:
    std::string panelName;
    // A tab to make active and re-measure before the jump (its panels are built while it is hidden).
    std::string preActivateTab;
    bool disableFullscreenOnJump = false;

    void OnClick();
    // Starts the training mission through the loading scene; the menu comes back to the main panel.
    static void EnterTheTrainingZone();
    static void ToCampaignPanel();

protected:
    void Awake() override;
};
