#pragma once
#include "menus/desktop/SquadPageButton.h"

// Gives the soldier being edited a portrait.
class PortraitChoiceButton : public SquadPageButton {
public:
    int portraitIndex = 0;

protected:
    bool OnCreation(SquadCreationPage& page) override;
    bool OnReplacement(SquadReplacementPage& page) override;
};
