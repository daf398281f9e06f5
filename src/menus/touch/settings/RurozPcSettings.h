#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/Screen.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

// The graphics page: resolution, anti-aliasing, vertical sync, shadows, post-processing and full screen.
// The page shows the engine's live values each time it is enabled; its buttons change only the page, and
// "ApplyButton" stores the choices and applies them to the window.
class RurozPcSettings : public engine::Component {
public:
    engine::Ref<engine::Label> resolutionText, antiAliasingText;
    engine::Ref<engine::Sprite> fullscreenToggle, vsyncToggle, shadowsToggle, postProcessingToggle;
    std::vector<engine::Resolution> resolutions;
    std::vector<engine::Resolution> allowedResolutions;
    int currResIndex = 0;
    bool bVsync = false, bShadows = false, bPoPro = false, bFullScreen = false;
    int iAntiAliasing = 0;

    // The shadow distance of the "on" switch.
    static constexpr float kShadowsOn = 200;

    void ButtonPressed(const std::string& buttonId);
    void ApplySettings();
    // Applies what the page last stored (the resolution, full screen, vertical sync, anti-aliasing and
    // shadows), so that a restart comes up as the player left it. Keys never stored change nothing.
    static void ApplyStored();
    // The label of an anti-aliasing count.
    static std::string AntiAliasingLabel(int samples);

protected:
    void OnEnable() override;

private:
    void ShowResolution();
    void ShowSwitches();
    void StepResolution(int step);
    void StepAntiAliasing(bool up);
};
