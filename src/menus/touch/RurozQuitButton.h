#pragma once

#include "engine/core/Component.h"

// A quit button the phone edition does without: it hides itself at start. (Quitting goes through the
// back button's prompt.)
class RurozQuitButton : public engine::Component {
protected:
    void Start() override { gameObject()->SetActive(false); }
};
