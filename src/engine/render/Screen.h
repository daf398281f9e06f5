#pragma once
#include <optional>
#include <vector>

#include "engine/render/Rect.h"

namespace engine {

struct Resolution {
    int width = 0, height = 0, refreshRate = 60;
    bool operator==(const Resolution&) const = default;
};

// The display the game draws to, in drawable pixels. The windowed backend reports the real size; a
// headless run has a fixed 1280x720 screen. Resolution and full-screen changes are requests: with a
// window they take effect when the backend applies them (the next frame), headless at once.
class Screen {
public:
    static int width() { return width_; }
    static int height() { return height_; }
    static float dpi() { return dpi_; }
    // The part of the screen not covered by notches or rounded corners; all of it on desktops.
    static Rect safeArea() { return safeArea_ ? *safeArea_ : Rect(0, 0, float(width_), float(height_)); }
    static bool fullScreen() { return fullScreen_; }
    static void setFullScreen(bool fullScreen);
    static void SetResolution(int width, int height, bool fullScreen);
    // What the display offers, smallest first.
    static const std::vector<Resolution>& resolutions() { return resolutions_; }
    static Resolution currentResolution() { return {width_, height_, refreshRate_}; }

    // 0: present without waiting; 1: wait for every vertical blank (the default); 2: every second one.
    static int vSyncCount() { return vSyncCount_; }
    static void setVSyncCount(int count) { vSyncCount_ = count < 0 ? 0 : (count > 4 ? 4 : count); }
    // Multisample count (0, 2, 4 or 8); kept as a setting, the backend draws without multisampling.
    static int antiAliasing() { return antiAliasing_; }
    static void setAntiAliasing(int samples);
    static float shadowDistance() { return shadowDistance_; }
    static void setShadowDistance(float distance) { shadowDistance_ = distance < 0 ? 0 : distance; }

    // --- The backend's side ---
    struct Request {
        std::optional<Resolution> size;  // a window size to take (ignored while full screen)
        std::optional<bool> fullScreen;
    };
    // While a window is attached, requests wait for TakeRequest; without one they apply at once.
    static void AttachWindow(bool attached) { windowAttached_ = attached; }
    // Whether a window shows the frames (headless runs have none).
    static bool windowAttached() { return windowAttached_; }
    static std::optional<Request> TakeRequest();
    static void ReportSize(int width, int height);
    static void ReportFullScreen(bool fullScreen) { fullScreen_ = fullScreen; }
    static void ReportDisplay(float dpi, int refreshRate, std::vector<Resolution> resolutions);
    static void ReportSafeArea(std::optional<Rect> area) { safeArea_ = area; }

    // The headless defaults (tests).
    static void Reset();

private:
    static inline int width_ = 1280, height_ = 720, refreshRate_ = 60;
    static inline float dpi_ = 96.0f;
    static inline std::optional<Rect> safeArea_;
    static inline bool fullScreen_ = false;
    static std::vector<Resolution> DefaultResolutions();
    static inline std::vector<Resolution> resolutions_ = DefaultResolutions();
    static inline int vSyncCount_ = 1;
    static inline int antiAliasing_ = 0;
    static inline float shadowDistance_ = 50.0f;
    static inline bool windowAttached_ = false;
    static inline std::optional<Request> request_;
};

}  // namespace engine
