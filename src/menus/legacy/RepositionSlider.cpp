#include "menus/legacy/RepositionSlider.h"

#include "engine/core/Object.h"
#include "engine/render/Screen.h"
#include "engine/ui/UiRoot.h"

void RepositionSlider::Start() {
    const engine::UiRoot* root = gameObject()->GetComponentInParent<engine::UiRoot>();
    const engine::Rect safe = engine::Screen::safeArea();
    if (!root || safe.height <= 0 || safe.width <= 0) return;
    // The canvas width the safe area would give: the offset is a share of it.
    const float w = root->manualHeight * safe.width / safe.height;
    const float canvasX = -(baseWidth / 2) / w * root->canvasWidth();
    // The object's canvas x comes from its parent's place and scale.
    const engine::Object* parent = gameObject()->parent();
    const float parentX = parent ? parent->transform().position().x : 0;
    const float parentScale = parent ? parent->transform().lossyScale().x : 1;
    if (parentScale == 0) return;
    engine::Vector3 p = transform().localPosition();
    p.x = (canvasX - parentX) / parentScale;
    transform().setLocalPosition(p);
}
