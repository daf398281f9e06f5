/*
 * Ends the card by a real-time clock that restarts at each enabling and ignores time scaling.
 */
#include "menus/desktop/PCSplashCard.h"

#include "engine/core/Object.h"
#include "engine/time/Time.h"
#include "menus/desktop/PCMenu.h"
#include "menus/desktop/PCMenuManager.h"

void PCSplashCard::OnEnable() {
    shownAt_ = engine::Time::realtimeSinceStartup();
}

void PCSplashCard::Update() {
    PCMenuManager* pages = PCMenuManager::instance();
    PCMenu* title = pages ? pages->PageAt(PCMenuManager::kTitlePage) : nullptr;
    // A missing title page does not count as answered, so then the timer alone ends the card.
    const bool titleGone = title && !title->gameObject()->activeSelf();
    if (titleGone || engine::Time::realtimeSinceStartup() - shownAt_ >= showSeconds)
        gameObject()->SetActive(false);
}
