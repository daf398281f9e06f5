#pragma once
#include "engine/core/Handle.h"
#include "menus/legacy/MainMenu_Submenu.h"

class MainMenu_Controller;

// The first screen after the splash; its button leads on to the mission map through the controller.
// Leaving it shows the side bar's quick menu, which a start on the map shows at once: without it the
// player would have no way to the squad view.
class MainMenu_TapToStart : public MainMenu_Submenu {
public:
    engine::Ref<MainMenu_Controller> mainScript;

    void additionalDeactivate() override;
};
