#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class Hud_SpriteFade;

// Fades the legacy menu's logo in when it starts.
class MenuController : public engine::Component {
public:
    engine::Ref<Hud_SpriteFade> logoFade;

protected:
    void Start() override;
};
