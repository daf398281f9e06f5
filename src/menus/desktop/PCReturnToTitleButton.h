#pragma once
#include "engine/core/Component.h"

// Back to the title screen.
class PCReturnToTitleButton : public engine::Component {
public:
    void OnClick();
    static void Register();
};
