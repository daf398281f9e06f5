#pragma once
#include "engine/core/Component.h"

// A button that opens the game service's achievements screen; a service that fails to is logged and the
// menu goes on.
class RurozGameCenterButton : public engine::Component {
public:
    void OnClick();

protected:
    void Awake() override;
};
