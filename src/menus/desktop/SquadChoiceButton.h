#pragma once
#include "menus/desktop/SquadPageButton.h"

// Chooses the squad type on the creation page; a type already created is greyed and refuses.
class SquadChoiceButton : public SquadPageButton {
public:
    int squadType = 1;
    bool available = true;

    void SetAvailable(bool isAvailable);

protected:
    bool OnCreation(SquadCreationPage& page) override;
    bool OnReplacement(SquadReplacementPage&) override { return false; }
};
