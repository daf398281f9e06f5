/*
 * Turns a press on a face button into the current recruit's portrait and has the owning panel
 * redraw, which in turn calls ShowChosen on its buttons.
 */
#include "menus/touch/squad/RurozSquadCreationPortrait.h"

#include "engine/ui/Button.h"
#include "engine/ui/Sprite.h"
#include "menus/touch/RurozUISlider.h"
#include "menus/touch/squad/RurozSquadCreationData.h"
#include "menus/touch/squad/RurozSquadCreationManager.h"

void RurozSquadCreationPortrait::Awake() {
    if (!background) background = engine::Ref<engine::Sprite>(GetComponent<engine::Sprite>());
    if (auto* button = GetComponent<engine::Button>())
        button->onClick.push_back([self = engine::Ref<RurozSquadCreationPortrait>(this)](engine::Button&) {
            if (self) self->OnPress();
        });
}

void RurozSquadCreationPortrait::OnPress() {
    RurozUISlider* root = RurozUISlider::Instance();
    // A press that arrives while the menu is scrolling is dropped.
    if (root && !root->NotScrolling()) return;
    // Stored first, because refreshPortraits reads the portrait back from the data.
    RurozSquadCreationData::setCurrentPortrait(portraitIndex);
    if (squadCreationManager) squadCreationManager->refreshPortraits();
}

void RurozSquadCreationPortrait::ShowChosen(bool chosen) {
    const float* c = chosen ? kChosen : kOther;
    if (background) background->color = engine::Color(c[0], c[1], c[2], 1);
}
