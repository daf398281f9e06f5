#pragma once

#include "engine/core/Component.h"

// Hides its object at start on the platforms it names. Only `hideAndroid` is consulted: this edition's
// menu scene is the phone platform's, so the object is hidden wherever the flag is set.
class RurozHideOnAndroid : public engine::Component {
public:
    bool hideAndroid = true;
    bool hideIOS = false;
    bool hideKindle = true;
    bool hidePc = true;

protected:
    void Start() override {
        if (hideAndroid) gameObject()->SetActive(false);
    }
};
