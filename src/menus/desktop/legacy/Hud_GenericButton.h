#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"

namespace engine {
class Label;
}

// The legacy menu's button: its press, release and click send "ButtonDown", "ButtonUp" and "ButtonPressed"
// with the button's object name to every component of `sendMessageTo` that has the operation.
class Hud_GenericButton : public engine::Component {
public:
    engine::Ref<engine::Object> sendMessageTo;
    engine::Ref<engine::Label> label;

    void ButtonPressed();
    void ButtonDown();
    void ButtonUp();

protected:
    void Start() override;

private:
    void Send(const char* operation);
    bool hooked_ = false;
};
