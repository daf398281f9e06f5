#pragma once
#include "engine/core/Handle.h"
#include "menus/legacy/MainMenu_Submenu.h"

class MainMenu_Controller;

// The load screen of the legacy menu: 2.5 s of frame time after it opens it loads the loading scene, which
// goes on to the level the map named. The timer is never reset.
class MainMenu_LoadStart : public MainMenu_Submenu {
public:
    static constexpr float kDelay = 2.5f;
    engine::Ref<MainMenu_Controller> mainScript;
    float timer = 0;

protected:
    void Update() override;

private:
    bool loading_ = false;
};
