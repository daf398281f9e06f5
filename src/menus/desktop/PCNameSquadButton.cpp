/*
 * Tells the creation page when typing of the squad's name starts, and at the end stores the name
 * before clearing the page's typing flag.
 */
#include "menus/desktop/PCNameSquadButton.h"

#include "menus/desktop/SquadCreationPage.h"

void PCNameSquadButton::StartedTyping() {
    if (SquadCreationPage* page = creationPage.get()) page->startedTypingSquadName();
}

void PCNameSquadButton::Deliver(const std::string& name) {
    if (SquadCreationPage* page = creationPage.get()) {
        page->setCurrentSquadName(name);
        page->typingSquadName = false;
    }
}
