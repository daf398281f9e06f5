/*
 * Keeps the graphics choices on the page until they are applied, then moves them to both the
 * stored preferences and the live screen. OnEnable loads the page from the screen and the stored
 * post-processing flag, the step and toggle handlers change members and labels alone, and
 * ApplySettings writes the result out. ApplyStored reads the keys back without a page, so the
 * values written in one must be those the other accepts.
 */
#include "menus/touch/settings/RurozPcSettings.h"

#include "engine/log/Log.h"
#include "shell/ZiruvOrava.h"

namespace {
constexpr const char* kWidthKey = "ResolutionWidth";
constexpr const char* kHeightKey = "ResolutionHeight";

void ShowCheck(engine::Sprite* box, bool on) {
    if (!box) return;
    box->spriteName = on ? "UI_ICON_checkbox_checked" : "UI_ICON_checkbox_unchecked";
    float scale = on ? 58.f : 48.f;
    box->transform().setLocalScale({scale, scale, 1});
}

// Guards the step tables below, which have nine entries and are indexed by the sample count
// itself.
bool KnownSamples(int samples) {
    return samples == 0 || samples == 2 || samples == 4 || samples == 8;
}
}  // namespace

std::string RurozPcSettings::AntiAliasingLabel(int samples) {
    return samples == 0 ? "Disabled" : std::to_string(samples) + "x";
}

void RurozPcSettings::OnEnable() {
    resolutions = engine::Screen::resolutions();
    if (resolutionText)
        resolutionText->text =
            std::to_string(engine::Screen::width()) + "x" + std::to_string(engine::Screen::height());
    allowedResolutions.clear();
    // The window's size decides the index; a size the display does not list has none (-1).
    currResIndex = -1;
    // The arrows step through this filtered list alone, and currResIndex is an index into it, not
    // into resolutions.
    for (const engine::Resolution& r : resolutions)
        if (r.width >= 1024 && r.height >= 768) allowedResolutions.push_back(r);
    for (size_t i = 0; i < resolutions.size(); ++i) {
        const engine::Resolution& r = resolutions[i];
        if (r.width != engine::Screen::width() || r.height != engine::Screen::height()) continue;
        // A listed size can still end at -1: 800x600 is below the allowed minimum and so is not in
        // the list being searched. If a size is listed twice, the last one wins.
        currResIndex = -1;
        for (size_t k = 0; k < allowedResolutions.size(); ++k)
            if (allowedResolutions[k].width == r.width && allowedResolutions[k].height == r.height)
                currResIndex = int(k);
        break;
    }
    int samples = engine::Screen::antiAliasing();
    // Any other count leaves the earlier choice and its label standing.
    if (KnownSamples(samples)) {
        iAntiAliasing = samples;
        if (antiAliasingText) antiAliasingText->text = AntiAliasingLabel(samples);
    }
    bVsync = engine::Screen::vSyncCount() == 1;
    // An exact comparison works because the switch sets either kShadowsOn or 0; any other distance
    // shows as off.
    bShadows = engine::Screen::shadowDistance() == kShadowsOn;
    bPoPro = ZiruvOrava::GetInt("PoProEnabled", 1) == 1;
    bFullScreen = engine::Screen::fullScreen();
    ShowSwitches();
}

void RurozPcSettings::ShowSwitches() {
    ShowCheck(fullscreenToggle.get(), bFullScreen);
    ShowCheck(vsyncToggle.get(), bVsync);
    ShowCheck(shadowsToggle.get(), bShadows);
    ShowCheck(postProcessingToggle.get(), bPoPro);
}

void RurozPcSettings::ShowResolution() {
    // With no valid index the label keeps the window's own size that OnEnable wrote.
    if (!resolutionText || currResIndex < 0 || size_t(currResIndex) >= allowedResolutions.size()) return;
    const engine::Resolution& r = allowedResolutions[size_t(currResIndex)];
    resolutionText->text = std::to_string(r.width) + "x" + std::to_string(r.height);
}

// Only the sign of step counts, and the list wraps: with 3 entries, up from 2 gives 0, and down
// from 0 or -1 gives 2.
void RurozPcSettings::StepResolution(int step) {
    int count = int(allowedResolutions.size());
    if (count == 0) return;
    // An index of -1 (the screen runs below the allowed sizes) stands before the first entry.
    if (step > 0)
        currResIndex = currResIndex + 1 >= count ? 0 : currResIndex + 1;
    else
        currResIndex = currResIndex <= 0 ? count - 1 : currResIndex - 1;
    ShowResolution();
}

void RurozPcSettings::StepAntiAliasing(bool up) {
    if (!KnownSamples(iAntiAliasing)) return;
    // Each table maps a count to its neighbour: up runs 0, 2, 4, 8, 0 and down runs 0, 8, 4, 2, 0.
    // The other slots are filler that the check above keeps out of reach.
    static constexpr int kUp[9] = {2, 0, 4, 0, 8, 0, 0, 0, 0};
    static constexpr int kDown[9] = {8, 0, 0, 0, 2, 0, 0, 0, 4};
    iAntiAliasing = up ? kUp[iAntiAliasing] : kDown[iAntiAliasing];
    if (antiAliasingText) antiAliasingText->text = AntiAliasingLabel(iAntiAliasing);
}

void RurozPcSettings::ButtonPressed(const std::string& buttonId) {
    if (buttonId == "ResolutionPlus")
        StepResolution(1);
    else if (buttonId == "ResolutionMinus")
        StepResolution(-1);
    else if (buttonId == "AntiAliasingPlus")
        StepAntiAliasing(true);
    else if (buttonId == "AntiAliasingMinus")
        StepAntiAliasing(false);
    else if (buttonId == "FullscreenToggle")
        bFullScreen = !bFullScreen;
    else if (buttonId == "VsyncToggle")
        bVsync = !bVsync;
    else if (buttonId == "ShadowToggle")
        bShadows = !bShadows;
    else if (buttonId == "PoProToggle")
        bPoPro = !bPoPro;
    else if (buttonId == "ApplyButton")
        ApplySettings();
    ShowSwitches();
}

void RurozPcSettings::ApplySettings() {
    // Post-processing is stored but has no Screen call here; OnEnable reads it back from this key.
    ZiruvOrava::SetInt("PoProEnabled", bPoPro ? 1 : 0);
    ZiruvOrava::SetInt("AAQuality", iAntiAliasing);
    // Must stay the number ApplyStored tests for, since any other stored distance loads as shadows
    // off.
    ZiruvOrava::SetInt("ShadowDistance", bShadows ? 200 : 0);
    ZiruvOrava::SetInt("VsyncCount", bVsync ? 1 : 0);
    ZiruvOrava::SetInt("Fullscreen", bFullScreen ? 1 : 0);
    engine::Screen::setAntiAliasing(iAntiAliasing);
    engine::Screen::setShadowDistance(bShadows ? kShadowsOn : 0);
    engine::Screen::setVSyncCount(bVsync ? 1 : 0);
    if (currResIndex >= 0 && size_t(currResIndex) < allowedResolutions.size()) {
        const engine::Resolution& r = allowedResolutions[size_t(currResIndex)];
        ZiruvOrava::SetInt(kWidthKey, r.width);
        ZiruvOrava::SetInt(kHeightKey, r.height);
        engine::Screen::SetResolution(r.width, r.height, bFullScreen);
    } else {
        // The page shows the window's own size (one the display does not list): that size is applied,
        // and kept for the next start when it is one the page allows; only the full-screen mode changes.
        const int w = engine::Screen::width(), h = engine::Screen::height();
        if (w >= 1024 && h >= 768) {
            ZiruvOrava::SetInt(kWidthKey, w);
            ZiruvOrava::SetInt(kHeightKey, h);
        } else {
            engine::Log::Info("graphics: the window's size " + std::to_string(w) + "x" + std::to_string(h) +
                              " is below 1024x768; it is kept but not stored");
        }
        engine::Screen::setFullScreen(bFullScreen);
    }
}

void RurozPcSettings::ApplyStored() {
    if (ZiruvOrava::HasKey("AAQuality")) {
        int samples = ZiruvOrava::GetInt("AAQuality", 0);
        // A stored count outside 0, 2, 4 and 8 is passed over and the screen keeps its own.
        if (KnownSamples(samples)) engine::Screen::setAntiAliasing(samples);
    }
    if (ZiruvOrava::HasKey("ShadowDistance"))
        engine::Screen::setShadowDistance(ZiruvOrava::GetInt("ShadowDistance", 0) == 200 ? kShadowsOn : 0);
    if (ZiruvOrava::HasKey("VsyncCount"))
        engine::Screen::setVSyncCount(ZiruvOrava::GetInt("VsyncCount", 1) == 1 ? 1 : 0);
    // ApplySettings writes this key on each apply, so without it no choice was stored from the
    // page and the size is left alone too.
    if (!ZiruvOrava::HasKey("Fullscreen")) return;
    bool full = ZiruvOrava::GetInt("Fullscreen", 0) == 1;
    // A missing size reads as 0x0, fails the minimum and changes the full-screen mode alone.
    int w = ZiruvOrava::GetInt(kWidthKey, 0), h = ZiruvOrava::GetInt(kHeightKey, 0);
    if (w >= 1024 && h >= 768)
        engine::Screen::SetResolution(w, h, full);
    else
        engine::Screen::setFullScreen(full);
}
