#pragma once
#include "menus/desktop/SquadPageButton.h"

// Shows a class in the class box, or (`confirm`) gives the soldier the class shown.
class ClassChoiceButton : public SquadPageButton {
public:
    int classIndex = 0;
    bool confirm = false;

protected:
    bool OnCreation(SquadCreationPage& page) override;
    bool OnReplacement(SquadReplacementPage& page) override;
};
