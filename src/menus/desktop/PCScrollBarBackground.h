#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class PCScrollBar;

// The scroll bar's track: a press on it grabs the handle.
class PCScrollBarBackground : public engine::Component {
public:
    engine::Ref<PCScrollBar> myScrollBar;

    void OnPress(bool pressed);
    static void Register();
};
