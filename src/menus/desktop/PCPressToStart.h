#pragma once
#include "menus/desktop/PCMenu.h"

// The press-any-key title page: any key or mouse button starts the menu.
class PCPressToStart : public PCMenu {
public:
    void activateMenu(int num) override;

protected:
    void Update() override;
};
