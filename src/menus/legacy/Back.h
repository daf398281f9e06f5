#pragma once
#include "engine/core/Component.h"

// A "Back to Menu" button 130 x 35 pixels at 10, 10 from the screen's top left corner: it leaves for the
// menu scene of this run through the loading scene.
class Back : public engine::Component {
public:
    static constexpr const char* kButtonName = "BackToMenu";

    void OnClick();

protected:
    void Start() override;
};
