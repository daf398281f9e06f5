/*
 * Fills in the last-name steps of PCNameField: which clicks count, what a click does, and the word
 * to whichever pages are linked when typing starts and when the name is delivered.
 */
#include "menus/desktop/PCLastNameSoldierButton.h"

#include "engine/audio/AudioController.h"
#include "engine/time/Time.h"
#include "engine/ui/Label.h"
#include "menus/desktop/SquadCreationPage.h"
#include "menus/desktop/SquadReplacementPage.h"

bool PCLastNameSoldierButton::TakesClick() const {
    return engine::Time::time() - finishedTime > 1.f;
}

void PCLastNameSoldierButton::Clicked() {
    // The label's text becomes both the current and the old name; without a label, `lastName`
    // stays and is copied to `oldName`.
    oldName = lastName = nameLabel ? nameLabel->text : lastName;
    timeActive = 0;
    activated = true;
    engine::AudioController::Play("UI_Click");
}

void PCLastNameSoldierButton::StartedTyping() {
    if (SquadCreationPage* page = creationPage.get()) page->startedTypingLastName();
    if (SquadReplacementPage* page = replacementPage.get()) page->startedTypingLastName();
}

void PCLastNameSoldierButton::Deliver(const std::string& name) {
    if (SquadCreationPage* page = creationPage.get()) {
        page->setCurrentLastName(name);
        page->typingLastName = false;
    }
    if (SquadReplacementPage* page = replacementPage.get()) {
        page->setCurrentLastName(name);
        page->typingLastName = false;
    }
}
