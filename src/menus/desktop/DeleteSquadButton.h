#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class PCSquadPage;

// Asks before the viewed squad is deleted.
class DeleteSquadButton : public engine::Component {
public:
    engine::Ref<PCSquadPage> squadPage;

    void OnClick();
    void DeleteSquad();
    void Cancel() {}
    static void Register();
};
