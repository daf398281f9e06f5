#pragma once

#include "engine/core/Component.h"

// The training button of the campaign: asks, then starts the training mission.
class RurozTrainingButton : public engine::Component {
public:
    void OnClick();
    // The prompt's yes: the training level, and back to the main panel afterwards.
    static void EnterTheTrainingZone();

    static void Register();
};
