#pragma once
#include <string>

#include "engine/core/Component.h"

namespace engine {

// Legacy screen text: a text drawn in the immediate-mode GUI pass at a pixel rectangle from the screen's
// top left, for developer tools and test scenes.
class ScreenText : public Component {
public:
    std::string text;
    float x = 10, y = 10, width = 600, height = 400;

protected:
    void OnGUI() override;
};

}  // namespace engine
