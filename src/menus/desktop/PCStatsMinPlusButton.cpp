#include "menus/desktop/PCStatsMinPlusButton.h"

#include "engine/time/Time.h"
#include "engine/ui/UiMessages.h"

void PCStatsMinPlusButton::Register() {
    engine::UiMessages::RegisterPress<PCStatsMinPlusButton>(&PCStatsMinPlusButton::OnPress);
}

void PCStatsMinPlusButton::Step() {
    if (PCSoldierStatsPage* page = statsPage.get()) page->plusMinusButtons(statType, isPlus, false);
}

void PCStatsMinPlusButton::OnPress(bool pressed) {
    if (pressed) {
        hasIncreased = false;
        holding = true;
        timer = 0;
        timeToTrigger = 0.25f;
        return;
    }
    if (!holding) return;
    holding = false;
    if (!hasIncreased) Step();
}

void PCStatsMinPlusButton::Update() {
    if (!holding) return;
    timer += engine::Time::deltaTime();
    if (timer <= timeToTrigger) return;
    timer = 0;
    Step();
    hasIncreased = true;
    timeToTrigger *= 0.9f;
}
