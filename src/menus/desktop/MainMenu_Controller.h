#pragma once
#include "engine/core/Component.h"

// The legacy menu's controller. So far only its process-wide debug-soldiers flag: true for the first
// faction, false for the second (JTF2).
class MainMenu_Controller : public engine::Component {
public:
    // Defined beside its reset in the .cpp, so a binary that uses it links the reset too.
    static bool currDebugMans;
};
