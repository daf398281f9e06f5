#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"

// The holder of an in-game options menu a scene may carry: its exit button is hidden when it starts.
class InGameOptionsMenu : public engine::Component {
public:
    engine::Ref<engine::Object> exitButton;

protected:
    void OnEnable() override {
        if (engine::Object* exit = exitButton.get()) exit->SetActive(false);
    }
};
