#pragma once
#include "engine/core/Component.h"

// The legacy menu's controller. So far only its process-wide values: the debug-soldiers flag (true for
// the first faction, false for the second, JTF2) and the stat level (50, 75 or 100) it shows.
class MainMenu_Controller : public engine::Component {
public:
    // Defined beside its reset in the .cpp, so a binary that uses it links the reset too.
    static bool currDebugMans;
    static int currDebugStats;
};
