/*
 * Draws one rating row by stretching bar objects along x and writing label texts, and picks the
 * tooltip's words by the caption. showPerc and showPercChange are alternatives: both set the
 * visibility of both coloured bars, so either may follow the other on the same row.
 */
#include "menus/desktop/PCMenuStatDisplay.h"

#include "campaign/PCTooltipObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Label.h"

namespace {
constexpr float kLength = 110;

// The fraction is not clamped: 0.5 gives an x scale of 55, and 1.2 gives 132.
void Scale(const engine::Ref<engine::Object>& bar, float perc) {
    if (engine::Object* o = bar.get()) o->transform().setLocalScale({kLength * perc, 11, 1});
}
void Shown(const engine::Ref<engine::Object>& bar, bool shown) {
    if (engine::Object* o = bar.get()) o->SetActive(shown);
}
}  // namespace

void PCMenuStatDisplay::Awake() {
    if (!tooltipObj) tooltipObj = gameObject()->GetComponent<PCTooltipObject>();
}

void PCMenuStatDisplay::showPerc(float perc) {
    Scale(standardBar, perc);
    Shown(greenBar, false);
    Shown(redBar, false);
}

void PCMenuStatDisplay::showPercChange(float oldPerc, float newPerc) {
    // Equal values count as a gain, so the green bar shows at the standard bar's length.
    const bool gain = newPerc >= oldPerc;
    Shown(greenBar, gain);
    Shown(redBar, !gain);
    // The standard bar takes the smaller value and the coloured one the larger: 0.4 to 0.6 gives
    // 44 and green 66, 0.6 to 0.4 gives 44 and red 66.
    Scale(standardBar, gain ? oldPerc : newPerc);
    Scale(gain ? greenBar : redBar, gain ? newPerc : oldPerc);
}

void PCMenuStatDisplay::setName(const std::string& text) {
    if (nameLabel) nameLabel->text = text;
    PCTooltipObject* tip = tooltipObj.get();
    if (!tip) return;
    // Set before the lookup, so a caption without a row still gets a header; its body text stays
    // as it was.
    tip->headerText = text;
    struct Row {
        const char* caption;
        const char* header;
        const char* body;
    };
    static const Row kRows[] = {
        {"Accuracy", nullptr, "Improves chance of shots hitting and of critical shots."},
        {"Speed", nullptr, "Improves movement speed and distance unit can travel each round."},
        {"ROF", "Rate Of Fire", "Increases bursts fired per second."},
        {"Noise", nullptr, "Increases likelihood of enemies being alerted to the unit's presence."},
        {"Damage", nullptr, "Increases damage dealt per shot."},
        {"Health", nullptr, "Improves the amount of damage soldier can take."},
        {"Range", nullptr, "Effective range of the weapon, in meters."},
    };
    for (const Row& row : kRows) {
        if (text != row.caption) continue;
        if (row.header) tip->headerText = row.header;
        tip->bodyText = row.body;
        return;
    }
}

void PCMenuStatDisplay::setValueLabel(const std::string& text) {
    if (valueLabel) valueLabel->text = text;
}
