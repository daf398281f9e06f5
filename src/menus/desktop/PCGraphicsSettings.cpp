/*
 * Choices wait in the page's own fields and reach the display only after the confirmation popup.
 * Opening the page fills the fields from the display; the named operation ButtonPressed then edits
 * them and redraws the matching widget. ApplyButton leads to ReallyApply, which stores and applies
 * the fields, or to Cancel, which reads the display again.
 */
#include "menus/desktop/PCGraphicsSettings.h"

#include "engine/core/Messages.h"
#include "engine/core/Object.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "menus/desktop/PCPopupWindow.h"
#include "shell/ZiruvOrava.h"

void PCGraphicsSettings::Register() {
    engine::Messages::Register<PCGraphicsSettings>("ButtonPressed", &PCGraphicsSettings::ButtonPressed);
}

void PCGraphicsSettings::ShowToggle(const engine::Ref<engine::Sprite>& box, bool ticked) {
    engine::Sprite* s = box.get();
    if (!s) return;
    s->spriteName = ticked ? "UI_ICON_checkbox_checked" : "UI_ICON_checkbox_unchecked";
    s->width = s->height = ticked ? 36.f : 30.f;
}

// A level other than 0, 2, 4 or 8 leaves both the field and the label as they were.
void PCGraphicsSettings::ShowAntiAliasing(int level) {
    const char* text = level == 0   ? "Disabled"
                       : level == 2 ? "2x"
                       : level == 4 ? "4x"
                       : level == 8 ? "8x"
                                    : nullptr;
    if (!text) return;
    iAntiAliasing = level;
    if (antiAliasingText) antiAliasingText->text = text;
}

void PCGraphicsSettings::ShowResolution() {
    // The bounds test also covers an empty list, where even index 0 is out of range.
    if (currResIndex < 0 || currResIndex >= int(allowedResolutions.size()) || !resolutionText) return;
    const engine::Resolution& r = allowedResolutions[size_t(currResIndex)];
    resolutionText->text = std::to_string(r.width) + "x" + std::to_string(r.height);
}

void PCGraphicsSettings::activateMenu(int /*num*/) {
    engine::Log::Info("menu activated");
    resolutions = engine::Screen::resolutions();
    // Shows the actual size rather than a list entry, so the label is right even when that size is
    // not among the allowed ones.
    if (resolutionText)
        resolutionText->text =
            std::to_string(engine::Screen::width()) + "x" + std::to_string(engine::Screen::height());
    // Rebuilt on each activation; without the clear, entries would pile up each time the page
    // opens or is cancelled.
    allowedResolutions.clear();
    for (const engine::Resolution& r : resolutions)
        if (r.width >= 800 && r.height >= 600) allowedResolutions.push_back(r);
    bool matched = false;
    for (size_t i = 0; i < allowedResolutions.size(); ++i)
        if (allowedResolutions[i].width == engine::Screen::width() &&
            allowedResolutions[i].height == engine::Screen::height()) {
            // The search runs on after a match, so when a size is listed twice the later entry
            // wins.
            currResIndex = int(i);
            matched = true;
        }
    // A screen smaller than every allowed size starts from the first allowed one, so applying has one.
    if (!matched && !allowedResolutions.empty() &&
        (engine::Screen::width() < 800 || engine::Screen::height() < 600))
        currResIndex = 0;
    // Catches an index left over from a longer list: 7 in a list that now has 5 entries becomes 0.
    if (currResIndex < 0 || currResIndex >= int(allowedResolutions.size())) currResIndex = 0;
    for (auto& button : resolutionButtons)
        if (engine::Object* o = button.get())
            if (auto* b = o->GetComponent<engine::Button>()) b->setIsEnabled(!allowedResolutions.empty());
    ShowAntiAliasing(engine::Screen::antiAliasing());
    // Only a count of exactly 1 shows as ticked.
    bVsync = engine::Screen::vSyncCount() == 1;
    bFullScreen = engine::Screen::fullScreen();
    ShowToggle(fullscreenToggle, bFullScreen);
    ShowToggle(vsyncToggle, bVsync);
}

void PCGraphicsSettings::ButtonPressed(const std::string& id) {
    // The `count > 0` tests below keep the modulo from dividing by zero when no size is allowed.
    const int count = int(allowedResolutions.size());
    if (id == "ResolutionPlus" && count > 0) {
        currResIndex = (currResIndex + 1) % count;
        ShowResolution();
    } else if (id == "ResolutionMinus" && count > 0) {
        // Adding `count` keeps the left side from going negative: with 5 entries, index 0 gives (0
        // - 1 + 5) % 5 = 4, while -1 % 5 is -1 in C++.
        currResIndex = (currResIndex - 1 + count) % count;
        ShowResolution();
    } else if (id == "FullscreenToggle") {
        bFullScreen = !bFullScreen;
        ShowToggle(fullscreenToggle, bFullScreen);
    } else if (id == "VsyncToggle") {
        bVsync = !bVsync;
        ShowToggle(vsyncToggle, bVsync);
    } else if (id == "AntiAliasingPlus") {
        const int level = iAntiAliasing;
        // Steps 0, 2, 4, 8 and back to 0; the minus button walks the same ring the other way.
        ShowAntiAliasing(level == 0 ? 2 : level == 2 ? 4 : level == 4 ? 8 : level == 8 ? 0 : level);
    } else if (id == "AntiAliasingMinus") {
        const int level = iAntiAliasing;
        ShowAntiAliasing(level == 0 ? 8 : level == 2 ? 0 : level == 4 ? 2 : level == 8 ? 4 : level);
    } else if (id == "ApplyButton") {
        // The popup's callbacks run later, when the page may be gone, so they capture a handle and
        // test it instead of using `this`.
        engine::Ref<PCGraphicsSettings> self(this);
        PCPopupWindow::Show(
            "CONFIRM", "Apply Settings?", PCPopupStyle::OKCancel,
            [self] {
                if (self) self->ReallyApply();
            },
            "APPLY",
            [self] {
                if (self) self->Cancel();
            },
            "CANCEL", false, false);
    }
}

void PCGraphicsSettings::ReallyApply() {
    ZiruvOrava::SetInt("PoProEnabled", bPoPro ? 1 : 0);
    ZiruvOrava::SetInt("AAQuality", iAntiAliasing);
    // The flag is stored as a distance: 200 when on, 0 when off.
    ZiruvOrava::SetInt("ShadowDistance", bShadows ? 200 : 0);
    ZiruvOrava::SetInt("VsyncCount", bVsync ? 1 : 0);
    ZiruvOrava::SetInt("Fullscreen", bFullScreen ? 1 : 0);
    engine::Screen::setAntiAliasing(iAntiAliasing);
    if (currResIndex >= 0 && currResIndex < int(allowedResolutions.size())) {
        const engine::Resolution& r = allowedResolutions[size_t(currResIndex)];
        engine::Screen::SetResolution(r.width, r.height, bFullScreen);
    } else {
        // No allowed size: the window keeps its size and takes the full-screen choice alone.
        engine::Screen::setFullScreen(bFullScreen);
    }
}

void PCGraphicsSettings::Cancel() {
    // Activation doubles as the reload; its argument is ignored.
    activateMenu(0);
}
