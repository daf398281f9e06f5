#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class RurozSquadCreationManager;

// One class of the recruitment panel's class main view: a press gives the recruit being edited this class
// (a negative choice gives none) and opens the class detail view.
class RurozSpecializationChoicePanel : public engine::Component {
public:
    int choiceIndex = -1;  // class 0..5
    engine::Ref<RurozSquadCreationManager> squadCreationManager;

    void OnPress();

protected:
    void Awake() override;
};
