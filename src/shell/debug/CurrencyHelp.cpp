/*
 * Reads the silver count afresh every frame, even without a label, and rebuilds the label's text
 * from it and the fuel.
 */
#include "shell/debug/CurrencyHelp.h"

#include <string>

#include "campaign/MenuLinks.h"
#include "engine/ui/Label.h"
#include "shell/PlayerValues.h"

void CurrencyHelp::Update() {
    lastSilver = PlayerValues::silver;
    if (engine::Label* label = tempMoneyLabel.get())
        label->text = "G" + std::to_string(lastGold) + " S" + std::to_string(lastSilver) + " CLIP" +
                      std::to_string(MenuLinks::Fuel());
}
