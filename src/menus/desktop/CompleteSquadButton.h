#pragma once
#include "menus/desktop/SquadPageButton.h"

// Creates the squad (or, `cancel`, leaves the creation page); on the replacement page writes the
// replacements.
class CompleteSquadButton : public SquadPageButton {
public:
    bool cancel = false;

protected:
    bool OnCreation(SquadCreationPage& page) override;
    bool OnReplacement(SquadReplacementPage& page) override;
};
