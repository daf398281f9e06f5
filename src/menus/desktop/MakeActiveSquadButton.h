#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class PCSquadPage;

// Makes the viewed squad the active one and flushes the store.
class MakeActiveSquadButton : public engine::Component {
public:
    engine::Ref<PCSquadPage> squadPage;

    void OnClick();
    static void Register();
};
