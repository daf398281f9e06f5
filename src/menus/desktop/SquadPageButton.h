#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class SquadCreationPage;
class SquadReplacementPage;

// Base of the small buttons the creation and the replacement page share: a click acts on the creation
// page when that is set, else on the replacement page, and clicks when it acted.
class SquadPageButton : public engine::Component {
public:
    engine::Ref<SquadCreationPage> creationPage;
    engine::Ref<SquadReplacementPage> replacementPage;

    virtual void OnClick();
    static void Register();

protected:
    // False when the button does nothing on that page.
    virtual bool OnCreation(SquadCreationPage& page) = 0;
    virtual bool OnReplacement(SquadReplacementPage& page) = 0;
};
