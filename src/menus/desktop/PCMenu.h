#pragma once
#include "engine/core/Component.h"

// Base of every desktop page. A page is shown by the name of its object (PCMenuManager::activateMenu):
// the old page is told before its object goes away, the new one once its object is active.
class PCMenu : public engine::Component {
public:
    // The base makes the platform's overlay icon small.
    virtual void deactivateMenu();
    // `num` is the page's own index: a squad or soldier number, 666 from the loadout and stats
    // shortcuts, or the side-menu entry's element id. The base makes the overlay icon large.
    virtual void activateMenu(int num);
};
