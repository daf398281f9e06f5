#pragma once
#include "engine/core/Handle.h"
#include "menus/desktop/PCNameField.h"

class SquadCreationPage;
class SquadReplacementPage;

// The soldier's first name on the creation and the replacement page (either link may be unset).
class PCFirstNameSoldierButton : public PCNameField {
public:
    engine::Ref<SquadCreationPage> creationPage;
    engine::Ref<SquadReplacementPage> replacementPage;
    std::string firstName;

protected:
    std::string& name() override { return firstName; }
    void StartedTyping() override;
    void Deliver(const std::string& name) override;
};
