/*
 * Turns the page of a linked card pager on a press or a held key. The pause between keyboard jumps
 * is shared by all these cards, so the card arriving with a new page cannot jump again at once.
 */
#include "menus/touch/items/RurozListJump.h"

#include "engine/core/Object.h"
#include "engine/core/ResetRegistry.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "menus/touch/RurozUISlider.h"
#include "menus/touch/items/RurozCardPager.h"

float RurozListJump::lastJump = -666;

namespace {
const engine::ResetRegistration kReset{"RurozListJump.lastJump", engine::ResetScope::Process,
                                       [] { RurozListJump::lastJump = -666; }};
}

void RurozListJump::Awake() {
    if (auto* button = GetComponent<engine::Button>())
        button->onClick.push_back([self = engine::Ref<RurozListJump>(this)](engine::Button&) {
            if (self) self->OnClick();
        });
}

void RurozListJump::OnClick() {
    RurozUISlider* root = RurozUISlider::Instance();
    if (!root || !root->NotScrolling() || !list) return;
    if (up)
        list->ScrollUp();
    else
        list->ScrollDown();
}

void RurozListJump::Update() {
    if (!list || engine::Time::time() - lastJump < 0.5f) return;
    if (!list->KeyboardWants(gameObject(), up)) return;
    OnClick();
    // Only keyboard jumps start the pause; presses on the card are not held back by it.
    lastJump = engine::Time::time();
}
