#include "menus/touch/workbench/RurozFullScreenButton.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "menus/touch/RurozUISlider.h"
#include "menus/touch/workbench/RurozFullscreenView.h"

void RurozFullScreenButton::Awake() {
    if (auto* button = GetComponent<engine::Button>())
        button->onClick.push_back([self = engine::Ref<RurozFullScreenButton>(this)](engine::Button&) {
            if (self) self->OnClick();
        });
}

void RurozFullScreenButton::OnClick() {
    RurozFullscreenView* view = fullScreenView.get();
    if (!view || !view->gameObject()->activeInHierarchy()) return;
    RurozUISlider* root = RurozUISlider::Instance();
    if (root && !root->NotScrolling() && !view->isFullscreen) return;
    // On the next frame, as a delayed call: the press that switched the view must not reach its gestures.
    view->Invoke(methodToCall, 0.f);
}
