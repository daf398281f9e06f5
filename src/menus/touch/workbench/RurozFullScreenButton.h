#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class RurozFullscreenView;

// A button that drives a full-screen view: calls the view's operation `methodToCall` by name on the next
// frame, when the menu is not sliding (or the view is full screen) and the view is active.
class RurozFullScreenButton : public engine::Component {
public:
    std::string methodToCall = "ToggleFullscreen";
    engine::Ref<RurozFullscreenView> fullScreenView;

    void OnClick();

protected:
    void Awake() override;
};
