#pragma once
#include "engine/core/Handle.h"
#include "menus/desktop/PCMenu.h"

namespace engine {
class Object;
}

// The credits page: its text scrolls up and starts again from the bottom.
class PCCreditsMenu : public PCMenu {
public:
    engine::Ref<engine::Object> creditsText;

protected:
    void OnEnable() override;
    void Update() override;
};
