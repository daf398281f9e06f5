/*
 * Turns the page of a data-fed list when its card is pressed or the keyboard asks for it. Update
 * goes through OnClick, so both ways obey the same checks.
 */
#include "menus/touch/items/RurozItemListCustomJump.h"

#include "engine/core/ResetRegistry.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "menus/touch/RurozUISlider.h"
#include "menus/touch/items/RurozItemListCustom.h"

float RurozItemListCustomJump::lastJump = -666;

namespace {
const engine::ResetRegistration kReset{"RurozItemListCustomJump.lastJump", engine::ResetScope::Process,
                                       [] { RurozItemListCustomJump::lastJump = -666; }};
}

void RurozItemListCustomJump::Awake() {
    if (auto* button = GetComponent<engine::Button>())
        button->onClick.push_back([self = engine::Ref<RurozItemListCustomJump>(this)](engine::Button&) {
            if (self) self->OnClick();
        });
}

void RurozItemListCustomJump::OnClick() {
    RurozUISlider* root = RurozUISlider::Instance();
    if (!root || !root->NotScrolling() || !list || list->slide) return;
    if (up)
        list->ScrollUp();
    else
        list->ScrollDown();
}

void RurozItemListCustomJump::Update() {
    if (!list || engine::Time::time() - lastJump < 0.5f) return;
    if (!list->KeyboardWants(gameObject(), up)) return;
    OnClick();
    // Set even if OnClick refused the jump, so the next keyboard try waits half a second too.
    // Presses neither read nor set this time.
    lastJump = engine::Time::time();
}
