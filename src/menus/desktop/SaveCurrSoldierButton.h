#pragma once
#include "menus/desktop/SquadPageButton.h"

// Saves the soldier being edited; with both pages set, on both.
class SaveCurrSoldierButton : public SquadPageButton {
public:
    void OnClick() override;

protected:
    bool OnCreation(SquadCreationPage& page) override;
    bool OnReplacement(SquadReplacementPage& page) override;
};
