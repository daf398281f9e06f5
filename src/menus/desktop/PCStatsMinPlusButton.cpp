/*
 * Turns presses and held time into rating steps: OnPress and Update each ask HoldRepeat whether
 * one is due, and both go through Step to the page.
 */
#include "menus/desktop/PCStatsMinPlusButton.h"

#include "engine/ui/UiMessages.h"

void PCStatsMinPlusButton::Register() {
    engine::UiMessages::RegisterPress<PCStatsMinPlusButton>(&PCStatsMinPlusButton::OnPress);
}

void PCStatsMinPlusButton::Step() {
    if (PCSoldierStatsPage* page = statsPage.get()) page->plusMinusButtons(statType, isPlus, false);
}

void PCStatsMinPlusButton::OnPress(bool pressed) {
    if (Pressed(pressed)) Step();
}

void PCStatsMinPlusButton::Update() {
    if (Tick()) Step();
}
