/*
 * OnPress and Update both end in Step, which sends one plus or minus for statIndex, or nothing
 * when the report is null.
 */
#include "campaign/AARStatsMinPlusButton.h"

#include "campaign/AfterActionReport.h"

void AARStatsMinPlusButton::OnPress(bool pressed) {
    if (Pressed(pressed)) Step();
}

void AARStatsMinPlusButton::Update() {
    if (Tick()) Step();
}

void AARStatsMinPlusButton::Step() {
    AfterActionReport* report = aar.get();
    if (!report) return;
    if (isPlus)
        report->plusStat(statIndex);
    else
        report->minusStat(statIndex);
}
