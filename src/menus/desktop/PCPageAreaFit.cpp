#include "menus/desktop/PCPageAreaFit.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/ui/UiRoot.h"
#include "menus/desktop/PCMainMenuScene.h"

namespace {
constexpr float kSideMenuEdge = 440;  // the side menu's edge, right of the screen's left side
constexpr float kGap = 12;            // between that edge and the page
constexpr float kHalfPage = 430;      // half the page plates' width
constexpr float kRightMargin = 10;
constexpr float kAreaY = -10;
}  // namespace

void PCPageAreaFit::Fit(float canvasWidth, float& x, float& scale) {
    const float left = -canvasWidth / 2 + kSideMenuEdge + kGap;
    const float room = canvasWidth / 2 - kRightMargin - left;
    scale = std::min(1.f, room / (2 * kHalfPage));
    // Where the 16:9 layout puts it, unless that runs under the edge.
    x = std::max(PCMainMenuScene::kPageX, left + kHalfPage * scale);
}

void PCPageAreaFit::Awake() {
    base_ = transform().localPosition();
}

void PCPageAreaFit::LateUpdate() {
    engine::UiRoot* ui = gameObject()->GetComponentInParent<engine::UiRoot>();
    if (!ui) return;
    float x = 0, scale = 1;
    Fit(ui->canvasWidth(), x, scale);
    // Scaled about the page area's own place.
    transform().setLocalPosition(
        {x + (base_.x - PCMainMenuScene::kPageX) * scale, kAreaY + (base_.y - kAreaY) * scale, base_.z});
    transform().setLocalScale({scale, scale, 1});
}
