#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"

namespace engine {
class Label;
}

// The legacy menu's button: its press, release and click send "ButtonDown", "ButtonUp" and "ButtonPressed"
// with the button's object name to every component of `sendMessageTo` that has the operation. It hears the
// toolkit's notifications by name, so a copied button reports its own name.
class Hud_GenericButton : public engine::Component {
public:
    engine::Ref<engine::Object> sendMessageTo;
    engine::Ref<engine::Label> label;

    void ButtonPressed();
    void ButtonDown();
    void ButtonUp();

    // The toolkit's press (down and up) and click.
    void OnPress(bool down);

    static void Register();

protected:
    void OnCloned(const engine::CloneMap& map) override;

private:
    void Send(const char* operation);
};
