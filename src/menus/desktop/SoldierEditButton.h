#pragma once
#include "menus/desktop/SquadPageButton.h"

// Picks a soldier of the overview to edit.
class SoldierEditButton : public SquadPageButton {
public:
    int soldierNum = 0;

protected:
    bool OnCreation(SquadCreationPage& page) override;
    bool OnReplacement(SquadReplacementPage& page) override;
};
