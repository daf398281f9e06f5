#pragma once
#include "engine/core/Component.h"

// Flushes the settings store.
class PCSaveButton : public engine::Component {
public:
    void OnClick();
    static void Register();
};
