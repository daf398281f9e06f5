/*
 * Formats static mission figures into coloured text and puts it into the report's labels.
 * FiguresText builds the right column, and Init places it beside the upper-cased heading and the
 * two totals. Init copies the figures once, so they must be set before it runs.
 */
#include "campaign/PostActionReport.h"

#include <cmath>

#include "engine/core/ResetRegistry.h"
#include "engine/math/Numbers.h"
#include "engine/ui/Label.h"
#include "shell/LocStrings.h"

using engine::Numbers;

int32_t PostActionReport::roundsUsed = 0;
float PostActionReport::timeTaken = 0;
int32_t PostActionReport::wounded = 0;
int32_t PostActionReport::criticallyWounded = 0;
int32_t PostActionReport::intelligenceFound = 0;
int32_t PostActionReport::equipmentUpkeep = 0;
float PostActionReport::diffBonus = 0;
int32_t PostActionReport::totalSilver = 0;
int32_t PostActionReport::totalXp = 0;

void PostActionReport::ResetFigures() {
    roundsUsed = wounded = criticallyWounded = intelligenceFound = equipmentUpkeep = totalSilver = totalXp =
        0;
    timeTaken = diffBonus = 0;
}

std::string PostActionReport::FiguresText() {
    std::string text = std::to_string(roundsUsed) + "\n";
    // Whole minutes are split off first: 125.5 seconds gives 2 minutes and 5.5 seconds, shown as
    // 2:05.50. Below one minute the prefix is dropped, so 42 seconds reads 42.00.
    const int minutes = int(std::floor(timeTaken / 60));
    const float seconds = timeTaken - 60.f * float(minutes);
    text +=
        (minutes > 0 ? std::to_string(minutes) + ":" : "") + Numbers::Composite("{0:00.00}", seconds) + "\n";
    // For both wound counts zero is the good result and shows green; one or more turns red.
    text += std::string(wounded < 1 ? colorGreen : colorRed) + std::to_string(wounded) + "\n";
    text += std::string(criticallyWounded <= 0 ? colorGreen : colorRed) + std::to_string(criticallyWounded) +
            "\n";
    // Here a higher count is better, so a find is green and zero stays neutral white.
    text += std::string(intelligenceFound <= 0 ? colorWhite : colorGreen) +
            std::to_string(intelligenceFound) + "\n";
    // Upkeep is a cost, so it is red with a minus sign in the text: 1500 reads -$1,500.
    text += std::string(colorRed) + "-$" + Numbers::Composite("{0:0,0}", equipmentUpkeep) + "\n";
    text += std::string(diffBonus > 0 ? colorGreen : colorWhite) + "+" +
            Numbers::Composite("{0:0.0}", diffBonus) + "%\n";
    return text;
}

void PostActionReport::Init() {
    auto set = [](const engine::Ref<engine::Label>& label, const std::string& text) {
        // A label that is not set is skipped.
        if (engine::Label* l = label.get()) l->text = text;
    };
    set(leftText, Numbers::ToUpperInvariant(LocStrings::strings["afterActionReport"]));
    set(rightText, FiguresText());
    set(totalSilverLabel,
        Numbers::ToUpperInvariant(LocStrings::strings["totalSilver"]) + "\n" + std::to_string(totalSilver));
    set(totalXpLabel,
        Numbers::ToUpperInvariant(LocStrings::strings["totalXp"]) + "\n" + std::to_string(totalXp));
}

namespace {
const engine::ResetRegistration kReset{"PostActionReport figures", engine::ResetScope::Process,
                                       [] { PostActionReport::ResetFigures(); }};
}  // namespace
