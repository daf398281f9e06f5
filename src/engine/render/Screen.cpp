/*
 * Holds the display settings as static state shared by the game, which asks for changes, and a
 * backend, which reports the real values. Without an attached window a change is written to that
 * state at once. With one it waits in a single pending request until TakeRequest hands it over and
 * clears it, and the getters keep their old answers until a Report call updates them.
 */
#include "engine/render/Screen.h"

#include <algorithm>

#include "engine/core/ResetRegistry.h"

namespace engine {

std::vector<Resolution> Screen::DefaultResolutions() {
    return {{800, 600, 60}, {1024, 768, 60}, {1280, 720, 60}, {1366, 768, 60}, {1920, 1080, 60}};
}

void Screen::setFullScreen(bool fullScreen) {
    if (!windowAttached_) {
        fullScreen_ = fullScreen;
        return;
    }
    // Adds to a request that is still waiting, so a size asked for just before survives.
    // SetResolution replaces the whole request instead.
    if (!request_) request_ = Request{};
    request_->fullScreen = fullScreen;
}

void Screen::SetResolution(int width, int height, bool fullScreen) {
    width = std::max(1, width);
    height = std::max(1, height);
    if (!windowAttached_) {
        width_ = width;
        height_ = height;
        fullScreen_ = fullScreen;
        return;
    }
    request_ = Request{Resolution{width, height, refreshRate_}, fullScreen};
}

// For example 5 becomes 4, while 1 and negative counts become 0.
void Screen::setAntiAliasing(int samples) {
    // The levels a display offers; anything else falls to the next lower one.
    antiAliasing_ = samples >= 8 ? 8 : samples >= 4 ? 4 : samples >= 2 ? 2 : 0;
}

std::optional<Screen::Request> Screen::TakeRequest() {
    std::optional<Request> r = request_;
    request_.reset();
    return r;
}

void Screen::ReportSize(int width, int height) {
    width_ = std::max(1, width);
    height_ = std::max(1, height);
}

void Screen::ReportDisplay(float dpi, int refreshRate, std::vector<Resolution> resolutions) {
    dpi_ = dpi > 0 ? dpi : 96.0f;
    refreshRate_ = refreshRate > 0 ? refreshRate : 60;
    std::sort(resolutions.begin(), resolutions.end(), [](const Resolution& a, const Resolution& b) {
        if (a.width != b.width) return a.width < b.width;
        if (a.height != b.height) return a.height < b.height;
        return a.refreshRate < b.refreshRate;
    });
    // std::unique drops only neighbouring duplicates, so the sort has to come first.
    resolutions.erase(std::unique(resolutions.begin(), resolutions.end()), resolutions.end());
    resolutions_ = resolutions.empty() ? DefaultResolutions() : std::move(resolutions);
}

void Screen::Reset() {
    width_ = 1280;
    height_ = 720;
    refreshRate_ = 60;
    dpi_ = 96.0f;
    safeArea_.reset();
    fullScreen_ = false;
    resolutions_ = DefaultResolutions();
    vSyncCount_ = 1;
    antiAliasing_ = 0;
    shadowDistance_ = 50.0f;
    windowAttached_ = false;
    request_.reset();
}

namespace {
const ResetRegistration kReset{"Screen", ResetScope::Process, [] { Screen::Reset(); }};
}  // namespace

}  // namespace engine
