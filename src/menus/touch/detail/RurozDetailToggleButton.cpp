/*
 * Flips the shared display mode of the soldier cards on a click, then redraws the active cards
 * under the button's screen.
 */
#include "menus/touch/detail/RurozDetailToggleButton.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "menus/touch/RurozUISlider.h"
#include "menus/touch/squad/RurozSoldierPreview.h"

void RurozDetailToggleButton::Awake() {
    if (auto* button = GetComponent<engine::Button>())
        button->onClick.push_back([self = engine::Ref<RurozDetailToggleButton>(this)](engine::Button&) {
            if (self) self->OnClick();
        });
}

void RurozDetailToggleButton::OnClick() {
    RurozUISlider* root = RurozUISlider::Instance();
    // A click that arrives while the slider is scrolling is dropped.
    if (root && !root->NotScrolling()) return;
    RurozSoldierPreview::toggleStatMode();
    engine::Object* screen = gameObject();
    // With fewer than three parents the climb ends at null: the mode is already switched, but no
    // card is redrawn here.
    for (int up = 0; up < 3 && screen; ++up) screen = screen->parent();
    if (!screen) return;
    // Cards on inactive objects take the mode at their next refresh.
    for (RurozSoldierPreview* card : screen->GetComponentsInChildren<RurozSoldierPreview>(false))
        card->Refresh();
}
