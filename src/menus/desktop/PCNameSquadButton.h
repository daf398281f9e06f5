#pragma once
#include "engine/core/Handle.h"
#include "menus/desktop/PCNameField.h"

class SquadCreationPage;

// The new squad's name on the creation page.
class PCNameSquadButton : public PCNameField {
public:
    engine::Ref<SquadCreationPage> creationPage;
    std::string squadName;

protected:
    std::string& name() override { return squadName; }
    void StartedTyping() override;
    void Deliver(const std::string& name) override;
};
