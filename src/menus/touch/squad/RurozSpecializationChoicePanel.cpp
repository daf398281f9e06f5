/*
 * Hooks the button's click in Awake and stores the chosen class before asking the manager for the
 * detail view, so the recruit already has it when that view opens.
 */
#include "menus/touch/squad/RurozSpecializationChoicePanel.h"

#include "engine/ui/Button.h"
#include "menus/touch/RurozUISlider.h"
#include "menus/touch/squad/RurozSquadCreationData.h"
#include "menus/touch/squad/RurozSquadCreationManager.h"

void RurozSpecializationChoicePanel::Awake() {
    if (auto* button = GetComponent<engine::Button>())
        button->onClick.push_back(
            [self = engine::Ref<RurozSpecializationChoicePanel>(this)](engine::Button&) {
                if (self) self->OnPress();
            });
}

void RurozSpecializationChoicePanel::OnPress() {
    RurozUISlider* root = RurozUISlider::Instance();
    // Without a slider there is nothing to scroll, and the press counts.
    if (root && !root->NotScrolling()) return;
    if (choiceIndex >= 0) RurozSquadCreationData::setCurrentSpecialization(choiceIndex);
    if (squadCreationManager) squadCreationManager->showClassDetail();
}
