#include "engine/ui/UiRoot.h"

#include "engine/ui/UiSystem.h"

namespace engine {

void UiRoot::SetScreenSize(int width, int height) {
    // A minimised window reports zero; keep the canvas finite.
    screenWidth_ = width > 0 ? width : 1;
    screenHeight_ = height > 0 ? height : 1;
}

UiAffine UiRoot::CanvasToScreenMap() const {
    float ppu = pixelsPerUnit();
    return {ppu, 0, 0, ppu, screenWidth_ * 0.5f, screenHeight_ * 0.5f};
}

Vector2 UiRoot::ScreenToCanvas(Vector2 screen) const {
    float ppu = pixelsPerUnit();
    return {(screen.x - screenWidth_ * 0.5f) / ppu, (screen.y - screenHeight_ * 0.5f) / ppu};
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
