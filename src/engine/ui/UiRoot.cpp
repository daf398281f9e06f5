/*
 * Converts between canvas units and screen pixels, and ties the root to UiSystem, which knows it
 * while it is enabled and is asked for input processing from its Update.
 */
#include "engine/ui/UiRoot.h"

#include "engine/ui/UiSystem.h"

namespace engine {

void UiRoot::SetScreenSize(int width, int height) {
    // Screen keeps a minimised window's zero size at 1, so the canvas stays finite.
    Screen::ReportSize(width, height);
}

// Scales, then moves the origin to the screen's centre: at 1024 x 768 with the default fields,
// canvas (0, 0) lands on (512, 384).
UiAffine UiRoot::CanvasToScreenMap() const {
    float ppu = pixelsPerUnit();
    return {ppu, 0, 0, ppu, screenWidth() * 0.5f, screenHeight() * 0.5f};
}

// The inverse of CanvasToScreenMap; the two must change together.
Vector2 UiRoot::ScreenToCanvas(Vector2 screen) const {
    float ppu = pixelsPerUnit();
    return {(screen.x - screenWidth() * 0.5f) / ppu, (screen.y - screenHeight() * 0.5f) / ppu};
}

Vector2 UiRoot::CanvasToScreen(Vector2 canvas) const {
    return CanvasToScreenMap().Apply(canvas);
}

void UiRoot::OnEnable() {
    UiSystem::Register(this);
}
void UiRoot::OnDisable() {
    UiSystem::Unregister(this);
}
void UiRoot::Update() {
    UiSystem::ProcessInputOncePerFrame();
}

}  // namespace engine
