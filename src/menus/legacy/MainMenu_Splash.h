#pragma once
#include "engine/core/Component.h"

// The legacy menu's own splash scene: it marks the way in as coming from the splash, so the menu opens on
// tap-to-start, and loads the menu scene.
class MainMenu_Splash : public engine::Component {
protected:
    void Update() override;
};
