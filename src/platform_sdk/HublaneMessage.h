#pragma once
#include "engine/core/Component.h"

// The one-time intro message of a new content set, shown by the platform. No content-set intro is ever
// due on the desktop, so Show() marks the message done at once.
class HublaneMessage : public engine::Component {
public:
    // True once the message is done or was not needed.
    bool hasBeenShown = false;

    // Decides whether the intro is due and starts it, or marks the message done.
    void Show();
};
