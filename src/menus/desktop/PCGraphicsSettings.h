#pragma once
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/render/Screen.h"
#include "menus/desktop/PCMenu.h"

namespace engine {
class Label;
class Object;
class Sprite;
}  // namespace engine

// The graphics page: steps through the display's resolutions of at least 800 x 600, cycles the
// anti-aliasing, toggles full screen and vertical sync, and applies after a confirmation, storing five
// keys. Without an allowed resolution the size stays as it is and the resolution buttons are grey.
class PCGraphicsSettings : public PCMenu {
public:
    engine::Ref<engine::Label> resolutionText, antiAliasingText;
    engine::Ref<engine::Sprite> fullscreenToggle, vsyncToggle;
    std::vector<engine::Ref<engine::Object>> resolutionButtons;
    std::vector<engine::Resolution> resolutions;
    std::vector<engine::Resolution> allowedResolutions;
    int currResIndex = 0;
    bool bVsync = false;
    bool bShadows = true;
    bool bPoPro = true;
    bool bFullScreen = false;
    int iAntiAliasing = 0;

    // Reads the display's state; the overlay icon is left as it is.
    void activateMenu(int num) override;
    void ButtonPressed(const std::string& buttonId);
    void ReallyApply();
    void Cancel();

    static void Register();

private:
    void ShowResolution();
    void ShowToggle(const engine::Ref<engine::Sprite>& box, bool ticked);
    void ShowAntiAliasing(int level);
};
