#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class RurozSquadCreationManager;

// A button of a recruitment soldier panel that runs an operation of the panel's manager by name, scheduled
// with no delay, while the menu is not scrolling.
class RurozSquadCreationButton : public engine::Component {
public:
    std::string methodToCall;
    engine::Ref<RurozSquadCreationManager> squadCreationManager;

    // The manager's operations the buttons may name; once per process.
    static void RegisterOperations();
    void OnPress();

protected:
    void Awake() override;
};
