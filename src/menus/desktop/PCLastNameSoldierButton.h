#pragma once
#include "engine/core/Handle.h"
#include "menus/desktop/PCNameField.h"

class SquadCreationPage;
class SquadReplacementPage;

// The soldier's last name on the creation and the replacement page. Its click activates it; a click
// within a second of the last entry's end is ignored (no keyboard, no word to the page, no sound).
class PCLastNameSoldierButton : public PCNameField {
public:
    engine::Ref<SquadCreationPage> creationPage;
    engine::Ref<SquadReplacementPage> replacementPage;
    std::string lastName;
    float timeActive = 0;

protected:
    std::string& name() override { return lastName; }
    bool TakesClick() const override;
    void Clicked() override;
    void StartedTyping() override;
    void Deliver(const std::string& name) override;
};
