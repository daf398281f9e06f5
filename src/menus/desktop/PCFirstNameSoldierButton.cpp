/*
 * Relays first-name typing to whichever of the two pages are set. StartedTyping announces it, and
 * Deliver hands over the name before lowering typingFirstName, so the flag drops after the name is
 * set.
 */
#include "menus/desktop/PCFirstNameSoldierButton.h"

#include "menus/desktop/SquadCreationPage.h"
#include "menus/desktop/SquadReplacementPage.h"

void PCFirstNameSoldierButton::StartedTyping() {
    if (SquadCreationPage* page = creationPage.get()) page->startedTypingFirstName();
    if (SquadReplacementPage* page = replacementPage.get()) page->startedTypingFirstName();
}

void PCFirstNameSoldierButton::Deliver(const std::string& name) {
    if (SquadCreationPage* page = creationPage.get()) {
        page->setCurrentFirstName(name);
        page->typingFirstName = false;
    }
    if (SquadReplacementPage* page = replacementPage.get()) {
        page->setCurrentFirstName(name);
        page->typingFirstName = false;
    }
}
