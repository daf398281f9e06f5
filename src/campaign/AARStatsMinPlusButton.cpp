#include "campaign/AARStatsMinPlusButton.h"

#include "campaign/AfterActionReport.h"
#include "engine/time/Time.h"

void AARStatsMinPlusButton::OnPress(bool pressed) {
    if (pressed) {
        hasIncreased_ = false;
        holding_ = true;
        timer_ = 0;
        timeToTrigger_ = 0.25f;
        return;
    }
    holding_ = false;
    if (!hasIncreased_) Step();
}

void AARStatsMinPlusButton::Update() {
    if (!holding_) return;
    timer_ += engine::Time::deltaTime();
    if (timer_ > timeToTrigger_) {
        timer_ = 0;
        Step();
        hasIncreased_ = true;
        timeToTrigger_ *= 0.9f;
    }
}

void AARStatsMinPlusButton::Step() {
    AfterActionReport* report = aar.get();
    if (!report) return;
    if (isPlus)
        report->plusStat(statIndex);
    else
        report->minusStat(statIndex);
}
